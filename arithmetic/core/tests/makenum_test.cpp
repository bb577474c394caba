/*
 * Tests the number helpers on their own: ScriptedRnd fixes the single draw that randnum takes, and
 * ClockRnd gives real draws for the spread check.
 */
#include "Rnd.h"
#include "makenum.h"

#include <gtest/gtest.h>

using namespace kalvo;

TEST(normanswer, ComparedFormOfTypedAnswers) {
    const std::pair<const char*, const char*> cases[] = {
        {"7", "7"},      {"7.0", "7"},   {"7.", "7"},      {"7.000", "7"}, {"07", "07"},   {"-0", "0"},
        {"0.0", "0"},    {"00", "0"},    {"12.00", "12"},  {"12.", "12"},  {".50", "0.5"}, {"012", "012"},
        {"-3.0", "-3"},  {"7.5", "7.5"}, {"-3", "-3"},     {"7.50", "7.5"},
    };
    // Leading zeros survive, so "07" and "012" stay unequal to "7" and "12"; zero in any form
    // becomes "0".
    for (const auto& [typed, compared] : cases) EXPECT_EQ(normanswer(typed), QString(compared)) << typed;
}

TEST(rightanswer, ExpectedAnswersAsText) {
    struct Case {
        const char *a, *b, *sign, *expected;
    };
    const Case cases[] = {
        {"3", "4", "+", "7"},    {"3", "7", "-", "-4"},        {"0", "0", "*", "0"},
        {"0", "0", "+", "0"},    {"9999", "9999", "*", "99980001"}, {"0", "9999", "-", "-9999"},
        {"5", "5", "-", "0"},    {"100", "100", "+", "200"},
    };
    for (const Case& c : cases) EXPECT_EQ(rightanswer(c.a, c.b, c.sign), QString(c.expected)) << c.a << c.sign << c.b;
}

// An answer counts as right exactly when its normanswer form matches rightanswer, which is the
// comparison dcButton1_Click makes.
TEST(rightanswer, RightIffTextsMatchCharacterByCharacter) {
    const QString expected = rightanswer("3", "4", "+");
    for (const char* right : {"7", "7.0", "7.", "7.000"}) EXPECT_EQ(normanswer(right), expected) << right;
    for (const char* wrong : {"07", "7.5", "70"}) EXPECT_NE(normanswer(wrong), expected) << wrong;
    EXPECT_EQ(normanswer("-3"), rightanswer("2", "5", "-"));
}

TEST(numerictext, AcceptsSignedDecimalsOnly) {
    // A '-' counts only at the start and a single '.' may stand anywhere, but a digit is required:
    // "-.5" passes while "-." fails.
    for (const char* yes : {"7", "-7", "7.", ".5", "-0", "0.0", "99980001", "-.5"}) EXPECT_TRUE(numerictext(yes)) << yes;
    for (const char* no : {"", "-", ".", "-.", "1-2", "1.2.3", "+7", "7a", " 7", "--1"})
        EXPECT_FALSE(numerictext(no)) << no;
}

TEST(numbertext, WholeNumbersWithoutLeadingZeros) {
    EXPECT_EQ(numbertext(0), "0");
    EXPECT_EQ(numbertext(-0.0), "0");
    EXPECT_EQ(numbertext(105), "105");
    EXPECT_EQ(numbertext(-9999), "-9999");
    EXPECT_EQ(numbertext(99980001), "99980001");
}

TEST(textvalue, ReadsTheDecimalPointWhateverTheLocale) {
    EXPECT_DOUBLE_EQ(textvalue("7."), 7);
    EXPECT_DOUBLE_EQ(textvalue(".5"), 0.5);
    EXPECT_DOUBLE_EQ(textvalue("-3.25"), -3.25);
    EXPECT_DOUBLE_EQ(textvalue("abc"), 0);
}

// Checks that both bounds are reached: for 0 to 5 the six values split [0, 1) into sixths, so
// 0.1666 still gives 0 while 0.1667 gives 1, and each call takes exactly one draw.
TEST(randnum, FloorOfTheScaledDrawCoversBothBounds) {
    struct Case {
        double r;
        const char *low, *high;
        int expected;
    };
    const Case cases[] = {
        {0.0, "0", "5", 0},     {0.999999, "0", "5", 5}, {0.5, "0", "5", 3},   {0.1666, "0", "5", 0},
        {0.1667, "0", "5", 1},  {0.0, "5", "5", 5},      {0.999999, "5", "5", 5}, {0.999999, "0", "9999", 9999},
        {0.0, "12", "9999", 12},
    };
    for (const Case& c : cases) {
        ui::ScriptedRnd rnd{c.r};
        EXPECT_EQ(randnum(c.low, c.high, rnd), c.expected) << c.r << " " << c.low << ".." << c.high;
        EXPECT_EQ(rnd.draws(), 1);
    }
}

TEST(randnum, EveryValueInRangeEquallyLikely) {
    ui::ClockRnd rnd;
    int counts[7] = {};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        const int n = randnum("0", "5", rnd);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 5);
        ++counts[n];
    }
    // Each of the six values is expected 10000 times out of 60000, within 1000 either way.
    for (int n = 0; n < 6; ++n) EXPECT_NEAR(counts[n], draws / 6, draws / 60) << n;
}
