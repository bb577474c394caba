/*
 * Tests the cue script reader and the cue checker. Cue lines hold a start and end in milliseconds,
 * a voice, and the text with an optional reading, all separated by tabs. Comment lines starting
 * with # and blank lines are skipped. Errors name the line number and the problem.
 */
#include "CueScript.h"

#include <gtest/gtest.h>

#include <sstream>

using speech::checkCues;
using speech::Cue;
using speech::readCueScript;
using speech::Voice;

TEST(CueScript, ReadsCuesSkippingCommentsAndBlankLines) {
    // A trailing carriage return must not stay in the second cue's text. That cue has no reading,
    // so its input is the text itself.
    std::istringstream in("# kalvo\n65\t412\tfemale\t加\tjia1\n\n20525\t20818\tmale\t加\r\n");
    const auto script = readCueScript(in);
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.cues.size(), 2u);
    EXPECT_EQ(script.cues[0].startMs, 65);
    EXPECT_EQ(script.cues[0].endMs, 412);
    EXPECT_EQ(script.cues[0].voice, Voice::female);
    EXPECT_EQ(script.cues[0].phrase.input(), "jia1");
    EXPECT_EQ(script.cues[1].voice, Voice::male);
    EXPECT_EQ(script.cues[1].phrase.input(), "加");
}

struct BadLine {
    const char* text;
    const char* message;
};

class CueScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(CueScriptErrors, NameTheLineAndTheProblem) {
    std::istringstream in(std::string("10\t20\tfemale\t一\n") + GetParam().text + "\n");
    const auto script = readCueScript(in);
    EXPECT_NE(script.error.find("line 2: "), std::string::npos) << script.error;
    EXPECT_NE(script.error.find(GetParam().message), std::string::npos) << script.error;
}

// Three or six fields fail as a field count. A word, a fraction or an empty start fails as
// milliseconds, and an unknown voice name fails on the voice.
INSTANTIATE_TEST_SUITE_P(Lines, CueScriptErrors,
                         testing::Values(BadLine{"10\t20\tfemale", "separated by tabs"},
                                         BadLine{"10\t20\tfemale\ta\tb\tc", "separated by tabs"},
                                         BadLine{"ten\t20\tfemale\t一", "whole milliseconds"},
                                         BadLine{"10\t20.5\tfemale\t一", "whole milliseconds"},
                                         BadLine{"\t20\tfemale\t一", "whole milliseconds"},
                                         BadLine{"10\t20\tgirl\t一", "female or male"}));

TEST(CheckCues, AcceptsSeparateSpansInsideTheRecording) {
    // The cues are out of order, one ends exactly where the next begins, and the last ends exactly
    // at the recording's length; all three are accepted.
    const std::vector<Cue> cues{{500, 900, Voice::male, {"二", ""}}, {0, 500, Voice::female, {"一", ""}}};
    EXPECT_EQ(checkCues(cues, 900), "");
}

struct BadCues {
    std::vector<Cue> cues;
    const char* message;
};

class CheckCuesErrors : public testing::TestWithParam<BadCues> {};

TEST_P(CheckCuesErrors, SayWhatIsWrong) {
    const std::string error = checkCues(GetParam().cues, 1000);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The cases cover a zero-length span, a negative start, an end 1 ms past 1000, a text of only a
// space, and spans overlapping by 1 ms.
INSTANTIATE_TEST_SUITE_P(
    Cues, CheckCuesErrors,
    testing::Values(BadCues{{{300, 300, Voice::female, {"一", ""}}}, "empty or negative"},
                    BadCues{{{-5, 300, Voice::female, {"一", ""}}}, "empty or negative"},
                    BadCues{{{300, 1001, Voice::female, {"一", ""}}}, "ends after"},
                    BadCues{{{300, 400, Voice::female, {" ", ""}}}, "nothing to say"},
                    BadCues{{{0, 400, Voice::female, {"一", ""}}, {399, 600, Voice::male, {"二", ""}}}, "overlaps"}));
