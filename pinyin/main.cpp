#include "AlsaMixer.h"
#include "ChildFont.h"
#include "Form1.h"
#include "PlayerMovieControl.h"
#include "QtShell.h"
#include "SdlWaveInput.h"

#include <QApplication>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    // Chromium's sandbox refuses to start for root; the web view only ever shows local Flash movies.
    if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ui::useChildFont();

    ui::QtShell shell;
    audio::AlsaMixer mixer;
    audio::SdlWaveInput waveIn;
    pinyin::PlayerMovieControl movie(shell.dataPath(QStringLiteral("\\ruffle\\player.html")));
    pinyin::Form1 window(shell, movie, mixer, waveIn);
    window.show();
    return app.exec();
}
