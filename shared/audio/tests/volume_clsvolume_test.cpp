/*
 * Tests clsVolume, which reads control ranges only when meOpenMixer is called and keeps the last
 * level set in its own fields. Setting a level stores it, then writes it unchanged to the matching
 * control if one was found; a refused write or a missing control leaves the stored value without
 * any error. meOpenMixer returns 0 even when the mixer fails, leaving the failure code in
 * prMixerErr, and calling it again rereads the ranges.
 */
#include "MemoryMixer.h"
#include "clsVolume.h"

#include <gtest/gtest.h>

#include <vector>

namespace audio {
namespace {

// A mixer whose speakers have a volume control 0..65535 at 20000 and which has no microphone volume control.
class ClsVolumeTest : public ::testing::Test {
protected:
    ClsVolumeTest() {
        // The id is kept so expected writes can name the exact control written.
        speakerId = mixer.addControl(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 0, 65535,
                                     20000);
        // The microphone line has only a mute control, so every microphone volume lookup misses.
        mixer.addControl(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, MIXERCONTROL_CONTROLTYPE_MUTE, 0, 1, 0);
    }

    MemoryMixer mixer;
    std::uint32_t speakerId = 0;
};

TEST_F(ClsVolumeTest, AFreshObjectHasOpenedNothingAndReadsZero) {
    clsVolume volume(mixer);
    EXPECT_EQ(volume.prMixerErr(), 0);
    EXPECT_EQ(volume.prSpeakerMaxVolume(), 0);
    EXPECT_EQ(volume.prSpeakerVolume(), 0);
    // Construction alone never opens the mixer, so ranges and levels stay zero until meOpenMixer.
    EXPECT_EQ(mixer.openCalls(), 0);
}

TEST_F(ClsVolumeTest, OpeningReadsTheSpeakerRangeAndLeavesAMissingMicrophoneAtZero) {
    // A minimum of 3 tells the read minimum apart from the zero default.
    mixer.setRange(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 3, 65535);
    clsVolume volume(mixer);
    EXPECT_EQ(volume.meOpenMixer(), 0);
    EXPECT_EQ(volume.prMixerErr(), 0);
    EXPECT_EQ(volume.prSpeakerMaxVolume(), 65535);
    EXPECT_EQ(volume.prSpeakerMinVolume(), 3);
    EXPECT_EQ(volume.prMicMaxVolume(), 0);
    EXPECT_EQ(volume.prMicMinVolume(), 0);
}

TEST_F(ClsVolumeTest, SpeakerVolumeReadsBackTheLastValueSetNotTheDevice) {
    clsVolume volume(mixer);
    volume.meOpenMixer();
    volume.setprSpeakerVolume(12345);
    // Changing the device afterwards does not change the getter, which answers from the stored
    // value.
    mixer.setValue(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 500);
    EXPECT_EQ(volume.prSpeakerVolume(), 12345);
}

TEST_F(ClsVolumeTest, LevelsPassToTheMixerUnchanged) {
    // 70000 and -1 lie outside the 0..65535 range and still pass through with no clamping.
    const std::int32_t levels[] = {0, 32767, 65535, 70000, -1};
    clsVolume volume(mixer);
    volume.meOpenMixer();
    std::vector<MemoryMixer::Write> expected;
    for (const std::int32_t level : levels) {
        volume.setprSpeakerVolume(level);
        expected.push_back({speakerId, level});
        EXPECT_EQ(mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME), level);
    }
    EXPECT_EQ(mixer.writes(), expected);
}

TEST_F(ClsVolumeTest, ARefusedWriteIsSilentAndStillRemembered) {
    clsVolume volume(mixer);
    volume.meOpenMixer();
    // The refused write raises nothing: the device keeps 20000 while the getter reports 9000.
    mixer.setWritesRefused(true);
    volume.setprSpeakerVolume(9000);
    EXPECT_EQ(volume.prSpeakerVolume(), 9000);
    EXPECT_EQ(mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME), 20000);
}

TEST_F(ClsVolumeTest, AMissingMicrophoneControlIsNeverWritten) {
    clsVolume volume(mixer);
    volume.meOpenMixer();
    volume.setprMicVolume(400);
    EXPECT_EQ(volume.prMicVolume(), 400);
    EXPECT_TRUE(mixer.writes().empty());
}

TEST_F(ClsVolumeTest, MicrophoneVolumeUsesItsOwnControl) {
    const std::uint32_t micId =
        mixer.addControl(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, MIXERCONTROL_CONTROLTYPE_VOLUME, -10, 100, 50);
    clsVolume volume(mixer);
    volume.meOpenMixer();
    EXPECT_EQ(volume.prMicMinVolume(), -10);
    EXPECT_EQ(volume.prMicMaxVolume(), 100);
    volume.setprMicVolume(80);
    const std::vector<MemoryMixer::Write> expected = {{micId, 80}};
    EXPECT_EQ(mixer.writes(), expected);
    // Setting the microphone leaves the speaker's stored value at its initial 0.
    EXPECT_EQ(volume.prSpeakerVolume(), 0);
}

TEST_F(ClsVolumeTest, AMixerThatCannotOpenGivesItsCodeAndZeroRanges) {
    // The failure shows only through prMixerErr; with no controls found, a set value is stored but
    // never written.
    mixer.setOpenResult(-2);
    clsVolume volume(mixer);
    EXPECT_EQ(volume.meOpenMixer(), 0);
    EXPECT_EQ(volume.prMixerErr(), -2);
    EXPECT_EQ(volume.prSpeakerMaxVolume(), 0);
    volume.setprSpeakerVolume(100);
    EXPECT_EQ(volume.prSpeakerVolume(), 100);
    EXPECT_TRUE(mixer.writes().empty());
}

TEST_F(ClsVolumeTest, OpeningAgainTakesTheNewRange) {
    clsVolume volume(mixer);
    volume.meOpenMixer();
    mixer.setRange(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 0, 100);
    // Ranges are taken at open time, so the new range shows only after the second meOpenMixer.
    EXPECT_EQ(volume.prSpeakerMaxVolume(), 65535);
    volume.meOpenMixer();
    EXPECT_EQ(volume.prMixerErr(), 0);
    EXPECT_EQ(volume.prSpeakerMaxVolume(), 100);
}

}  // namespace
}  // namespace audio
