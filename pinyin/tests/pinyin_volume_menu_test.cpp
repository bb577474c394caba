/*
 * Checks the volume menu of the Pimbra window against the in-memory mixer: which speaker level
 * each item writes, that one item carries the check mark, which item the stored level marks at the
 * next start, and what happens when the mixer has no speaker line or does not open.
 */
#include "pimbra_fixture.h"

#include <QMenu>

using pinyin::testing::PimbraFixture;

namespace {

using PimbraVolumeMenu = PimbraFixture;

// The twelve checkable volume items in menu order; checkedItems reports the marked ones in this
// order.
const QStringList kVolumeItems{"nmute", "n0",  "n10", "n20", "n30", "n40", "n50",
                               "n60",   "n70", "n80", "n90", "n100"};

QStringList checkedItems(pinyin::Form1& form) {
    QStringList checked;
    for (const QString& control : kVolumeItems)
        if (form.findChild<QAction*>(control)->isChecked()) checked << control;
    return checked;
}

// Each round starts a new window, picks a level, then restarts to see which item the stored value
// marks; that need not be the one chosen, since 32767 comes back as n40, 64879 as n90 and 6553 as
// n0.
TEST_F(PimbraVolumeMenu, ChosenLevelIsWrittenAndReadBackOnTheNextStart) {
    struct Case {
        const char* chosen;
        std::int32_t written;
        const char* afterRestart;
    };
    // A speaker range of 0 … 65535 gives volmin 32767.
    const Case cases[] = {
        {"n50", 32767, "n40"}, {"n100", 64879, "n90"}, {"n20", 13107, "n20"},
        {"n0", 0, "n0"},       {"n40", 26214, "n40"},  {"n10", 6553, "n0"},
    };
    for (const Case& c : cases) {
        pinyin::Form1& form = start();
        EXPECT_EQ(form.volmin(), 32767);
        item(QString::fromLatin1(c.chosen))->trigger();
        EXPECT_EQ(speakerValue(), c.written) << c.chosen;
        EXPECT_EQ(checkedItems(form), QStringList{QString::fromLatin1(c.chosen)});
        EXPECT_EQ(checkedItems(start()), QStringList{QString::fromLatin1(c.afterRestart)}) << c.chosen;
    }
}

// volmin is half the maximum with integer division, so maxima 150 and 151 both give 75 and both
// write 148 for n100.
TEST_F(PimbraVolumeMenu, HundredPerCentRoundsItsHalfToEven) {
    for (auto [maximum, written] : {std::pair{50, 50}, std::pair{150, 148}, std::pair{151, 148}}) {
        mixer.setRange(audio::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, audio::MIXERCONTROL_CONTROLTYPE_VOLUME, 0, maximum);
        pinyin::Form1& form = start();
        EXPECT_EQ(form.volmin(), maximum / 2);
        item(QStringLiteral("n100"))->trigger();
        EXPECT_EQ(speakerValue(), written) << "maximum " << maximum;
    }
}

// Muting leaves the volume control alone; choosing n30 afterwards clears the mute and writes
// 19660, where 65535 × 0.3 is 19660.5.
TEST_F(PimbraVolumeMenu, MuteKeepsTheLevelAndALevelUnmutesAndMovesTheMark) {
    pinyin::Form1& form = start();
    item(QStringLiteral("n60"))->trigger();
    const std::int32_t level = speakerValue();
    item(QStringLiteral("nmute"))->trigger();
    EXPECT_TRUE(muteSwitch());
    EXPECT_EQ(speakerValue(), level);
    EXPECT_EQ(checkedItems(form), QStringList{"nmute"});

    item(QStringLiteral("n30"))->trigger();
    EXPECT_FALSE(muteSwitch());
    EXPECT_EQ(speakerValue(), 19660);
    EXPECT_EQ(checkedItems(form), QStringList{"n30"});
}

TEST_F(PimbraVolumeMenu, MutedStartChecksOnlyMute) {
    mixer.setValue(audio::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, audio::MIXERCONTROL_CONTROLTYPE_MUTE, 1);
    mixer.setValue(audio::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, audio::MIXERCONTROL_CONTROLTYPE_VOLUME, 32767);
    EXPECT_EQ(checkedItems(start()), QStringList{"nmute"});
}

// Each item is triggered twice, so a second trigger of the marked item must not clear its mark.
TEST_F(PimbraVolumeMenu, EveryVolumeActionLeavesExactlyOneMark) {
    pinyin::Form1& form = start();
    for (int round = 0; round < 2; ++round)  // the second round clicks items that already carry the mark
        for (const QString& control : kVolumeItems) {
            item(control)->trigger();
            item(control)->trigger();
            EXPECT_EQ(checkedItems(form), QStringList{control});
        }
}

// Built by hand without the fixture's speakers; the mark still moves although no write reaches the
// mixer.
TEST(PimbraVolumeWithoutMixer, NoSpeakerControlChecksNothingAndWritesNothing) {
    ui::FakeShell shell;
    audio::MemoryMixer mixer;  // no lines at all: VolumeMax is 0
    audio::MemoryWaveInput waveIn;
    pinyin::RecordingMovieControl movie;
    pinyin::Form1 form(shell, movie, mixer, waveIn);
    EXPECT_TRUE(checkedItems(form).isEmpty());
    EXPECT_EQ(form.volmin(), 0);
    form.findChild<QAction*>(QStringLiteral("n70"))->trigger();
    EXPECT_EQ(checkedItems(form), QStringList{"n70"});
    EXPECT_TRUE(mixer.writes().empty());
}

TEST_F(PimbraVolumeMenu, MixerThatDoesNotOpenLeavesVolminZero) {
    // The open call reports 11 here; the speakers keep the 65535 that SetUp gave them.
    mixer.setOpenResult(11);
    pinyin::Form1& form = start();
    EXPECT_EQ(form.volmin(), 0);
    item(QStringLiteral("n90"))->trigger();
    EXPECT_EQ(checkedItems(form), QStringList{"n90"});
    EXPECT_EQ(speakerValue(), 65535) << "nothing reaches a mixer that did not open";
}

}  // namespace
