#include "PlayerMovieControl.h"
#include "FlashMovieView.h"
#include "JigsawView.h"
#include "ScriptedSoundOutputs.h"
#include "VideoMovieView.h"
#include "WholeMovie.h"
#include "test_movies.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <vector>
#include <gtest/gtest.h>

using pinyin::MovieKind;
using pinyin::PlayerMovieControl;

namespace {

// Polls the players, which run in their own threads and processes, running the event loop in between; bounded,
// so a broken backend fails the test instead of hanging it.
bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(50);
    }
    return true;
}

// The colour the X server shows in the middle of the widget.
QColor colourOnScreen(QWidget& widget) {
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(widget.winId()).toImage();
    if (shot.isNull()) return {};
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

bool near(QColor seen, QColor wanted) {
    return std::abs(seen.red() - wanted.red()) < 40 && std::abs(seen.green() - wanted.green()) < 40 &&
           std::abs(seen.blue() - wanted.blue()) < 40;
}

// Whether the video movie has played for so many milliseconds. The player is read from the test's thread once its
// movie thread has done every call.
bool playedFor(PlayerMovieControl& control, qint64 milliseconds) {
    const pinyin::VideoMovieView* view = control.videoView();
    return view->caughtUp() && view->player() && view->player()->position() > milliseconds;
}

// A window on the private X server holding the movie control's view, 320 × 240 pixels.
class MoviePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        control.view()->setParent(&window);
        window.resize(320, 240);
        control.setGeometry(QRect(0, 0, 320, 240));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    QWidget window;
    PlayerMovieControl control{QStringLiteral(RUFFLE_PAGE), QStringLiteral(FLASH_MODULE)};
};

TEST_F(MoviePlayerTest, VideoPlaysScaledIntoTheAreaAndLoops) {
    const QString path = dir.filePath(QStringLiteral("red.mv"));
    ASSERT_TRUE(pinyin::testing::makeSolidColourWebm(path, QColor(220, 30, 30)));
    control.setMovie(path);
    EXPECT_EQ(control.showing(), MovieKind::Video);
    ASSERT_TRUE(waitUntil([&] { return playedFor(control, 300); }, 20000)) << "video did not start";
    EXPECT_TRUE(waitUntil([&] { return near(colourOnScreen(window), QColor(220, 30, 30)); }, 10000))
        << "seen " << colourOnScreen(window).name().toStdString();
    const QMediaPlayer* player = control.videoView()->player();
    qint64 highest = player->position();
    const bool looped = waitUntil(
        [&] {
            const qint64 now = player->position();
            if (now + 200 < highest) return true;
            highest = std::max(highest, now);
            return false;
        },
        15000);
    EXPECT_TRUE(looped) << "the one-second video did not start over";
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(control.swfView(), nullptr) << "the web engine starts only for Flash movies";
}

// While held, movies are only remembered: the area stays black, and on release the last movie chosen plays as it
// was last asked to.
TEST_F(MoviePlayerTest, AHeldControlPlaysTheLastMovieChosenOnRelease) {
    const QString red = dir.filePath(QStringLiteral("red.mv"));
    const QString blue = dir.filePath(QStringLiteral("blue.mv"));
    ASSERT_TRUE(pinyin::testing::makeSolidColourWebm(red, QColor(220, 30, 30)));
    ASSERT_TRUE(pinyin::testing::makeSolidColourWebm(blue, QColor(30, 30, 220)));

    control.hold();
    control.setMovie(red);
    control.setPlaying(false);
    control.setMovie(blue);
    control.setPlaying(true);
    EXPECT_EQ(control.showing(), MovieKind::Missing);
    QTest::qWait(300);
    EXPECT_TRUE(near(colourOnScreen(window), Qt::black)) << colourOnScreen(window).name().toStdString();

    control.release();
    EXPECT_EQ(control.showing(), MovieKind::Video);
    EXPECT_TRUE(waitUntil([&] { return near(colourOnScreen(window), QColor(30, 30, 220)); }, 10000))
        << "seen " << colourOnScreen(window).name().toStdString();
    EXPECT_TRUE(waitUntil([&] { return playedFor(control, 300); }, 10000))
        << "the movie was left paused";
}

TEST_F(MoviePlayerTest, FileThatDoesNotPlayLeavesTheAreaEmpty) {
    const QString path = writeFile(QStringLiteral("broken.mv"), QByteArray(4096, 'x'));
    control.setMovie(path);
    EXPECT_TRUE(waitUntil([&] { return !control.videoView()->showingVideo(); }, 20000));
    EXPECT_TRUE(near(colourOnScreen(window), Qt::black)) << colourOnScreen(window).name().toStdString();
}

TEST_F(MoviePlayerTest, MissingFileShowsNothing) {
    control.setMovie(dir.filePath(QStringLiteral("none.mv")));
    EXPECT_EQ(control.showing(), MovieKind::Missing);
    QTest::qWait(0);
    EXPECT_TRUE(near(colourOnScreen(window), Qt::black));
}

TEST_F(MoviePlayerTest, AJigsawGameIsPlayedInTheJigsawViewAndEndsWithTheNextMovie) {
    const QByteArray game = "PIMBRA-JIGSAW 1\nboard\t100\t100\npiece\ta\t#ff0000\t50,0\t0,0 40,0 40,40\n";
    control.setMovie(writeFile(QStringLiteral("game.mv"), game));
    EXPECT_EQ(control.showing(), MovieKind::Game);
    ASSERT_NE(control.jigsawView()->puzzle(), nullptr);
    EXPECT_TRUE(control.jigsawView()->isVisible());
    EXPECT_FALSE(control.videoView()->showingVideo());

    const QString video = dir.filePath(QStringLiteral("red.mv"));
    ASSERT_TRUE(pinyin::testing::makeSolidColourWebm(video, QColor(220, 30, 30)));
    control.setMovie(video);
    EXPECT_EQ(control.showing(), MovieKind::Video);
    EXPECT_EQ(control.jigsawView()->puzzle(), nullptr);
    EXPECT_FALSE(control.jigsawView()->isVisible());

    // A file that only looks like a game shows nothing.
    control.setMovie(writeFile(QStringLiteral("half.mv"), "PIMBRA-JIGSAW 1\n"));
    EXPECT_EQ(control.showing(), MovieKind::Missing);
}

TEST_F(MoviePlayerTest, WithoutTheFlashModuleAFlashMovieLeavesTheAreaEmpty) {
    PlayerMovieControl lacking(QStringLiteral(RUFFLE_PAGE), dir.filePath(QStringLiteral("none.so")));
    lacking.view()->setParent(&window);
    lacking.setGeometry(QRect(0, 0, 320, 240));
    lacking.view()->show();
    lacking.setMovie(writeFile(QStringLiteral("green.mv"), pinyin::testing::solidColourSwf(QColor(20, 200, 60))));
    lacking.setPlaying(true);
    lacking.setMenu(false);
    EXPECT_EQ(lacking.showing(), MovieKind::Missing);
    EXPECT_EQ(lacking.swfView(), nullptr);
    QTest::qWait(0);
    EXPECT_TRUE(near(colourOnScreen(window), Qt::black));
}

TEST_F(MoviePlayerTest, FlashMoviePaintsItsBackgroundColourWithRuffle) {
    ASSERT_TRUE(QFile::exists(QStringLiteral(RUFFLE_PAGE)));
    const QString path = writeFile(QStringLiteral("green.mv"), pinyin::testing::solidColourSwf(QColor(20, 200, 60)));
    control.setMenu(false);
    control.setMovie(path);
    control.setPlaying(true);
    EXPECT_EQ(control.showing(), MovieKind::Flash);
    ASSERT_NE(control.swfView(), nullptr);
    // The web engine starts and compiles Ruffle the first time: allow it a generous, bounded time.
    ASSERT_TRUE(waitUntil([&] { return control.swfView()->pageReady(); }, 60000)) << "player page not loaded";
    EXPECT_TRUE(waitUntil([&] { return near(colourOnScreen(window), QColor(20, 200, 60)); }, 60000))
        << "seen " << colourOnScreen(window).name().toStdString();

    // A video chosen next replaces the Flash movie at once.
    const QString video = dir.filePath(QStringLiteral("blue.mv"));
    ASSERT_TRUE(pinyin::testing::makeSolidColourWebm(video, QColor(30, 60, 220)));
    control.setMovie(video);
    EXPECT_EQ(control.showing(), MovieKind::Video);
    EXPECT_TRUE(waitUntil([&] { return near(colourOnScreen(window), QColor(30, 60, 220)); }, 20000))
        << "seen " << colourOnScreen(window).name().toStdString();

    control.unload();
    EXPECT_EQ(control.showing(), MovieKind::Missing);
    EXPECT_TRUE(waitUntil([&] { return near(colourOnScreen(window), Qt::black); }, 5000));
}

// Each movie start looks for a sound device anew: a movie started while there is none plays without sound, and the
// next movie after a device came plays on it.
TEST(VideoMovieView, EachMovieTakesTheSoundDeviceThereIsWhenItStarts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("red.mv"));
    ASSERT_TRUE(pinyin::testing::makeSolidColourWebm(path, QColor(220, 30, 30)));
    pinyin::ScriptedSoundOutputs outputs;
    pinyin::VideoMovieView view(outputs);

    struct Step {
        bool devicePresent;
        bool heard;
    };
    const Step steps[] = {{false, false}, {false, false}, {true, true}, {true, true}, {false, false}, {true, true}};
    int movie = 0;
    for (const Step& step : steps) {
        outputs.setPresent(step.devicePresent);
        view.play(path);
        ++movie;
        EXPECT_EQ(outputs.lookups(), movie) << "movie " << movie;
        ASSERT_TRUE(waitUntil([&] { return view.caughtUp(); }, 20000)) << "movie " << movie;
        EXPECT_EQ(view.player()->audioOutput() != nullptr, step.heard) << "movie " << movie;
    }
    view.unload();
}

// A movie thread that hangs in a call, as GStreamer's PulseAudio sink can make it when the sound server goes away,
// is left behind: the window goes on, and the movie chosen next plays with a new player on a new thread.
TEST_F(MoviePlayerTest, AMovieThreadThatHangsIsLeftAndTheNextMoviePlaysOnANewOne) {
    const QString red = dir.filePath(QStringLiteral("red.mv"));
    const QString blue = dir.filePath(QStringLiteral("blue.mv"));
    ASSERT_TRUE(pinyin::testing::makeSolidColourWebm(red, QColor(220, 30, 30)));
    ASSERT_TRUE(pinyin::testing::makeSolidColourWebm(blue, QColor(30, 30, 220)));
    control.setMovie(red);
    ASSERT_TRUE(waitUntil([&] { return near(colourOnScreen(window), QColor(220, 30, 30)); }, 20000));

    QMediaPlayer* hung = control.videoView()->player();
    std::promise<void> hang;
    QMetaObject::invokeMethod(hung, [held = hang.get_future().share()] { held.wait(); });
    control.setMovie(blue);
    EXPECT_TRUE(waitUntil([&] { return near(colourOnScreen(window), QColor(30, 30, 220)); }, 20000))
        << "seen " << colourOnScreen(window).name().toStdString();
    EXPECT_NE(control.videoView()->player(), hung);
    hang.set_value();
}

// A sound server that takes connections and never answers hangs every new movie thread. After two are left behind
// the movies play on without sound and the person is told once; should a silent thread hang too, no new one is
// made and the area stays black.
TEST_F(MoviePlayerTest, HungMovieThreadsAreBoundedAndThePersonIsToldSoundIsLost) {
    std::vector<pinyin::MovieTrouble> troubles;
    control.onTrouble([&](pinyin::MovieTrouble trouble) { troubles.push_back(trouble); });
    const QColor red(220, 30, 30), blue(30, 30, 220);
    const QString movies[] = {dir.filePath(QStringLiteral("red.mv")), dir.filePath(QStringLiteral("blue.mv"))};
    ASSERT_TRUE(pinyin::testing::makeSolidColourWebm(movies[0], red));
    ASSERT_TRUE(pinyin::testing::makeSolidColourWebm(movies[1], blue));
    pinyin::VideoMovieView& view = *control.videoView();
    control.setMovie(movies[0]);
    ASSERT_TRUE(waitUntil([&] { return near(colourOnScreen(window), red); }, 20000));

    std::promise<void> hang;
    const auto held = hang.get_future().share();
    std::vector<std::atomic<QThread*>> hungThreads(3);
    int hangs = 0;
    auto hangAndChoose = [&](int movie) {
        ASSERT_TRUE(waitUntil([&] { return view.caughtUp() && view.player(); }, 20000));
        QMetaObject::invokeMethod(view.player(), [held, &hung = hungThreads[hangs++]] {
            hung = QThread::currentThread();
            held.wait();
        });
        control.setMovie(movies[movie]);
    };
    hangAndChoose(1);
    EXPECT_TRUE(waitUntil([&] { return near(colourOnScreen(window), blue); }, 20000));
    EXPECT_TRUE(troubles.empty()) << "one hung thread: the sound is tried again";

    hangAndChoose(0);
    EXPECT_TRUE(waitUntil([&] { return near(colourOnScreen(window), red); }, 20000));
    EXPECT_EQ(troubles, std::vector<pinyin::MovieTrouble>{pinyin::MovieTrouble::SoundLost});
    ASSERT_TRUE(waitUntil([&] { return view.caughtUp() && view.player(); }, 20000));
    EXPECT_EQ(view.player()->audioOutput(), nullptr) << "the movie plays on without sound";

    hangAndChoose(1);
    EXPECT_TRUE(waitUntil([&] { return view.threadsLeft() == pinyin::VideoMovieView::kMostThreadsLeft; }, 20000));
    EXPECT_EQ(view.player(), nullptr) << "no new movie thread";
    EXPECT_FALSE(view.showingVideo());
    EXPECT_EQ(troubles.size(), 1u) << "told once";

    // Threads that were only slow end once they have done their calls, rather than running on with the program.
    hang.set_value();
    EXPECT_TRUE(waitUntil([&] {
        return std::all_of(hungThreads.begin(), hungThreads.end(), [](const auto& t) { return t && t.load()->isFinished(); });
    }, 20000));
}

// A game or Flash movie is read whole, so a file larger than that may be is not handed to its player (nor is the
// web engine loaded for it): the area stays empty and the person is told. The files are sparse.
TEST_F(MoviePlayerTest, AGameOrFlashMovieTooLargeToReadWholeIsToldAndNotPlayed) {
    std::vector<pinyin::MovieTrouble> troubles;
    control.onTrouble([&](pinyin::MovieTrouble trouble) { troubles.push_back(trouble); });
    const struct {
        const char* name;
        QByteArray start;
    } files[] = {{"game.mv", "PIMBRA-JIGSAW 1\n"}, {"flash.mv", "FWS\x0a"}};
    for (const auto& f : files) {
        troubles.clear();
        const QString path = writeFile(QString::fromLatin1(f.name), f.start);
        ASSERT_TRUE(QFile::resize(path, pinyin::kLargestWholeMovie + 1));
        control.setMovie(path);
        EXPECT_EQ(control.showing(), MovieKind::Missing) << f.name;
        EXPECT_EQ(troubles, std::vector<pinyin::MovieTrouble>{pinyin::MovieTrouble::TooLarge}) << f.name;
    }
    EXPECT_EQ(control.swfView(), nullptr);
}

}  // namespace
