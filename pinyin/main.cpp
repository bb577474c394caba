#include "AlsaMixer.h"
#include "DeviceMonitoring.h"
#include "FirstPaint.h"
#include "Form1.h"
#include "MixerOpening.h"
#include "PlayerMovieControl.h"
#include "QtShell.h"
#include "SdlWaveInput.h"
#include "SuiteApplication.h"

#include <cstdlib>
#include <future>
#include <unistd.h>

int main(int argc, char** argv) {
    // Chromium's sandbox refuses to start for root; the web view only ever shows local Flash movies.
    if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    // Every menu stays in its window: no global menu bar of the desktop takes them.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The font configuration is read, the mixer opened and the media framework started while the window system
    // starts; the window shows text and the volume menu the mixer's level, and its first movie needs the framework.
    pinyin::leaveDevicesUnwatchedInBackground();
    audio::AlsaMixer mixer;
    std::future<void> mixerOpened;
    ui::SuiteApplication app(argc, argv, [&] { mixerOpened = audio::openInBackground(mixer); });

    ui::QtShell shell(QStringLiteral("pimbra"));
    audio::SdlWaveInput waveIn;
    // The Flash module and the page that hosts Ruffle, which may read local files, are the program's own part and
    // come from its folders only, never from the user's data.
    pinyin::PlayerMovieControl movie(shell.installedDataPath(QStringLiteral("\\ruffle\\player.html")),
                                     QCoreApplication::applicationDirPath() + QStringLiteral("/pimbra_flash.so"));
    // The first movie starts once the window is on the screen.
    movie.hold();
    mixerOpened.wait();
    pinyin::Form1 window(shell, movie, mixer, waveIn);
    window.show();
    ui::afterFirstPaint(&window, [&movie] { movie.release(); });
    return app.exec();
}
