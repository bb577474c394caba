/*
 * Runs the ALSA mixer classes against a private sound server and checks them against what `pactl`
 * reports and sets. An outside tool starts the server once for the suite in a temporary folder.
 * The client environment it prints is exported, so pactl and ALSA's default device in this process
 * both reach that server. A failure to start is kept in startError, and each test's SetUp fails
 * with it. Changes pass between the server and the mixer asynchronously, so checks poll through
 * eventually. The last test needs no server and uses a device name that has no mixer.
 */
#include "AlsaMixer.h"
#include "SdlWaveInput.h"
#include "cVolume.h"
#include "clsVolume.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace audio {
namespace {

// Exit status and combined stdout/stderr of a shell command; status stays -1 when the pipe could
// not be opened.
struct CommandResult {
    int status = -1;
    std::string output;
};

// Runs the command through the shell with stderr folded into stdout, reading its output in
// 512-byte chunks until end of file. The status is pclose's wait status, so 0 means the command
// ran and exited with 0.
CommandResult run(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return result;
    char chunk[512];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr)
        result.output += chunk;
    result.status = pclose(pipe);
    return result;
}

// Waits, up to five seconds unless told, for the daemon and the ALSA plugin to agree on a change.
bool eventually(const std::function<bool()>& condition, int seconds = 5) {
    // Each attempt sleeps 20 ms, so seconds*50 attempts cover the timeout: 250 for the default
    // five seconds. One last check after the loop looks at the condition once more at the limit.
    for (int attempt = 0; attempt < seconds * 50; ++attempt) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

// The first channel's raw volume in `pactl get-sink-volume` / `get-source-volume` output; -1 when absent.
long firstChannelVolume(const std::string& pactlOutput) {
    // The inner find locates the channel label. If the label is absent it yields npos, searching
    // from npos gives npos again, and the function returns -1. Otherwise strtol parses the number
    // right after the first ": " that follows the label and stops at the first non-digit.
    const auto at = pactlOutput.find(": ", pactlOutput.find("front-left"));
    if (at == std::string::npos)
        return -1;
    return std::strtol(pactlOutput.c_str() + at + 2, nullptr, 10);
}

// Same parse for the right front channel, used by the pan test to check both sides.
long secondChannelVolume(const std::string& pactlOutput) {
    const auto at = pactlOutput.find(": ", pactlOutput.find("front-right"));
    if (at == std::string::npos)
        return -1;
    return std::strtol(pactlOutput.c_str() + at + 2, nullptr, 10);
}

// The tool that starts, stops and kills the private sound server: tools/pulse-test-daemon or
// tools/pipewire-test-daemon, named by the test's environment.
std::string daemonTool() {
    // Read on every call, so start, stop and kill all use the tool named by the environment; an
    // unset variable gives an empty string.
    const char* tool = std::getenv("SOUND_TEST_DAEMON");
    return tool != nullptr ? tool : "";
}

// One sound server with a null sink and source for the whole suite; ALSA's "default" reaches it through its
// PulseAudio service.
class AlsaMixerOnPulse : public ::testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the created folder's name.
    // Errors are stored, not asserted, and SetUp fails each test with them.
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/mixer-pulse-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            startError = "could not make a temporary folder";
            return;
        }
        folder = pattern;
        startError = startServer();
    }

    // Starts the server in the suite's folder and takes its client environment; the error, or nothing.
    static std::string startServer() {
        // On success each KEY=VALUE line of the tool's output is exported with overwrite, so after
        // a restart the new server's values replace the old ones. Lines without '=' are ignored.
        // The restart tests call this again after stop or kill.
        const CommandResult started = run(daemonTool() + " start " + folder);
        if (started.status != 0)
            return "the sound server (" + daemonTool() + ") did not start:\n" + started.output;
        std::istringstream lines(started.output);
        for (std::string line; std::getline(lines, line);) {
            const auto equals = line.find('=');
            if (equals != std::string::npos)
                setenv(line.substr(0, equals).c_str(), line.substr(equals + 1).c_str(), 1);
        }
        return {};
    }

    // An empty folder means mkdtemp failed and no server was started, so there is nothing to stop
    // or remove.
    static void TearDownTestSuite() {
        if (folder.empty())
            return;
        run(daemonTool() + " stop " + folder);
        std::filesystem::remove_all(folder);
    }

    // After the start check, resets the sink to 65536 (PulseAudio's normal full volume) and
    // unmuted, so no test sees another's changes.
    void SetUp() override {
        if (!startError.empty())
            FAIL() << startError;
        ASSERT_EQ(run("pactl set-sink-volume test_sink 65536").status, 0);
        ASSERT_EQ(run("pactl set-sink-mute test_sink 0").status, 0);
    }

    // Left front channel of the sink as the server sees it, or -1 if pactl printed no such
    // channel.
    static long sinkVolume() { return firstChannelVolume(run("pactl get-sink-volume test_sink").output); }
    // True when pactl's answer contains "yes"; any error text without it reads as unmuted.
    static bool sinkMuted() { return run("pactl get-sink-mute test_sink").output.find("yes") != std::string::npos; }

    // Set once per suite and shared by the static helpers and every test.
    static inline std::string folder;
    static inline std::string startError;
};

// Server to cVolume: pactl changes level and mute, and cVolume must report them. The range
// 0..65536 matches the server's scale, so the 26214 set through pactl reads back unchanged. The
// last check shows that unmuting keeps the level.
TEST_F(AlsaMixerOnPulse, LevelAndMuteSetByAnotherProgramAreReadThroughCVolume) {
    AlsaMixer mixer;
    SdlWaveInput waveIn;
    cVolume volume(mixer, waveIn);
    EXPECT_EQ(volume.VolumeMax(), 65536);
    EXPECT_EQ(volume.VolumeMin(), 0);
    ASSERT_EQ(run("pactl set-sink-volume test_sink 26214").status, 0);
    ASSERT_EQ(run("pactl set-sink-mute test_sink 1").status, 0);
    EXPECT_TRUE(eventually([&] { return volume.VolumeLevel() == 26214; })) << volume.VolumeLevel();
    EXPECT_TRUE(eventually([&] { return volume.VolumeMute(); }));
    ASSERT_EQ(run("pactl set-sink-mute test_sink 0").status, 0);
    EXPECT_TRUE(eventually([&] { return !volume.VolumeMute(); }));
    EXPECT_EQ(volume.VolumeLevel(), 26214);
}

// Classes to server: the level is set through clsVolume and mute through cVolume, both over one
// AlsaMixer, and both must reach the sink. A prMixerErr of 0 means meOpenMixer succeeded. Muting
// must leave the level at 32768.
TEST_F(AlsaMixerOnPulse, LevelFromClsVolumeAndMuteFromCVolumeReachTheDaemon) {
    AlsaMixer mixer;
    SdlWaveInput waveIn;
    cVolume volume(mixer, waveIn);
    clsVolume speaker(mixer);
    speaker.meOpenMixer();
    EXPECT_EQ(speaker.prMixerErr(), 0);
    EXPECT_EQ(speaker.prSpeakerMaxVolume(), 65536);
    speaker.setprSpeakerVolume(32768);
    EXPECT_TRUE(eventually([] { return sinkVolume() == 32768; })) << sinkVolume();
    volume.setVolumeMute(true);
    EXPECT_TRUE(eventually([] { return sinkMuted(); }));
    EXPECT_EQ(sinkVolume(), 32768);
    volume.setVolumeMute(false);
    EXPECT_TRUE(eventually([] { return !sinkMuted(); }));
}

// On the capture side, MicLevel and setMicLevel act on the null source. Lines the device lacks
// (CD, line in, bass, fader) report 0 for their level or maximum.
TEST_F(AlsaMixerOnPulse, MicrophoneIsTheCaptureElementAndMissingLinesReadZero) {
    ASSERT_EQ(run("pactl set-source-volume test_source 10000").status, 0);
    AlsaMixer mixer;
    SdlWaveInput waveIn;
    cVolume volume(mixer, waveIn);
    EXPECT_EQ(volume.MicMax(), 65536);
    EXPECT_TRUE(eventually([&] { return volume.MicLevel() == 10000; })) << volume.MicLevel();
    volume.setMicLevel(20000);
    EXPECT_TRUE(eventually([] {
        return firstChannelVolume(run("pactl get-source-volume test_source").output) == 20000;
    }));
    EXPECT_EQ(volume.CDMax(), 0);
    EXPECT_EQ(volume.LineLevel(), 0);
    EXPECT_EQ(volume.VolBassMax(), 0);
    EXPECT_EQ(volume.VolFaderMax(), 0);
}

// The pan range is -32768..32767, and equal channels read 0. With left at 40000 and right at 20000
// the pan reads -1 and the level reads the left channel's 40000. Pan 0 brings both channels to
// 40000. Pan 16384, half of the positive range, keeps right at 40000 and halves left to 20000.
TEST_F(AlsaMixerOnPulse, PanComesFromTheBalanceOfTheFrontChannels) {
    AlsaMixer mixer;
    SdlWaveInput waveIn;
    cVolume volume(mixer, waveIn);
    EXPECT_EQ(volume.VolPanMin(), -32768);
    EXPECT_EQ(volume.VolPanMax(), 32767);
    EXPECT_EQ(volume.VolumeLevelPan(), 0);
    ASSERT_EQ(run("pactl set-sink-volume test_sink 40000 20000").status, 0);
    EXPECT_TRUE(eventually([&] { return volume.VolumeLevelPan() == -1; }));
    EXPECT_EQ(volume.VolumeLevel(), 40000);
    volume.setVolumeLevelPan(0);
    EXPECT_TRUE(eventually([] {
        const std::string output = run("pactl get-sink-volume test_sink").output;
        return firstChannelVolume(output) == 40000 && secondChannelVolume(output) == 40000;
    }));
    volume.setVolumeLevelPan(16384);
    EXPECT_TRUE(eventually([] {
        const std::string output = run("pactl get-sink-volume test_sink").output;
        return firstChannelVolume(output) == 20000 && secondChannelVolume(output) == 40000;
    })) << run("pactl get-sink-volume test_sink").output;
}

// The server goes away while the program holds the mixer: in an orderly stop and in a crash that leaves its socket.
TEST_F(AlsaMixerOnPulse, TheMixerFollowsTheSoundServerAcrossARestart) {
    // Each pass builds fresh objects and ends the server one way, an orderly stop or a kill. While
    // no server runs the level reads 0. After startServer the same objects must reach the new
    // server without being rebuilt.
    for (const char* end : {"stop", "kill"}) {
        AlsaMixer mixer;
        SdlWaveInput waveIn;
        cVolume volume(mixer, waveIn);
        clsVolume speaker(mixer);
        speaker.meOpenMixer();
        ASSERT_EQ(volume.VolumeMax(), 65536);
        ASSERT_EQ(run(daemonTool() + " " + end + " " + folder).status, 0) << end;
        EXPECT_EQ(volume.VolumeLevel(), 0) << "read with no server, after " << end;
        const std::string error = startServer();
        ASSERT_EQ(error, "") << end;
        ASSERT_EQ(run("pactl set-sink-volume test_sink 20000").status, 0);
        EXPECT_TRUE(eventually([&] { return volume.VolumeLevel() == 20000; }))
            << "after " << end << " the level reads " << volume.VolumeLevel();
        // The setter runs inside the poll, so a write that does not reach the new server is tried
        // again until it does or the timeout passes.
        EXPECT_TRUE(eventually([&] {
            speaker.setprSpeakerVolume(30000);
            return sinkVolume() == 30000;
        })) << "after " << end << " the server's volume is " << sinkVolume();
        volume.setVolumeMute(true);
        EXPECT_TRUE(eventually([] { return sinkMuted(); })) << end;
        // Unmutes through pactl so the second pass starts unmuted, since SetUp runs only once for
        // both passes.
        ASSERT_EQ(run("pactl set-sink-mute test_sink 0").status, 0);
    }
}

// Through the driver SDL picks by itself, as the programs do: PulseAudio's protocol, also on PipeWire's PulseAudio
// service. Buffers of 8192 bytes at 8000 bytes a second: about one a second finishes while the input records.
TEST_F(AlsaMixerOnPulse, WaveInputRecordsFromTheServerAndComesBackAfterARestart) {
    // Lets SDL choose its driver itself; the end of the test sets it back to dummy.
    unsetenv("SDL_AUDIODRIVER");
    for (const char* end : {"stop", "kill"}) {
        SdlWaveInput input;
        ASSERT_TRUE(input.open()) << SDL_GetError();
        // requeue returns how many buffers finished and were queued again; at about one a second,
        // ten seconds are allowed.
        EXPECT_TRUE(eventually([&] { return input.requeue() > 0; }, 10)) << "no buffer finished before " << end;
        ASSERT_EQ(run(daemonTool() + " " + end + " " + folder).status, 0);
        // requeue is called on every poll so the input can notice the lost device; recording()
        // must turn false within ten seconds.
        EXPECT_TRUE(eventually([&] {
            input.requeue();
            return !input.recording();
        }, 10)) << "the lost device was not noticed after " << end;
        ASSERT_EQ(startServer(), "") << end;
        // The same input object must reopen by itself on the new server and finish buffers again,
        // with no second call to open.
        EXPECT_TRUE(eventually([&] { return input.requeue() > 0 && input.recording(); }, 15))
            << "recording did not come back on the new server after " << end;
        EXPECT_EQ(input.peak(), 0) << "the null source is silent";
        // After close, requeue finishes nothing and does not reopen the device.
        input.close();
        EXPECT_EQ(input.requeue(), 0) << "a closed input stays closed";
        EXPECT_FALSE(input.recording());
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Runs without the fixture. An unknown device makes open return nonzero and offers no speaker
// line. Both wrapper classes then report zero maxima, no mute and a nonzero mixer error.
TEST(AlsaMixer, ADeviceWithoutAMixerLeavesBothClassesAtZero) {
    AlsaMixer mixer("no_such_mixer_device");
    EXPECT_NE(mixer.open(), 0);
    EXPECT_FALSE(mixer.lineId(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS));
    SdlWaveInput waveIn;
    cVolume volume(mixer, waveIn);
    EXPECT_EQ(volume.VolumeMax(), 0);
    EXPECT_FALSE(volume.VolumeMute());
    clsVolume speaker(mixer);
    speaker.meOpenMixer();
    EXPECT_NE(speaker.prMixerErr(), 0);
    EXPECT_EQ(speaker.prSpeakerMaxVolume(), 0);
}

}  // namespace
}  // namespace audio
