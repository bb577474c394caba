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
    ui::QtShell shell(QStringLiteral("vorda"));
    ui::ClockRnd rnd;
    audio::SdlAudioEngine engine;
    audio::MciControl mmc1(engine);
    audio::AlsaMixer mixer;
    audio::SdlWaveInput waveIn;
    vorda::Form1 form(shell, rnd, mmc1, mixer, waveIn);
    // The window is on the screen before the data files are opened, so a notice about the lesson database
    // appears over it and the child sees the window without waiting for them.
    form.loadWindow();
    form.showFullScreen();
    ui::afterFirstPaint(&form, [&form] { form.openData(); });
    return app.exec();
}
