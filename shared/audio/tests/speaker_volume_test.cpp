#include "MemoryMixer.h"
#include "MemoryWaveInput.h"
#include "SpeakerVolume.h"

#include <gtest/gtest.h>

namespace audio {
namespace {

// Speakers with a volume control 0..65535 at 32768 and a mute switch that is off.
class SpeakerVolumeTest : public ::testing::Test {
protected:
    SpeakerVolumeTest() {
        mixer.addControl(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 0, 65535, 32768);
        mixer.addControl(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE, 0, 1, 0);
    }
    std::int32_t speakers() const {
        return *mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME);
    }

    MemoryMixer mixer;
    MemoryWaveInput waveIn;
    SpeakerVolume volume{mixer, waveIn};
};

TEST_F(SpeakerVolumeTest, TheLevelIsReadWithoutWritingAndPositionsWaitForTheRange) {
    volume.openLevel();
    EXPECT_EQ(volume.level(), 32768);
    EXPECT_EQ(volume.maximum(), 65535);
    EXPECT_EQ(volume.sliderPosition(), 50);
    EXPECT_FALSE(volume.muted());
    volume.setPosition(100);
    EXPECT_TRUE(mixer.writes().empty());
    EXPECT_EQ(volume.volmin(), 0);
}

TEST_F(SpeakerVolumeTest, TheRangeGivesVolminAndPositionsTheirShareOfIt) {
    volume.openLevel();
    volume.openRange();
    EXPECT_EQ(volume.volmin(), 32767);
    const std::pair<std::int32_t, std::int32_t> positions[] = {{100, 65534}, {50, 32767}, {0, 0}, {33, 21626}};
    for (const auto& [position, level] : positions) {
        volume.setPosition(position);
        EXPECT_EQ(speakers(), level) << position;
    }
}

TEST_F(SpeakerVolumeTest, MutingWritesTheSpeakersSwitch) {
    volume.openLevel();
    volume.setMuted(true);
    EXPECT_TRUE(volume.muted());
    EXPECT_EQ(*mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE), 1);
    volume.setMuted(false);
    EXPECT_FALSE(volume.muted());
}

TEST_F(SpeakerVolumeTest, AMixerThatDoesNotOpenLeavesVolminAtZero) {
    mixer.setOpenResult(2);
    volume.openLevel();
    volume.openRange();
    EXPECT_EQ(volume.volmin(), 0);
    EXPECT_EQ(volume.sliderPosition(), 0);
    EXPECT_FALSE(volume.muted());
}

}  // namespace
}  // namespace audio
