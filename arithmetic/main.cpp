#include "AlsaMixer.h"
#include "ChildFont.h"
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
    ui::QtShell shell;
    ui::ClockRnd rnd;
    audio::SdlAudioEngine engine;
    audio::MciControl mmc1(engine);
    audio::AlsaMixer mixer;
    audio::SdlWaveInput waveIn;
    kalvo::Form1 form(shell, rnd, mmc1, mixer, waveIn);
    form.Form_Load();
    form.showMaximized();
    return app.exec();
}
