#include "AlsaMixer.h"
#include "FirstPaint.h"
#include "Form1.h"
#include "MciControl.h"
#include "MixerOpening.h"
#include "QtShell.h"
#include "Rnd.h"
#include "SdlAudioEngine.h"
#include "SdlWaveInput.h"
#include "SuiteApplication.h"

#include <future>

int main(int argc, char** argv) {
    // The font configuration is read and the mixer opened while the window system starts; the window shows text
    // and the mixer's level.
    audio::AlsaMixer mixer;
    std::future<void> mixerOpened;
    ui::SuiteApplication app(argc, argv, [&] { mixerOpened = audio::openInBackground(mixer); });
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
