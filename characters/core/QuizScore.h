#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace vorda {

// The reward picture has one step for each net right answer from 0 to 30; every 31 net right answers add a
// badge, up to six.
inline constexpr int kRewardSteps = 31;
inline constexpr int kBadgeCount = 6;

// The quiz's three counters.
struct QuizCounts {
    std::int32_t answerall = 0;
    std::int32_t answerright = 0;
    std::int32_t answerwrong = 0;
};

// What the rewards show for a score. An empty field leaves that part of the rewards as it was.
struct Reward {
    // How many badges are shown, from the first; the others are hidden.
    std::optional<int> badges;
    // The step of the reward picture to show.
    std::optional<int> pictureStep;
};

// The rewards for the net score (right minus wrong answers): the level is the net score divided by 31
// rounded down, the step the remainder with the sign of the net score. Levels 0 to 6 set the badges; a
// negative level or one above 6 leaves them. A step from 0 to 30 picks the picture; a negative one leaves it.
Reward rewardFor(const QuizCounts& counts);

// The reward picture of a step as a data path: "\answer\" + step + ".gtu".
QString rewardPicturePath(int step);

// Badge i (1 to 6), an animated picture: "\answer\jiangli" + i + ".gif".
QString badgePath(int badge);

}  // namespace vorda
