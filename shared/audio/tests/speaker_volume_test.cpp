/*
 * Tests SpeakerVolume against an in-memory mixer and wave input whose speakers have a volume
 * control and a mute switch. openLevel reads the current level and mute state, and openRange must
 * follow before slider positions are turned into writes. Destroying the object puts the mute
 * switch back to the value it found, but only if the program switched it.
 */
#include "MemoryMixer.h"
#include "MemoryWaveInput.h"
#include "SpeakerVolume.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace audio {
namespace {

// Speakers with a volume control 0..65535 at 32768 and a mute switch that is off.
class SpeakerVolumeTest : public ::testing::Test {
protected:
    SpeakerVolumeTest() {
        mixer.addControl(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 0, 65535, 32768);
        mixer.addControl(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE, 0, 1, 0);
    }
    // Dereferenced unchecked because the fixture's constructor always adds the speakers volume
    // control.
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
    // 32768 of a maximum of 65535 is just over half, so the slider reads 50.
    EXPECT_EQ(volume.sliderPosition(), 50);
    EXPECT_FALSE(volume.muted());
    // Before openRange there is no range to scale against, so this position writes nothing and
    // volmin keeps its 0.
    volume.setPosition(100);
    EXPECT_TRUE(mixer.writes().empty());
    EXPECT_EQ(volume.volmin(), 0);
}

TEST_F(SpeakerVolumeTest, TheRangeGivesVolminAndPositionsTheirShareOfIt) {
    volume.openLevel();
    volume.openRange();
    // volmin is half the 65535 maximum rounded down.
    EXPECT_EQ(volume.volmin(), 32767);
    // Each expected level is the position's share of 65534, twice volmin, rounded down: 33 × 65534
    // / 100 = 21626.22 gives 21626.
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

TEST_F(SpeakerVolumeTest, TheMuteSwitchFoundIsPutBackWhenTheVolumeGoes) {
    struct Case {
        const char* what;
        std::int32_t found;
        std::vector<bool> switched;
    };
    // Whatever the sequence of switching, the switch must end at the value found: found 1 then
    // false, true, true, false still ends at 1.
    const Case cases[] = {
        {"muted by the program", 0, {true}},
        {"muted and unmuted again", 0, {true, false}},
        {"unmuted by the program", 1, {false}},
        {"unmuted and muted again", 1, {false, true, true, false}},
    };
    for (const Case& c : cases) {
        // The mixer is shared across cases, so the found value is set afresh before each object is
        // made.
        mixer.setValue(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE, c.found);
        auto owned = std::make_unique<SpeakerVolume>(mixer, waveIn);
        owned->openLevel();
        for (bool muted : c.switched) owned->setMuted(muted);
        // reset runs the destructor here, which is where the restoring write happens.
        owned.reset();
        EXPECT_EQ(*mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE), c.found)
            << c.what;
    }
}

TEST_F(SpeakerVolumeTest, AMuteSwitchTheProgramNeverTouchedIsLeftAsItIs) {
    auto owned = std::make_unique<SpeakerVolume>(mixer, waveIn);
    owned->openLevel();
    // Someone mutes the speakers elsewhere while the program runs.
    mixer.setValue(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE, 1);
    // Counting writes first shows the destructor writes nothing when setMuted was never called, so
    // the mute set elsewhere survives.
    const auto writes = mixer.writes().size();
    owned.reset();
    EXPECT_EQ(mixer.writes().size(), writes);
    EXPECT_EQ(*mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE), 1);
}

TEST_F(SpeakerVolumeTest, AMixerThatDoesNotOpenLeavesVolminAtZero) {
    // A non-zero open result makes the mixer fail to open; volmin, slider position and mute then
    // keep their zero defaults.
    mixer.setOpenResult(2);
    volume.openLevel();
    volume.openRange();
    EXPECT_EQ(volume.volmin(), 0);
    EXPECT_EQ(volume.sliderPosition(), 0);
    EXPECT_FALSE(volume.muted());
}

}  // namespace
}  // namespace audio
