/*
 * Drives SdlAudioEngine, which plays millisecond spans of one opened recording on an SDL device.
 * It compares the frames the device received with the same spans read straight from the recording.
 * Each test gets a temporary folder holding a 20-second mono recording at 16000 Hz and the disk
 * driver's output file. Polling helpers wait on the engine's state and progress counters, because
 * the device runs on its own thread. The derived fixtures cover letting an idle device go and
 * recovering a device that was missing or lost.
 */
#include "MciControl.h"
#include "SdlAudioEngine.h"
#include "clip_recordings.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

// These tests hear the engine through SDL2's disk driver, which writes every period it is handed into a file.
// With SDL_DISKAUDIODELAY=1 the device runs many times faster than real time; unset, it keeps real time, which
// the tests use when they act while a span plays.
namespace {

using audio::SdlAudioEngine;
using State = SdlAudioEngine::State;
using cliptest::TempFolder;
using namespace std::chrono_literals;

// Rate of the recording and of the default device: 16 frames per millisecond, so span(10, 15) is
// frames 160..240, 80 frames.
constexpr int kRate = 16000;

// Polls a condition for up to ten seconds.
template <typename Condition>
bool eventually(Condition condition) {
    // The deadline is checked only after a failed check, so a condition that turns true right at
    // the limit still passes.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class SdlAudioEngineTest : public ::testing::Test {
protected:
    // Each test starts in fast mode with a fresh 20*kRate-frame (20 s) recording, and keeps its
    // decoded frames in samples as the reference.
    void SetUp() override {
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        fast();
        cliptest::writeRecording(recording, kRate, 1, 20 * kRate, cliptest::countingSample);
        samples = cliptest::readRecording(recording);
    }

    static void fast() { setenv("SDL_DISKAUDIODELAY", "1", 1); }
    static void realTime() { unsetenv("SDL_DISKAUDIODELAY"); }

    // Converts millisecond bounds to frames with integer division: span(999, 1003) gives frames
    // 15984..16048, 64 frames.
    std::vector<float> span(int fromMs, int toMs) const {
        return cliptest::framesOf(samples, 1, fromMs * kRate / 1000, toMs * kRate / 1000);
    }
    // The size check comes first so std::equal never reads past the end of whole.
    static bool startsWith(const std::vector<float>& whole, const std::vector<float>& part) {
        return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
    }
    static void waitForSpanEnd(const SdlAudioEngine& engine) {
        ASSERT_TRUE(eventually([&] { return engine.state() == State::Stopped; }));
    }
    static void waitForSpanStart(const SdlAudioEngine& engine, std::uint64_t spans = 1) {
        ASSERT_TRUE(eventually([&] { return engine.progress().spansStarted >= spans; }));
    }
    // Counts periods from the moment of the call, not from the start.
    static void waitForPeriods(const SdlAudioEngine& engine, std::uint64_t count) {
        const auto start = engine.progress().periods;
        ASSERT_TRUE(eventually([&] { return engine.progress().periods >= start + count; }));
    }
    // What the device was handed, once the engine has closed it.
    std::vector<float> heard() const { return cliptest::readRawFloats(output); }

    TempFolder folder;
    std::filesystem::path output = folder / "device.raw";
    std::filesystem::path recording = folder / "sound.voc";
    std::vector<float> samples;
};

// Spans include odd bounds and one near the end. The expected sound puts the spans end to end, so
// only their frames in order count, not the pauses between them.
TEST_F(SdlAudioEngineTest, EachSpanPlaysTheRecordingsFramesExactly) {
    SdlAudioEngine engine;
    ASSERT_TRUE(engine.open(recording.string()));
    ASSERT_TRUE(engine.hasDevice());
    EXPECT_EQ(engine.deviceRate(), kRate);

    struct Span { int from; int to; };
    std::vector<float> expected;
    for (const Span& s : {Span{0, 5}, Span{10, 15}, Span{999, 1003}, Span{250, 1250}, Span{18000, 19999}}) {
        engine.play(s.from, s.to);
        waitForSpanEnd(engine);
        const auto part = span(s.from, s.to);
        expected.insert(expected.end(), part.begin(), part.end());
    }
    engine.close();

    EXPECT_EQ(cliptest::sound(heard()), expected);
}

TEST_F(SdlAudioEngineTest, APlayDuringASpanCutsItAtOnce) {
    realTime();
    SdlAudioEngine engine;
    ASSERT_TRUE(engine.open(recording.string()));
    engine.play(0, 20000);
    waitForSpanStart(engine);
    // Issued once the long span has started, and must replace it at once.
    engine.play(10, 15);
    waitForSpanEnd(engine);
    engine.close();

    // The long span's beginning, then straight on (no silence) the five milliseconds of the new one.
    const auto runs = cliptest::soundRuns(heard());
    // A single run of sound means no silence fell between the cut and the new span.
    ASSERT_EQ(runs.size(), 1u);
    const auto shortSpan = span(10, 15);
    ASSERT_EQ(shortSpan.size(), 80u);
    const std::vector<float>& run = runs.front();
    ASSERT_GT(run.size(), shortSpan.size());
    // All but the last 80 frames belong to the long span. They must be its beginning and fewer
    // than half of its 320000 frames, which shows it was cut.
    const std::vector<float> longPart(run.begin(), run.end() - static_cast<std::ptrdiff_t>(shortSpan.size()));
    EXPECT_LT(longPart.size(), span(0, 20000).size() / 2);
    EXPECT_TRUE(startsWith(span(0, 20000), longPart));
    EXPECT_TRUE(std::equal(shortSpan.begin(), shortSpan.end(), run.end() - 80));
}

TEST_F(SdlAudioEngineTest, StopHaltsAndKeepsTheRecordingOpenForTheNextPlay) {
    realTime();
    SdlAudioEngine engine;
    ASSERT_TRUE(engine.open(recording.string()));
    engine.play(0, 20000);
    waitForSpanStart(engine);
    // stop takes effect at once: the state is Stopped before the device thread runs again.
    engine.stop();
    EXPECT_EQ(engine.state(), State::Stopped);
    waitForPeriods(engine, 3);  // the device plays on, in silence
    engine.play(500, 600);
    waitForSpanEnd(engine);
    engine.close();

    const auto runs = cliptest::soundRuns(heard());
    // Two runs: the cut long span, then exactly the 1600 frames of 500..600 ms, which shows stop
    // left the recording open.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_LT(runs[0].size(), span(0, 20000).size() / 2);
    EXPECT_TRUE(startsWith(span(0, 20000), runs[0]));
    EXPECT_EQ(runs[1], span(500, 600));
}

TEST_F(SdlAudioEngineTest, ASecondPauseResumesWhereTheFirstHalted) {
    realTime();
    SdlAudioEngine engine;
    ASSERT_TRUE(engine.open(recording.string()));
    engine.play(1000, 2000);
    waitForSpanStart(engine);
    // The first pause holds the span, and the state must stay Paused across three device periods.
    engine.pause();
    EXPECT_EQ(engine.state(), State::Paused);
    waitForPeriods(engine, 3);
    EXPECT_EQ(engine.state(), State::Paused);
    // A second pause resumes. The heard sound has a gap (two runs), yet together it equals the
    // whole span, so nothing was skipped or repeated.
    engine.pause();
    EXPECT_EQ(engine.state(), State::Playing);
    waitForSpanEnd(engine);
    engine.close();

    const auto all = heard();
    EXPECT_EQ(cliptest::soundRuns(all).size(), 2u);
    EXPECT_EQ(cliptest::sound(all), span(1000, 2000));
}

TEST_F(SdlAudioEngineTest, PauseWithNothingPlayingDoesNothing) {
    realTime();
    SdlAudioEngine engine;
    // On a closed engine pause stays Closed; on an opened idle one it stays Stopped. Neither
    // starts playback.
    engine.pause();
    EXPECT_EQ(engine.state(), State::Closed);
    ASSERT_TRUE(engine.open(recording.string()));
    engine.pause();
    EXPECT_EQ(engine.state(), State::Stopped);
    engine.play(100, 200);
    EXPECT_EQ(engine.state(), State::Playing);
    waitForSpanEnd(engine);
    engine.close();

    EXPECT_EQ(cliptest::sound(heard()), span(100, 200));
}

TEST_F(SdlAudioEngineTest, ASpanBeyondTheEndPlaysUpToTheEnd) {
    SdlAudioEngine engine;
    ASSERT_TRUE(engine.open(recording.string()));
    // The recording is 20000 ms long, so this span is cut to 19500..20000. The next span starts
    // past the end and leaves the engine Stopped.
    engine.play(19500, 25000);
    waitForSpanEnd(engine);
    engine.play(21000, 22000);
    EXPECT_EQ(engine.state(), State::Stopped);
    engine.close();

    EXPECT_EQ(cliptest::sound(heard()), span(19500, 20000));
}

TEST_F(SdlAudioEngineTest, AnEmptyOrBackwardSpanDoesNotDisturbTheOnePlaying) {
    realTime();
    SdlAudioEngine engine;
    ASSERT_TRUE(engine.open(recording.string()));
    engine.play(0, 500);
    // An empty span (from equal to to) and a backward one are ignored while 0..500 plays.
    engine.play(500, 500);
    engine.play(600, 100);
    EXPECT_EQ(engine.state(), State::Playing);
    waitForSpanEnd(engine);
    engine.close();

    EXPECT_EQ(cliptest::sound(heard()), span(0, 500));
}

TEST_F(SdlAudioEngineTest, CloseIsHarmlessWhenNothingIsOpen) {
    SdlAudioEngine engine;
    engine.close();
    engine.close();
    EXPECT_EQ(engine.state(), State::Closed);
    ASSERT_TRUE(engine.open(recording.string()));
    engine.close();
    engine.close();
    EXPECT_EQ(engine.state(), State::Closed);
    EXPECT_FALSE(engine.hasDevice());
    // play on a closed engine does nothing.
    engine.play(0, 100);
    EXPECT_EQ(engine.state(), State::Closed);
}

TEST_F(SdlAudioEngineTest, ARecordingThatCannotBeReadLeavesTheEngineClosedAndSilent) {
    // Three unreadable inputs: a missing file, text in a .voc file, and an empty file. Each must
    // leave open false, no device, and every control harmless in the Closed state.
    std::ofstream(folder / "text.voc") << "no sound in here";
    std::ofstream(folder / "empty.voc");
    for (const char* name : {"missing.voc", "text.voc", "empty.voc"}) {
        SCOPED_TRACE(name);
        SdlAudioEngine engine;
        EXPECT_FALSE(engine.open((folder / name).string()));
        EXPECT_FALSE(engine.hasDevice());
        engine.play(0, 1000);
        engine.pause();
        engine.stop();
        EXPECT_EQ(engine.state(), State::Closed);
        engine.close();
    }
    // No device was ever opened, so the disk driver never created its output file.
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(SdlAudioEngineTest, OpeningAnotherRecordingClosesTheFirst) {
    const auto other = folder / "other.voc";
    // A second one-second recording with its own frames, so comparing against them shows which
    // recording played.
    cliptest::writeRecording(other, kRate, 1, kRate, [](std::int64_t f, int) { return std::int16_t(-1 - f % 100); });
    SdlAudioEngine engine;
    ASSERT_TRUE(engine.open(recording.string()));
    ASSERT_TRUE(engine.open(other.string()));
    engine.play(0, 100);
    waitForSpanEnd(engine);
    engine.close();

    // 0..100 ms of the second recording is frames 0..1600.
    EXPECT_EQ(cliptest::sound(heard()), cliptest::framesOf(cliptest::readRecording(other), 1, 0, 1600));
}

TEST_F(SdlAudioEngineTest, ADeviceOfAnotherRateGetsTheSpanConverted) {
    const auto smooth = folder / "smooth.voc";
    // A smooth 50 Hz sine: neighbouring source frames differ little, so converted frames stay
    // within 0.01 of the source frame they follow.
    cliptest::writeRecording(smooth, kRate, 1, kRate, [](std::int64_t f, int) {
        return static_cast<std::int16_t>(8000 + 6000 * std::sin(2 * M_PI * 50.0 * f / kRate));
    });
    const auto source = cliptest::readRecording(smooth);
    SdlAudioEngine engine(SdlAudioEngine::Options{.deviceRate = 48000});
    ASSERT_TRUE(engine.open(smooth.string()));
    EXPECT_EQ(engine.deviceRate(), 48000);
    engine.play(100, 400);
    waitForSpanEnd(engine);
    engine.close();

    const auto out = cliptest::sound(heard());
    // 300 ms is 4800 source frames, so a 48000 Hz device gets 14400 frames. Output frame k lies
    // near source frame 1600 + k/3, which starts 100 ms in. out[0] and out[3000] fall on source
    // frames 1600 and 2600 and must match them exactly.
    ASSERT_EQ(out.size(), 3u * 4800);
    for (std::size_t k = 0; k < out.size(); ++k)
        ASSERT_NEAR(out[k], source[1600 + k / 3], 0.01) << "output frame " << k;
    EXPECT_EQ(out[0], source[1600]);
    EXPECT_EQ(out[3000], source[2600]);
}

TEST_F(SdlAudioEngineTest, WithoutAnAudioDeviceEverythingIsSilentAndHarmless) {
    // With an unknown driver, open still succeeds with the recording but without a device. The
    // controls change only the state, and nothing is written to the output file. The driver is set
    // back to disk afterwards.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudioEngine engine;
        EXPECT_TRUE(engine.open(recording.string()));
        EXPECT_FALSE(engine.hasDevice());
        engine.play(0, 1000);
        engine.pause();
        engine.pause();
        engine.stop();
        EXPECT_EQ(engine.state(), State::Stopped);
        engine.close();
        EXPECT_EQ(engine.state(), State::Closed);
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(SdlAudioEngineTest, TheClipPlayerControlDrivesTheEngine) {
    SdlAudioEngine engine;
    // Opens the recording through MciControl as waveaudio, plays 3000..3250 ms using the from/to
    // settings, and Close closes the engine too.
    audio::MciControl mmc1(engine);
    mmc1.setSetting39(0);
    mmc1.setSetting25(false);
    mmc1.setDeviceType("waveaudio");
    mmc1.setFileName(recording.string());
    mmc1.setCommand("open");
    mmc1.setFrom(3000);
    mmc1.setTo(3250);
    mmc1.setCommand("Play");
    waitForSpanEnd(engine);
    mmc1.setCommand("Close");
    EXPECT_EQ(engine.state(), State::Closed);

    EXPECT_EQ(cliptest::sound(heard()), span(3000, 3250));
}

TEST_F(SdlAudioEngineTest, TheDeviceTakesShortPeriods) {
    struct Case { int rate; int period; };
    // Expected period sizes per rate: 32 frames at 16000 Hz, 128 at 44100 and 48000, 256 at 96000.
    // After close the period reads 0.
    for (const Case& c : {Case{16000, 32}, Case{44100, 128}, Case{48000, 128}, Case{96000, 256}}) {
        SCOPED_TRACE(c.rate);
        SdlAudioEngine engine(SdlAudioEngine::Options{.deviceRate = c.rate});
        ASSERT_TRUE(engine.open(recording.string()));
        EXPECT_EQ(engine.deviceRate(), c.rate);
        EXPECT_EQ(engine.devicePeriod(), c.period);
        engine.close();
        EXPECT_EQ(engine.devicePeriod(), 0);
    }
}

// The disk driver starts its file afresh whenever a device is opened: each device gets a file of its own here.
class SdlAudioEngineIdleTest : public SdlAudioEngineTest {
protected:
    // Options with only idleAfter set; the rest keep their defaults.
    static SdlAudioEngine::Options idleAfter(std::chrono::milliseconds idle) {
        return SdlAudioEngine::Options{.idleAfter = idle};
    }
    static void waitForLetGo(const SdlAudioEngine& engine) {
        ASSERT_TRUE(eventually([&] { return !engine.hasDevice(); }));
    }
    // Points the next device opening at a second file, so sound from before and after letting go
    // can be told apart.
    void nextDevice() const { setenv("SDL_DISKAUDIOFILE", second.c_str(), 1); }
    std::vector<float> heardOnNext() const { return cliptest::readRawFloats(second); }

    std::filesystem::path second = folder / "second-device.raw";
};

// After 50 ms with nothing playing the device is let go. The engine stays Stopped and does not
// count this as a lost device. The next play reopens the device before it returns.
TEST_F(SdlAudioEngineIdleTest, AnIdleDeviceIsLetGoAndTheNextPlayOpensItAgain) {
    SdlAudioEngine engine(idleAfter(50ms));
    ASSERT_TRUE(engine.open(recording.string()));
    engine.play(100, 200);
    waitForSpanEnd(engine);
    waitForLetGo(engine);
    EXPECT_EQ(engine.state(), State::Stopped);
    EXPECT_FALSE(engine.deviceLost());

    nextDevice();
    engine.play(300, 400);
    EXPECT_TRUE(engine.hasDevice());
    EXPECT_EQ(engine.state(), State::Playing);
    waitForSpanEnd(engine);
    engine.close();

    EXPECT_EQ(cliptest::sound(heard()), span(100, 200));
    EXPECT_EQ(cliptest::sound(heardOnNext()), span(300, 400));
}

// With an hour of idle time the device stays open through a few periods between spans. Three runs
// in the one output file show it was never reopened, since a reopening would start the file
// afresh.
TEST_F(SdlAudioEngineIdleTest, TheDeviceStaysOpenWhileClipsFollowEachOther) {
    SdlAudioEngine engine(idleAfter(1h));
    ASSERT_TRUE(engine.open(recording.string()));
    for (const int from : {0, 500, 1000}) {
        engine.play(from, from + 50);
        waitForSpanEnd(engine);
        waitForPeriods(engine, 3);
        EXPECT_TRUE(engine.hasDevice());
    }
    engine.close();

    EXPECT_EQ(cliptest::soundRuns(heard()).size(), 3u);
}

// A paused span also lets the device go after 50 ms while staying Paused. The second pause opens a
// new device and resumes, and the first file's sound followed by the second's must make the whole
// span.
TEST_F(SdlAudioEngineIdleTest, APausedSpanOutlivesItsDeviceAndResumesOnTheNext) {
    realTime();
    SdlAudioEngine engine(idleAfter(50ms));
    ASSERT_TRUE(engine.open(recording.string()));
    engine.play(1000, 2000);
    waitForSpanStart(engine);
    engine.pause();
    waitForLetGo(engine);
    EXPECT_EQ(engine.state(), State::Paused);

    nextDevice();
    engine.pause();
    EXPECT_TRUE(engine.hasDevice());
    EXPECT_EQ(engine.state(), State::Playing);
    waitForSpanEnd(engine);
    engine.close();

    auto whole = cliptest::sound(heard());
    const auto rest = cliptest::sound(heardOnNext());
    ASSERT_FALSE(whole.empty());
    ASSERT_FALSE(rest.empty());
    whole.insert(whole.end(), rest.begin(), rest.end());
    EXPECT_EQ(whole, span(1000, 2000));
}

// SDL's disk driver gives up on a device whose file takes no more data; /dev/full takes none.
class SdlAudioEngineRecoveryTest : public SdlAudioEngineTest {
protected:
    // These tests change the driver, so it is set back to disk after each one.
    void TearDown() override { setenv("SDL_AUDIODRIVER", "disk", 1); }

    static void noDriver() { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }
    static void driverBack() { setenv("SDL_AUDIODRIVER", "disk", 1); }
    static void deviceFails() { setenv("SDL_DISKAUDIOFILE", "/dev/full", 1); }
    void deviceBack() const { setenv("SDL_DISKAUDIOFILE", output.c_str(), 1); }

    // Options with only reopenInterval set: 0 lets every play try again, while an hour lets only
    // the first attempt through.
    static SdlAudioEngine::Options retryEvery(std::chrono::milliseconds interval) {
        return SdlAudioEngine::Options{.reopenInterval = interval};
    }
    static void waitForLoss(const SdlAudioEngine& engine) {
        ASSERT_TRUE(eventually([&] { return engine.deviceLost(); }));
    }
};

// No driver at all: the audio subsystem itself comes up at a later play. A driver that runs but cannot open its
// device (here the disk driver's file cannot be created): the device is asked for again.
TEST_F(SdlAudioEngineRecoveryTest, ADeviceMissingAtOpenIsOpenedAtALaterPlay) {
    struct Case { const char* name; void (*noDevice)(); };
    // Two ways to lack a device: no driver at all, or the disk driver unable to create its file.
    for (const Case& c : {Case{"no driver", noDriver}, Case{"no device", [] {
                              setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/device.raw", 1);
                          }}}) {
        SCOPED_TRACE(c.name);
        c.noDevice();
        SdlAudioEngine engine(retryEvery(0ms));
        ASSERT_TRUE(engine.open(recording.string()));
        EXPECT_FALSE(engine.hasDevice());
        // A play without a device leaves the engine Stopped rather than Playing.
        engine.play(100, 200);
        EXPECT_FALSE(engine.hasDevice());
        EXPECT_EQ(engine.state(), State::Stopped);

        // With both restored and a zero interval, the next play opens the device before returning.
        driverBack();
        deviceBack();
        engine.play(300, 400);
        ASSERT_TRUE(engine.hasDevice());
        EXPECT_FALSE(engine.deviceLost());
        waitForSpanEnd(engine);
        engine.close();

        EXPECT_EQ(cliptest::sound(heard()), span(300, 400));
    }
}

// The driver is missing when the engine is made but back before open. Even with an hour's interval
// open gets a device, so making the engine was not a failed attempt.
TEST_F(SdlAudioEngineRecoveryTest, ADriverThatCameUpAfterTheEngineServesTheOpen) {
    noDriver();
    SdlAudioEngine engine(retryEvery(1h));
    driverBack();
    ASSERT_TRUE(engine.open(recording.string()));
    EXPECT_TRUE(engine.hasDevice());
    engine.play(100, 200);
    waitForSpanEnd(engine);
    engine.close();

    EXPECT_EQ(cliptest::sound(heard()), span(100, 200));
}

TEST_F(SdlAudioEngineRecoveryTest, AttemptsToOpenADeviceAreSpacedOut) {
    struct Case { std::chrono::milliseconds interval; bool openedAtPlay; };
    // open fails first, then the driver comes back. With a zero interval the play opens the
    // device; with an hour it must wait.
    for (const Case& c : {Case{0ms, true}, Case{1h, false}}) {
        SCOPED_TRACE(c.interval.count());
        noDriver();
        SdlAudioEngine engine(retryEvery(c.interval));
        ASSERT_TRUE(engine.open(recording.string()));
        driverBack();
        engine.play(100, 200);
        EXPECT_EQ(engine.hasDevice(), c.openedAtPlay);
        engine.close();
    }
}

TEST_F(SdlAudioEngineRecoveryTest, ALostDeviceIsOpenedAgainAtTheNextPlayOrOpen) {
    // The device fails while playing into /dev/full. Then either open is called again or play
    // alone must reopen; both leave deviceLost false and the new span playing.
    for (const bool openAgain : {false, true}) {
        SCOPED_TRACE(openAgain ? "open again" : "next play");
        deviceFails();
        SdlAudioEngine engine(retryEvery(0ms));
        ASSERT_TRUE(engine.open(recording.string()));
        ASSERT_TRUE(engine.hasDevice());
        engine.play(0, 20000);
        waitForLoss(engine);

        deviceBack();
        if (openAgain) {
            ASSERT_TRUE(engine.open(recording.string()));
            ASSERT_TRUE(engine.hasDevice());
        }
        engine.play(500, 600);
        ASSERT_TRUE(engine.hasDevice());
        EXPECT_FALSE(engine.deviceLost());
        EXPECT_EQ(engine.state(), State::Playing);
        waitForSpanEnd(engine);
        engine.close();

        EXPECT_EQ(cliptest::sound(heard()), span(500, 600));
    }
}

// No play comes before the loss, yet the device fails, since it keeps taking periods. With an
// hour's interval the play after the loss does not reopen, and deviceLost stays true.
TEST_F(SdlAudioEngineRecoveryTest, ALostDeviceStaysClosedUntilTheNextAttemptIsDue) {
    deviceFails();
    SdlAudioEngine engine(retryEvery(1h));
    ASSERT_TRUE(engine.open(recording.string()));
    waitForLoss(engine);
    deviceBack();
    engine.play(500, 600);
    EXPECT_TRUE(engine.deviceLost());
    engine.close();
    EXPECT_FALSE(engine.hasDevice());
}

// Other parts of a program (the wave input) hold the audio subsystem too: reopening must neither take it from
// them nor leave a share of it behind.
TEST_F(SdlAudioEngineRecoveryTest, ReopeningKeepsTheAudioSubsystemsUsersCounted) {
    // Run once with an extra SDL audio subsystem user taken here, and once without. Afterwards the
    // subsystem must still be up only while that extra user holds it, and fully down once it
    // quits.
    for (const bool sharedWithAnother : {true, false}) {
        SCOPED_TRACE(sharedWithAnother);
        if (sharedWithAnother) {
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
        }
        {
            deviceFails();
            SdlAudioEngine engine(retryEvery(0ms));
            ASSERT_TRUE(engine.open(recording.string()));
            // With the zero interval each play reopens the lost device at once, and /dev/full
            // makes it fail again.
            for (int loss = 0; loss < 3; ++loss) {
                waitForLoss(engine);
                engine.play(0, 100);
                ASSERT_TRUE(engine.hasDevice());
            }
            deviceBack();
            // After deviceBack the current device still writes to /dev/full, so one more loss is
            // awaited before the play that opens a device on the real file.
            waitForLoss(engine);
            engine.play(700, 800);
            ASSERT_FALSE(engine.deviceLost());
            waitForSpanEnd(engine);
            engine.close();
        }
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, sharedWithAnother);
        if (sharedWithAnother) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    // The output file holds only the last pass's final device, because the disk driver starts its
    // file afresh on each opening.
    EXPECT_EQ(cliptest::sound(heard()), span(700, 800));
}

}  // namespace
