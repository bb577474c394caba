#include "AlsaMixer.h"
#include "ChildFont.h"
#include "FirstPaint.h"
#include "Form1.h"
#include "MciControl.h"
#include "QtShell.h"
#include "Rnd.h"
#include "SdlAudioEngine.h"
#include "SdlWaveInput.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::useChildFont();
    ui::QtShell shell(QStringLiteral("kalvo"));
    ui::ClockRnd rnd;
    audio::SdlAudioEngine engine;
    audio::MciControl mmc1(engine);
    audio::AlsaMixer mixer;
    audio::SdlWaveInput waveIn;
    kalvo::Form1 form(shell, rnd, mmc1, mixer, waveIn);
    // The window is on the screen before the speaker volume and the voice file are opened.
    form.loadWindow();
    form.showMaximized();
    ui::afterFirstPaint(&form, [&form] { form.openDevices(); });
    return app.exec();
}
