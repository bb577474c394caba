/*
 * Tests linking the volume slider and the reading switch to the system mixer, through the
 * MemoryMixer double. The speaker volume range, level and mute are set on the double before
 * start(), and the tests check the slider position and mute state the window reads from them. They
 * also check the writes the window sends back when the slider or the switch changes.
 */
#include "form1_fixture.h"

#include "MixerDevice.h"

using audio::MIXERCONTROL_CONTROLTYPE_MUTE;
using audio::MIXERCONTROL_CONTROLTYPE_VOLUME;
using audio::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;

TEST_F(VordaWindow, AnOddSpeakerMaximumKeepsTheTopOneBelowIt) {
    mixer.setRange(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 0, 65535);
    start();
    // Worked: 65535 / 2 = 32767 in integer division, which is the volume at slider position 50.
    EXPECT_EQ(form->volmin(), 32767);
    const std::uint32_t speakers = mixer.controlId(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME);
    // The pairs fit volume = position × 32767 / 50, truncated. So 1 gives 655 and 100 gives 65534,
    // one below the odd maximum.
    const std::pair<int, int> cases[] = {{50, 32767}, {100, 65534}, {0, 0}, {1, 655}};
    for (auto [position, volume] : cases) {
        // Moving to a different value first makes the second setValue a real change, so it writes
        // to the mixer.
        form->cpvSlider1->setValue(position == form->cpvSlider1->value() ? position + 1 : position);
        form->cpvSlider1->setValue(position);
        ASSERT_FALSE(mixer.writes().empty());
        EXPECT_EQ(mixer.writes().back(), (audio::MemoryMixer::Write{speakers, volume})) << position;
    }
}

TEST_F(VordaWindow, TheSliderStartsFromTheMasterLevel) {
    mixer.setRange(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 0, 8);
    mixer.setValue(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 3);
    start();
    // Worked: level 3 of 8 is 37.5 % of the range, shown as position 38.
    EXPECT_EQ(form->cpvSlider1->value(), 38);
    EXPECT_TRUE(mixer.writes().empty()) << "showing the level writes nothing back";
}

TEST_F(VordaWindow, AMutedSystemStartsWithReadingOff) {
    mixer.setValue(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE, 1);
    start();
    // A muted speaker line turns reading off at start-up, with the off caption and picture 7.
    EXPECT_FALSE(form->canread);
    EXPECT_EQ(button("readornot")->text(), QStringLiteral("不朗读"));
    EXPECT_EQ(form->buttonImage("readornot"), 7);
}

TEST_F(VordaWindow, TheSwitchMovesWithTheSystemMute) {
    start();
    chooseLesson(QStringLiteral("小小的船"));
    engine.clear();
    click("readornot");
    EXPECT_FALSE(form->canread);
    EXPECT_EQ(button("readornot")->text(), QStringLiteral("不朗读"));
    EXPECT_EQ(form->buttonImage("readornot"), 7);
    EXPECT_EQ(mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE), 1);
    // Turning reading off mutes the speakers and sends exactly one stop to the player.
    EXPECT_EQ(commands(), std::vector<std::string>{"stop"});
    click("readornot");
    EXPECT_TRUE(form->canread);
    EXPECT_EQ(button("readornot")->text(), QStringLiteral("朗 读"));
    EXPECT_EQ(form->buttonImage("readornot"), 6);
    EXPECT_EQ(mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE), 0);
}

TEST_F(VordaWindow, ReadingOffDuringARowReadingSilencesTheRest) {
    start();
    chooseLesson(QStringLiteral("小小的船"));
    click("readline");
    engine.clear();
    // The press pumps once before its speech starts; the switch is pressed during the first clip.
    shell.atPump([this] { shell.atPump([this] { form->Toolbar1_ButtonClick(QStringLiteral("readornot")); }); });
    mouse(form->Text1->viewport(), QEvent::MouseButtonPress, pointOfUnit(unitOf(QStringLiteral("月"))), Qt::LeftButton);
    // Only the first clip of the row plays, and the speakers stay muted.
    ASSERT_EQ(engine.plays().size(), 1u);
    EXPECT_FALSE(form->speaking);
    EXPECT_EQ(mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE), 1);
}
