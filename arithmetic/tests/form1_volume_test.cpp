/*
 * Drives a kalvo::Form1 through the KalvoWindow fixture against an in-memory mixer and checks the
 * volume slider and the reading switch. start() loads the form, and the mixer records what it was
 * asked to write. The tests cover four cases: the slider's first position, the volume each
 * position writes, muting and unmuting, and a mixer with no volume range or no device.
 */
#include "KalvoFixture.h"

using audio::MIXERCONTROL_CONTROLTYPE_MUTE;
using audio::MIXERCONTROL_CONTROLTYPE_VOLUME;
using audio::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;

namespace {

std::int32_t speakerVolume(const audio::MemoryMixer& mixer) {
    return *mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME);
}
std::int32_t speakerMute(const audio::MemoryMixer& mixer) {
    return *mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE);
}

}  // namespace

TEST_F(KalvoWindow, SliderStartsAtTheMixerLevelWithoutWritingIt) {
    start();
    // The slider shows the mixer's level as a share of 100, and loading only reads that level, so
    // the write log stays empty.
    EXPECT_EQ(form->cpvSlider1->value(), 50);  // 32768 of 65535
    EXPECT_TRUE(mixer.writes().empty());
    EXPECT_EQ(form->volmin(), 32767);
}

TEST_F(KalvoWindow, SliderWritesItsShareOfTheEvenSpeakerRange) {
    start();
    // The pairs fit position × 65534 / 100, truncated: 33 gives 21626.22, written as 21626, and 1
    // gives 655.
    const std::pair<int, std::int32_t> positions[] = {{100, 65534}, {50, 32767}, {0, 0}, {1, 655}, {33, 21626}};
    for (const auto& [position, volume] : positions) {
        form->cpvSlider1->setValue(position);
        EXPECT_EQ(speakerVolume(mixer), volume) << position;
    }
}

TEST_F(KalvoWindow, ReadingSwitchMutesAndUnmutesTheSystem) {
    start();
    form->dcButton7->click();
    EXPECT_FALSE(form->canspeak);
    EXPECT_EQ(speakerMute(mixer), 1);
    EXPECT_FALSE(form->dcButton8->isHidden());
    EXPECT_TRUE(form->dcButton2->hasFocus());
    form->dcButton8->click();
    EXPECT_TRUE(form->canspeak);
    EXPECT_EQ(speakerMute(mixer), 0);
    EXPECT_FALSE(form->dcButton7->isHidden());
    EXPECT_TRUE(form->dcButton8->isHidden());
}

TEST_F(KalvoWindow, MutedSystemShowsTheOffSwitchWithReadingStillOn) {
    // Muting before start() shows that the form takes the switch state from the mixer at load,
    // while reading stays on.
    mixer.setValue(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE, 1);
    start();
    EXPECT_TRUE(form->canspeak);
    EXPECT_FALSE(form->dcButton8->isHidden());
    EXPECT_TRUE(form->dcButton7->isHidden());
    form->dcButton8->click();
    EXPECT_EQ(speakerMute(mixer), 0);
    EXPECT_TRUE(form->canspeak);
}

TEST_F(KalvoWindow, MixerWithoutRangeOrDeviceLeavesTheSliderHarmless) {
    // A range of 0 to 0 puts the slider at 0 and volmin at 0.
    mixer.setRange(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 0, 0);
    start();
    EXPECT_EQ(form->cpvSlider1->value(), 0);
    EXPECT_EQ(form->volmin(), 0);

    audio::MemoryMixer broken;
    // This mixer reports 2 when opened, yet Form_Load runs, and the slider and the switch still
    // change only the form.
    broken.setOpenResult(2);
    form = std::make_unique<kalvo::Form1>(shell, rnd, mmc1, broken, waveIn);
    form->Form_Load();
    EXPECT_EQ(form->volmin(), 0);
    form->cpvSlider1->setValue(80);
    form->dcButton7->click();
    EXPECT_FALSE(form->canspeak);
}
