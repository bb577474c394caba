// vorda's review: which characters are due, and the order a review asks them in.
#include "QStringPrinter.h"
#include "ReviewSchedule.h"

#include <gtest/gtest.h>
#include <QStringList>

using namespace progress;

namespace {

constexpr TimeMs day = 86'400'000;
constexpr TimeMs minute = 60'000;

Stamped<QuizAnswered> answer(TimeMs at, const char* target, bool right) {
    // Wrong answers choose 一, so it is only ever a distractor.
    return {at, QuizAnswered{1, target, {target, "一", "二"}, right ? target : "一", right, 1500}};
}

QStringList characters(const std::vector<DueCharacter>& due) {
    QStringList out;
    for (const auto& d : due) out << d.character;
    return out;
}

}  // namespace

TEST(charactersDue, DueWhenRecallFallsBelowTheRetentionWithinHalfADayOrAfterALapseLeastLikelyFirst) {
    CharacterMemories m;
    m.add(answer(0, "鸟", true));   // stability 3.7 days
    m.add(answer(0, "马", false));  // lapsed: stability half a day
    // A minute after the first answers only the lapsed 马 is due; 鸟 holds a stability of about 3.7
    // days.
    EXPECT_EQ(characters(charactersDue(m, minute)), QStringList({"马"}));

    m.add(answer(2 * day, "鱼", true));
    m.add(answer(2 * day + minute, "牛", true));
    m.add(answer(2 * day + 2 * minute, "牛", false));  // wrong in the same sitting
    // 鱼, right two days on, is not due; 牛 lapsed in its sitting and is.
    EXPECT_EQ(characters(charactersDue(m, 2 * day + 3 * minute)), QStringList({"马", "牛"}));
    EXPECT_EQ(characters(charactersDue(m, 3 * day + 4 * 60 * minute)),
              QStringList({"马", "牛"}));                             // 鸟 above 90 % half a day on
    const auto later = charactersDue(m, 3 * day + 12 * 60 * minute);  // 鸟 falls below 90 % within half a day
    EXPECT_EQ(characters(later), QStringList({"马", "牛", "鸟"}));
    // The least likely to be recalled come first, so the lapsed characters lead and 鸟 comes last,
    // still above targetRetention.
    EXPECT_TRUE(later[0].lapsed);
    EXPECT_FALSE(later[2].lapsed);
    EXPECT_LT(later[0].retrievability, later[2].retrievability);
    EXPECT_GT(later[2].retrievability, targetRetention);
    // A lower retention waits longer.
    EXPECT_EQ(characters(charactersDue(m, 3 * day + 12 * 60 * minute, 0.5)), QStringList({"马", "牛"}));
}

TEST(charactersDue, NothingIsDueForAChildWhoWasNeverAsked) {
    EXPECT_TRUE(charactersDue(CharacterMemories(), 10 * day).empty());
}

TEST(ReviewSession, AsksEachInTurnAndBringsAMissBackAfterThreeOthers) {
    ReviewSession s({{"一"}, {"二"}, {"三"}, {"四"}, {"五"}});
    QStringList asked;
    // A miss on 一 puts it back after three others, so it is asked fifth; an item leaves the
    // session only once answered right, six asks in all.
    const bool answers[] = {false, true, true, true, true, true};
    for (const bool right : answers) {
        ASSERT_FALSE(s.finished());
        asked << s.current();
        s.answered(right);
    }
    EXPECT_TRUE(s.finished());
    EXPECT_EQ(asked, QStringList({"一", "二", "三", "四", "一", "五"}));
    EXPECT_EQ(s.asked(), 6);
}

TEST(ReviewSession, AMissNearTheEndComesBackSoonerAndTheReviewEndsOnlyWhenAllWereRight) {
    ReviewSession s({{"一"}, {"二"}});
    QStringList asked;
    const bool answers[] = {true, false, false, true};
    for (const bool right : answers) {
        asked << s.current();
        // remaining counts items not yet answered right: 2 before the first answer, 1 after 一 is
        // right.
        EXPECT_EQ(s.remaining(), asked.size() == 1 ? 2 : 1);
        s.answered(right);
    }
    EXPECT_TRUE(s.finished());
    // With only 二 left, each miss brings it straight back until it is answered right.
    EXPECT_EQ(asked, QStringList({"一", "二", "二", "二"}));
}
