/*
 * Tests the reader that turns numbers and signs into voice clips. A Speech is built on a recording
 * audio engine whose clock is the scripted shell's virtual time. Each test calls readnumber,
 * readsign, saydigit, praise, saywrong, playclip1 or opensound/closesound. It then compares the
 * plays the engine logged, as from/to pairs, with clipSpan of the expected Clip sequence in the
 * same voice, and checks the waits the shell logged. The engine and shell logs build up across
 * calls, so tests clear them between cases.
 */
#include "ClipTable.h"
#include "FakeShell.h"
#include "MciControl.h"
#include "ReadIt.h"
#include "RecordingEngine.h"
#include "Rnd.h"
#include "readnum.h"

#include <gtest/gtest.h>

using namespace kalvo;

namespace {

// Members are built in declaration order and each one uses those before it: the engine reads the
// shell's clock, mmc1 wraps the engine, and speech takes mmc1, the shell and rnd. Reordering them
// would hand an unbuilt member to a constructor.
struct Reader : ::testing::Test {
    ui::FakeShell shell;
    ui::ScriptedRnd rnd;
    audio::RecordingEngine engine{[this] { return shell.now(); }};
    audio::MciControl mmc1{engine};
    Speech speech{mmc1, shell, rnd};

    // Reduces each logged play to its from/to pair, so it compares directly with spansOf.
    std::vector<std::pair<int, int>> spans() const {
        std::vector<std::pair<int, int>> result;
        for (const auto& play : engine.plays()) result.emplace_back(play.from, play.to);
        return result;
    }
    // girl picks which voice's span clipSpan returns, since the same Clip sits at different places
    // for the two voices.
    static std::vector<std::pair<int, int>> spansOf(const std::vector<Clip>& clips, bool girl) {
        std::vector<std::pair<int, int>> result;
        for (Clip clip : clips) result.emplace_back(clipSpan(clip, girl).start, clipSpan(clip, girl).end);
        return result;
    }
};

}  // namespace

// The table shows these rules: a run of inner zeros gives one digit0 (1005, 20030); trailing zeros
// give nothing (1500); 10 to 19 at the front start with ten and no digit1 (15); a ten further in
// keeps its digit1 (110); a trailing .0 is dropped (12.0).
TEST_F(Reader, NumbersPlayTheirWordsInBothVoices) {
    using enum Clip;
    const std::pair<const char*, std::vector<Clip>> table[] = {
        {"7", {digit7}},
        {"10", {ten}},
        {"15", {ten, digit5}},
        {"20", {digit2, ten}},
        {"105", {digit1, hundred, digit0, digit5}},
        {"110", {digit1, hundred, digit1, ten}},
        {"1005", {digit1, thousand, digit0, digit5}},
        {"1010", {digit1, thousand, digit0, digit1, ten}},
        {"1500", {digit1, thousand, digit5, hundred}},
        {"10005", {digit1, tenthousand, digit0, digit5}},
        {"10500", {digit1, tenthousand, digit0, digit5, hundred}},
        {"20030", {digit2, tenthousand, digit0, digit3, ten}},
        {"99999", {digit9, tenthousand, digit9, thousand, digit9, hundred, digit9, ten, digit9}},
        {"11", {ten, digit1}},
        {"111", {digit1, hundred, digit1, ten, digit1}},
        {"100", {digit1, hundred}},
        {"1000", {digit1, thousand}},
        {"10000", {digit1, tenthousand}},
        {"-5", {negative, digit5}},
        {"-1000", {negative, digit1, thousand}},
        {"12.0", {ten, digit2}},
    };
    // Both voices are run because the expected spans differ per voice even when the clips are the
    // same.
    for (bool girl : {true, false}) {
        for (const auto& [text, clips] : table) {
            // Clearing before each case makes spans() hold only this text's plays.
            engine.clear();
            EXPECT_TRUE(readnumber(speech, girl, text));
            EXPECT_EQ(spans(), spansOf(clips, girl)) << text << (girl ? " female" : " male");
        }
    }
}

// For female "15" the shell logs one wait per clip (403, then 365) and then a 300 pause after the
// number. The second clip starts at 403, exactly where the first wait ended, so virtual time ends
// at 1068.
TEST_F(Reader, EachClipIsWaitedOutExactlyThenThePause) {
    readnumber(speech, true, "15");
    EXPECT_EQ(shell.waits(), (std::vector<int>{403, 365, 300}));
    const auto plays = engine.plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].at, 0);
    EXPECT_EQ(plays[1].at, 403);
    EXPECT_EQ(shell.now(), 403 + 365 + 300);

    shell.clearLog();
    engine.clear();
    readnumber(speech, false, "15");
    EXPECT_EQ(spans(), (std::vector<std::pair<int, int>>{{29791, 30156}, {26300, 26751}}));
}

// Each spelling of zero reads as the single digit0 with no negative clip. Only its own 386 wait is
// logged, with no 300 pause after it.
TEST_F(Reader, ZeroIsOneWordWithoutThePause) {
    for (const char* zero : {"0", "-0", "0.0"}) {
        shell.clearLog();
        engine.clear();
        EXPECT_TRUE(readnumber(speech, true, zero));
        EXPECT_EQ(spans(), spansOf({Clip::digit0}, true)) << zero;
        EXPECT_EQ(shell.waits(), std::vector<int>{386}) << zero;
    }
}

// The first engine call is a stop, so a clip still playing is cut before the number begins.
TEST_F(Reader, StopsWhateverPlaysBeforeReading) {
    readnumber(speech, true, "7");
    ASSERT_FALSE(engine.calls().empty());
    EXPECT_EQ(engine.calls().front().command, "stop");
}

// There are four refusals but only three messages: the empty string is refused silently. Values
// too large and too small get different texts, and nothing is played for any of them.
TEST_F(Reader, NumbersBeyondReachAreRefusedWithAMessage) {
    EXPECT_FALSE(readnumber(speech, true, "100000"));
    EXPECT_FALSE(readnumber(speech, true, "250000"));
    EXPECT_FALSE(readnumber(speech, true, "-100000"));
    EXPECT_FALSE(readnumber(speech, true, ""));
    EXPECT_TRUE(engine.plays().empty());
    ASSERT_EQ(shell.messages().size(), 3u);
    EXPECT_EQ(shell.messages()[0].text, QStringLiteral("对不起，数字(100000)太大了，我年纪太小了，不会读！"));
    EXPECT_EQ(shell.messages()[0].title, QStringLiteral("错了"));
    EXPECT_EQ(shell.messages()[2].text, QStringLiteral("对不起，数字(-100000)太小了，我年纪太小了，不会读！"));
}

// Each of the four signs issues a stop and then plays its own clip. "/" through readsign, and '.'
// or '-' through saydigit, play nothing.
TEST_F(Reader, SignsAndDigits) {
    const std::pair<const char*, Clip> signs[] = {
        {"+", Clip::plus}, {"-", Clip::minus}, {"*", Clip::times}, {"=", Clip::equals}};
    for (const auto& [sign, clip] : signs) {
        engine.clear();
        readsign(speech, false, sign);
        EXPECT_EQ(spans(), spansOf({clip}, false)) << sign;
        EXPECT_EQ(engine.calls().front().command, "stop");
    }
    engine.clear();
    readsign(speech, true, "/");
    saydigit(speech, true, QLatin1Char('.'));
    saydigit(speech, true, QLatin1Char('-'));
    EXPECT_TRUE(engine.plays().empty());
}

TEST_F(Reader, PraiseDrawsOneOfFiveWithoutStopping) {
    const std::pair<double, Clip> draws[] = {
        {0.0, Clip::praise1}, {0.25, Clip::praise2}, {0.5, Clip::praise3}, {0.7, Clip::praise4}, {0.99, Clip::praise5}};
    for (const auto& [r, clip] : draws) {
        engine.clear();
        rnd.push(r);
        praise(speech, true);
        EXPECT_EQ(spans(), spansOf({clip}, true)) << r;
        EXPECT_EQ(engine.calls().size(), 1u);
    }
}

// playclip1 makes one call and saywrong makes two, a stop and then the play. The third call is the
// female wrong clip from 18669 to 20400.
TEST_F(Reader, WrongPhraseCutsTheClipThatPlays) {
    playclip1(speech, true, Clip::praise1);
    saywrong(speech, true);
    const auto& calls = engine.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].command, "stop");
    EXPECT_EQ(calls[2].from, 18669);
    EXPECT_EQ(calls[2].to, 20400);
}

// opensound opens sound.voc inside the shell's program folder and leaves the device type as
// waveaudio. closesound issues the single close.
TEST_F(Reader, OpensAndClosesTheVoiceFileOfTheProgramFolder) {
    shell.setProgramFolder("/opt/kalvo");
    opensound(speech);
    closesound(speech);
    ASSERT_EQ(engine.calls().size(), 2u);
    EXPECT_EQ(engine.calls()[0].command, "open");
    EXPECT_EQ(engine.calls()[0].path, "/opt/kalvo/sound.voc");
    EXPECT_EQ(mmc1.DeviceType(), "waveaudio");
    EXPECT_EQ(engine.calls()[1].command, "close");
}
