#include "AlsaMixer.h"
#include "ChildFont.h"
#include "FirstPaint.h"
#include "FontConfiguration.h"
#include "Form1.h"
#include "MciControl.h"
#include "MixerOpening.h"
#include "QtShell.h"
#include "Rnd.h"
#include "SdlAudioEngine.h"
#include "SdlWaveInput.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The font configuration is read and the mixer opened while the window system starts; the window shows text
    // and the mixer's level.
    const auto fontsRead = ui::readFontConfigurationAhead();
    audio::AlsaMixer mixer;
    const auto mixerOpened = audio::openInBackground(mixer);
    QApplication app(argc, argv);
    fontsRead.wait();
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
