/*
 * Tests the reading-aloud routines openvoice, playclip, speakword and markword against a fake
 * shell whose clock moves only by waits, and a recording engine that logs every command and every
 * play with its start time. Plays are checked as from–to spans, and waits as 90 % of a clip's
 * length, rounded half to even and capped at 54,000 ms. Highlights are checked through the
 * selections FakeText logs. Hooks run at each pump of the shell let a test change the reading
 * state in the middle of a speech.
 */
#include "FakeShell.h"
#include "MciControl.h"
#include "RecordingEngine.h"
#include "Speaking.h"

#include <gtest/gtest.h>

using namespace vorda;

namespace {

// The lesson text as a plain string; every selection is logged.
class FakeText : public MarkableText {
public:
    explicit FakeText(QString text) : text_(std::move(text)) {}
    QString text() const override { return text_; }
    // Each entry is the selected text, "@" and its start, so "我@2" is 我 at index 2 of the lesson
    // text, just after the leading \r\n.
    void select(int start, int length) override { selections.push_back(text_.mid(start, length) + u"@"_qs + QString::number(start)); }
    void takeFocus() override { ++focused; }

    std::vector<QString> selections;
    int focused = 0;

private:
    QString text_;
};

struct Speaking : ::testing::Test {
    ui::FakeShell shell;
    // The engine reads the shell's clock, so each play's start time is the virtual milliseconds
    // waited before it.
    audio::RecordingEngine engine{[this] { return shell.now(); }};
    audio::MciControl mmc{engine};
    Voice voice{mmc, shell};
    ReadingState state;
    FakeText text{u"\r\n我 家 在 山 \r\n\r\n小 小 的 船 \r\n"_qs};
    // Each entry is a character, its clip's start and end in milliseconds, then its reading.
    ClipList wordlist = {{u"我"_qs, 910, 1400, u"wǒ"_qs}, {u"家"_qs, 2000, 2600, u"jiā"_qs}};

    std::vector<std::pair<int, int>> plays() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& p : engine.plays()) out.emplace_back(p.from, p.to);
        return out;
    }
    std::vector<long long> playTimes() const {
        std::vector<long long> out;
        for (const auto& p : engine.plays()) out.push_back(p.at);
        return out;
    }
    // Sets speaking before the call; the tests check that speakword leaves it cleared.
    void speak(const QString& ss) {
        state.speaking = true;
        speakword(state, voice, text, wordlist, ss);
    }
};

}  // namespace

TEST_F(Speaking, OpenvoiceClosesThenOpensTheRecording) {
    openvoice(mmc, u"/opt/vorda/voice/voice.voc"_qs);
    ASSERT_EQ(engine.calls().size(), 2u);
    EXPECT_EQ(engine.calls()[0].command, "close");
    EXPECT_EQ(engine.calls()[1].command, "open");
    EXPECT_EQ(engine.calls()[1].path, "/opt/vorda/voice/voice.voc");
    EXPECT_EQ(mmc.DeviceType(), "waveaudio");
}

TEST_F(Speaking, PlayclipWaitsNineTenthsBetweenTwoPumps) {
    // The third argument sets the wait: 0.9 × 1005 = 904.5, while the played span is 100 to 1105.
    playclip(voice, 100, 1105, 1005);
    EXPECT_EQ(plays(), (std::vector<std::pair<int, int>>{{100, 1105}}));
    EXPECT_EQ(shell.waits(), std::vector<int>{904});  // 904.5 to the even neighbour
    EXPECT_EQ(shell.pumps(), 2);
    // A negative length gives a wait of 0, not a negative one.
    playclip(voice, 10, 5, -5);
    EXPECT_EQ(shell.waits().back(), 0);
}

TEST_F(Speaking, NoWaitOutlastsTheLongestSpanPlayed) {
    playclip(voice, 0, 2'000'000'000, 2'000'000'000);
    EXPECT_EQ(shell.waits(), std::vector<int>{54'000});  // 0.9 × 60 s
    playclip(voice, 0, 60'000, 60'000);
    EXPECT_EQ(shell.waits().back(), 54'000);
    // Just under the cap the wait is still 0.9 of the length: 0.9 × 59,990 = 53,991.
    playclip(voice, 0, 59'990, 59'990);
    EXPECT_EQ(shell.waits().back(), 53'991);
}

TEST_F(Speaking, ASpanOfWeeksInALessonHoldsTheRowForLessThanAMinute) {
    state.readword = 1;
    state.readlist = {{u"我"_qs, 0, 2'000'000'000, {}}, {u"家"_qs, 300370, 300720, {}}};
    speak(u"\n我 家"_qs);
    // The second clip starts at 54,000 ms, the capped wait after a span of 2,000,000,000 ms.
    EXPECT_EQ(playTimes(), (std::vector<long long>{0, 54'000}));
    EXPECT_FALSE(state.speaking);
}

TEST_F(Speaking, RowModePlaysEachSpanInOrderAndMovesTheHighlight) {
    state.readword = 1;
    state.readlist = {{u"我"_qs, 300000, 300350, {}}, {u"家"_qs, 300370, 300720, {}},
                      {u"在"_qs, 300740, 301090, {}}, {u"山"_qs, 301110, 301460, {}}};
    speak(u"\n我 家 在 山"_qs);
    EXPECT_EQ(plays(), (std::vector<std::pair<int, int>>{{300000, 300350}, {300370, 300720}, {300740, 301090},
                                                          {301110, 301460}}));
    // Each clip is cut by the next after 315 ms (90 % of 350); the last plays on.
    EXPECT_EQ(playTimes(), (std::vector<long long>{0, 315, 630, 945}));
    EXPECT_EQ(shell.waits(), (std::vector<int>{315, 315, 315, 315}));
    // First the whole row is selected from index 1, then each character in turn; markpos ends at
    // 9, one past 山 at index 8.
    EXPECT_EQ(text.selections, (std::vector<QString>{u"\n我 家 在 山@1"_qs, u"我@2"_qs, u"家@4"_qs, u"在@6"_qs, u"山@8"_qs}));
    EXPECT_EQ(state.markpos, 9);
    EXPECT_FALSE(state.speaking);
    EXPECT_FALSE(state.stopspeak);
}

TEST_F(Speaking, ARepeatedCharacterPlaysItsNextEntry) {
    state.readword = 1;
    state.readlist = {{u"小"_qs, 100, 200, {}}, {u"小"_qs, 300, 400, {}}, {u"的"_qs, 500, 600, {}},
                      {u"船"_qs, 700, 800, {}}};
    speak(u"\n小 小 的 船"_qs);
    EXPECT_EQ(plays(), (std::vector<std::pair<int, int>>{{100, 200}, {300, 400}, {500, 600}, {700, 800}}));
    // The second 小 plays the second 小 entry, 300 to 400, and the highlight moves on from index 14
    // to 16.
    EXPECT_EQ(text.selections[1], u"小@14"_qs);
    EXPECT_EQ(text.selections[2], u"小@16"_qs);
}

TEST_F(Speaking, ALoneDigitOrColonSaysNothing) {
    for (const QString& pick : {u"3"_qs, u"："_qs, u";"_qs}) {
        state.readword = 2;
        state.stopspeak = false;
        // In character mode (readword 2) a digit, full-width colon or semicolon plays nothing, and
        // both flags end cleared.
        speak(pick);
        EXPECT_TRUE(engine.plays().empty()) << pick.toStdString();
        EXPECT_FALSE(state.speaking);
        EXPECT_FALSE(state.stopspeak);
    }
}

TEST_F(Speaking, CharacterModePlaysTheWordlistClipWithItsLeadIn) {
    state.readword = 2;
    speak(u"\n家"_qs);
    EXPECT_EQ(plays(), (std::vector<std::pair<int, int>>{{2000, 2600}}));
    // The 600 ms clip from 2000 to 2600 gives a wait of 0.9 × 600 = 540 ms, which is also the
    // clock at the end.
    EXPECT_EQ(shell.waits(), std::vector<int>{540});
    EXPECT_EQ(shell.now(), 540);
    EXPECT_EQ(shell.pumps(), 4);
    EXPECT_TRUE(text.selections.empty()) << "character mode keeps the highlight where the pointer put it";
    EXPECT_FALSE(state.speaking);
}

TEST_F(Speaking, AStopRequestEndsTheSpeechBeforeTheNextCharacter) {
    state.readword = 1;
    state.readlist = {{u"我"_qs, 10, 20, {}}, {u"家"_qs, 30, 40, {}}, {u"在"_qs, 50, 60, {}}};
    // The stop request is raised at the first pump, during the first clip's wait.
    shell.atPump([this] { state.stopspeak = true; });
    speak(u"\n我 家 在"_qs);
    EXPECT_EQ(plays(), (std::vector<std::pair<int, int>>{{10, 20}}));
    EXPECT_FALSE(state.speaking);
    EXPECT_FALSE(state.stopspeak);
}

TEST_F(Speaking, ReadAloudOffPassesOverTheRestSilently) {
    state.readword = 1;
    state.readlist = {{u"小"_qs, 10, 20, {}}, {u"小"_qs, 30, 40, {}}, {u"的"_qs, 50, 60, {}}, {u"小"_qs, 70, 80, {}}};
    shell.atPump([this] { state.canread = false; });
    speak(u"\n小 小 的"_qs);
    EXPECT_EQ(plays(), (std::vector<std::pair<int, int>>{{10, 20}}));
    EXPECT_FALSE(state.speaking);
    EXPECT_FALSE(state.stopspeak);
    // The clock stops at 9, the wait for the first 10 ms clip; no wait follows once canread is
    // off.
    EXPECT_EQ(shell.now(), 9);
}

TEST_F(Speaking, AListReplacedInsideTheSpeechIsReadSafely) {
    state.readword = 0;
    state.readlist = {{u"我"_qs, 10, 20, {}}, {u"家"_qs, 30, 40, {}}, {u"在"_qs, 50, 60, {}}};
    // The first pump swaps in a one-entry list whose character is not in the row; only the first
    // clip plays, and speaking still ends.
    shell.atPump([this] { state.readlist = {{u"山"_qs, 1, 2, {}}}; });
    speak(u"我 家 在"_qs);
    EXPECT_EQ(plays(), (std::vector<std::pair<int, int>>{{10, 20}}));
    EXPECT_FALSE(state.speaking);
}

TEST_F(Speaking, MarkwordFindsTheWordAtOrAfterAPosition) {
    // The search from position 10 finds 小 at 14 and sets markpos one past it; a search from 20 for
    // 我 finds nothing and changes neither markpos nor the selections.
    markword(state, 10, text, u"小"_qs);
    EXPECT_EQ(state.markpos, 15);
    EXPECT_EQ(text.selections.back(), u"小@14"_qs);
    EXPECT_EQ(text.focused, 1);
    markword(state, 20, text, u"我"_qs);
    EXPECT_EQ(state.markpos, 15);
    EXPECT_EQ(text.selections.size(), 1u);
}
