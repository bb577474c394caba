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

struct CommandResult {
    int status = -1;
    std::string output;
};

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

// Waits, up to five seconds, for the daemon and the ALSA plugin to agree on a change.
bool eventually(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 250; ++attempt) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

// The first channel's raw volume in `pactl get-sink-volume` / `get-source-volume` output; -1 when absent.
long firstChannelVolume(const std::string& pactlOutput) {
    const auto at = pactlOutput.find(": ", pactlOutput.find("front-left"));
    if (at == std::string::npos)
        return -1;
    return std::strtol(pactlOutput.c_str() + at + 2, nullptr, 10);
}

long secondChannelVolume(const std::string& pactlOutput) {
    const auto at = pactlOutput.find(": ", pactlOutput.find("front-right"));
    if (at == std::string::npos)
        return -1;
    return std::strtol(pactlOutput.c_str() + at + 2, nullptr, 10);
}

// One PulseAudio daemon with a null sink and source for the whole suite; ALSA's "default" reaches it.
class AlsaMixerOnPulse : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/mixer-pulse-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            startError = "could not make a temporary folder";
            return;
        }
        folder = pattern;
        const CommandResult started = run(std::string(PULSE_TEST_DAEMON) + " start " + folder);
        if (started.status != 0) {
            startError = "the PulseAudio test daemon did not start:\n" + started.output;
            return;
        }
        std::istringstream lines(started.output);
        for (std::string line; std::getline(lines, line);) {
            const auto equals = line.find('=');
            if (equals != std::string::npos)
                setenv(line.substr(0, equals).c_str(), line.substr(equals + 1).c_str(), 1);
        }
    }

    static void TearDownTestSuite() {
        if (folder.empty())
            return;
        run(std::string(PULSE_TEST_DAEMON) + " stop " + folder);
        std::filesystem::remove_all(folder);
    }

    void SetUp() override {
        if (!startError.empty())
            FAIL() << startError;
        ASSERT_EQ(run("pactl set-sink-volume test_sink 65536").status, 0);
        ASSERT_EQ(run("pactl set-sink-mute test_sink 0").status, 0);
    }

    static long sinkVolume() { return firstChannelVolume(run("pactl get-sink-volume test_sink").output); }
    static bool sinkMuted() { return run("pactl get-sink-mute test_sink").output.find("yes") != std::string::npos; }

    static inline std::string folder;
    static inline std::string startError;
};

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
