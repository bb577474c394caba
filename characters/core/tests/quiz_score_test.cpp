/*
 * Checks that rewardFor turns the net of right minus wrong answers into badges and a picture step,
 * with the net computed beyond 32 bits, and checks the paths built from a picture step or badge
 * number.
 */
#include "QuizScore.h"

#include <gtest/gtest.h>

using namespace vorda;

TEST(QuizScore, RewardsByNetScore) {
    struct Case {
        std::int32_t right;
        std::int32_t wrong;
        std::optional<int> badges;
        std::optional<int> picture;
    };
    const std::optional<int> keep;
    // From the cases: 100 right nets 100 = 3 × 31 + 7, giving three badges and step 7; 217 nets
    // past the 216 of the last badged case, so badges is empty.
    const Case cases[] = {
        {0, 0, 0, 0},        {1, 0, 0, 1},        {30, 0, 0, 30},     {31, 0, 1, 0},      {40, 9, 1, 0},
        {61, 0, 1, 30},      {62, 0, 2, 0},       {100, 0, 3, 7},     {186, 0, 6, 0},     {216, 0, 6, 30},
        {217, 0, keep, 0},   {250, 0, keep, 2},   {3, 4, keep, keep}, {0, 30, keep, keep}, {0, 31, keep, 0},
        {5, 40, keep, keep},
    };
    for (const auto& c : cases) {
        const Reward reward = rewardFor({c.right + c.wrong, c.right, c.wrong});
        EXPECT_EQ(reward.badges, c.badges) << c.right << " - " << c.wrong;
        EXPECT_EQ(reward.pictureStep, c.picture) << c.right << " - " << c.wrong;
    }
}

TEST(QuizScore, ExtremeCountsDoNotOverflow) {
    // Right INT32_MAX and wrong INT32_MIN net 2^32 − 1, which only a 64-bit sum can hold.
    const Reward high = rewardFor({0, INT32_MAX, INT32_MIN});
    EXPECT_FALSE(high.badges);
    ASSERT_TRUE(high.pictureStep);
    EXPECT_EQ(*high.pictureStep, static_cast<int>((std::int64_t{INT32_MAX} - INT32_MIN) % 31));
    const Reward low = rewardFor({0, INT32_MIN, INT32_MAX});
    EXPECT_FALSE(low.badges);
}

TEST(QuizScore, DataPaths) {
    EXPECT_EQ(rewardPicturePath(0), u"\\answer\\0.gtu"_qs);
    EXPECT_EQ(rewardPicturePath(30), u"\\answer\\30.gtu"_qs);
    EXPECT_EQ(badgePath(1), u"\\answer\\jiangli1.gif"_qs);
    EXPECT_EQ(badgePath(6), u"\\answer\\jiangli6.gif"_qs);
}
