#include "AlsaMixer.h"
#include "ChildFont.h"
#include "FirstPaint.h"
#include "Form1.h"
#include "MciControl.h"
#include "MixerOpening.h"
#include "QtShell.h"
#include "Rnd.h"
#include "SdlAudioEngine.h"
#include "SdlWaveInput.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The mixer opens while the window system starts and the window is made; the window shows its level.
    audio::AlsaMixer mixer;
    const auto mixerOpened = audio::openInBackground(mixer);
    QApplication app(argc, argv);
    ui::useChildFont();
    ui::QtShell shell(QStringLiteral("vorda"));
    ui::ClockRnd rnd;
    audio::SdlAudioEngine engine;
    audio::MciControl mmc1(engine);
    audio::SdlWaveInput waveIn;
    vorda::Form1 form(shell, rnd, mmc1, mixer, waveIn);
    // The window is on the screen before the data files are opened, so a notice about the lesson database
    // appears over it and the child sees the window without waiting for them.
    mixerOpened.wait();
    form.loadWindow();
    form.showFullScreen();
    ui::afterFirstPaint(&form, [&form] { form.openData(); });
    return app.exec();
}
