/*
 * Starts the editor: it builds the application, audio playback and microphone capture, the reading
 * dictionary and the speech-driven book voicer, and hands them all to the editor window. After the
 * window's first paint it warns about a dictionary that failed to load and opens the vorda
 * database.
 */
#include "ChildFont.h"
#include "EditorMessages.h"
#include "EditorWindow.h"
#include "FirstPaint.h"
#include "HelperSpeaker.h"
#include "LessonVoicing.h"
#include "MciControl.h"
#include "MicRecorder.h"
#include "QtDialogs.h"
#include "QtShell.h"
#include "ReadingDictionary.h"
#include "SdlAudioEngine.h"
#include "SdlSoundCapture.h"
#include "SpokenBookVoicer.h"
#include "SuiteApplication.h"
#include "VoicingDialog.h"
#include "WindowFit.h"

int main(int argc, char** argv) {
    ui::SuiteApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorda-editor"));
    QApplication::setApplicationDisplayName(editor::say::title);
    QApplication::setFont(ui::childFont(11));
    // The editor works on vorda's data: the same folders, the user's own first.
    ui::QtShell shell(QStringLiteral("vorda"));
    audio::SdlAudioEngine engine;
    audio::MciControl player(engine);
    audio::SdlSoundCapture capture;
    editor::MicRecorder recorder(capture);
    editor::MicTakes takes;
    editor::ReadingDictionary dictionary;
    // A failed load does not stop the editor; its problem is shown only once the window has been
    // painted.
    const bool dictionaryLoaded = dictionary.load(shell.dataPath(editor::ReadingDictionary::relativePath()));

    // The computer's voice comes from the speech helper beside the editor, started when the first lesson is voiced.
    editor::HelperSpeaker speaker(editor::HelperSpeaker::besideProgram());
    editor::LessonVoicing voicing(speaker);
    // Cancelling the progress dialog cancels the speech helper.
    editor::VoicingDialog progress([&speaker] { speaker.cancel(); });
    editor::SpokenBookVoicer voicer(voicing, takes, &progress);

    editor::QtDialogs dialogs;
    // The window is given every service declared above, and all of them live in main until
    // app.exec() returns; the dialogs and progress get the window only after it exists.
    editor::EditorWindow window({shell, dialogs, player, dictionary, voicer, recorder, takes});
    dialogs.setWindow(&window);
    progress.setWindow(&window);
    editor::showFitted(window);
    // Waiting for the first paint lets the window show before a warning or the database opening
    // runs.
    ui::afterFirstPaint(&window, [&] {
        if (!dictionaryLoaded) shell.message(dictionary.problem(), editor::say::warningTitle);
        window.openVordaDatabase();
    });
    return app.exec();
}
