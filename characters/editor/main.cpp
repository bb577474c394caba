#include "ChildFont.h"
#include "EditorMessages.h"
#include "EditorWindow.h"
#include "FirstPaint.h"
#include "LessonVoicing.h"
#include "MciControl.h"
#include "MicRecorder.h"
#include "QtDialogs.h"
#include "QtShell.h"
#include "ReadingDictionary.h"
#include "SdlAudioEngine.h"
#include "SdlSoundCapture.h"
#include "SpokenBookVoicer.h"

#include <QApplication>
#include <memory>

namespace {

// Saving without a speech engine: lessons spoken by the computer cannot be voiced, and the person is told why.
class NoSpeechVoicer : public editor::BookVoicer {
public:
    explicit NoSpeechVoicer(QString why) : why_(std::move(why)) {}
    Result voice(editor::LessonBook&, const QString&, const QString&) override { return {why_, false}; }

private:
    QString why_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
    const bool dictionaryLoaded = dictionary.load(shell.dataPath(editor::ReadingDictionary::relativePath()));

    QString noSpeech;
    const std::unique_ptr<editor::LessonVoicing> voicing = editor::LessonVoicing::withEspeak(noSpeech);
    std::unique_ptr<editor::BookVoicer> voicer;
    if (voicing)
        voicer = std::make_unique<editor::SpokenBookVoicer>(*voicing, takes);
    else
        voicer = std::make_unique<NoSpeechVoicer>(noSpeech);

    editor::QtDialogs dialogs;
    editor::EditorWindow window({shell, dialogs, player, dictionary, *voicer, recorder, takes});
    dialogs.setWindow(&window);
    window.resize(1280, 760);
    window.show();
    ui::afterFirstPaint(&window, [&] {
        if (!dictionaryLoaded) shell.message(dictionary.problem(), editor::say::warningTitle);
        window.openVordaDatabase();
    });
    return app.exec();
}
