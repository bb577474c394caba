/*
 * Turns the quiz counters into badge and picture settings and builds the data paths of those
 * pictures.
 */
#include "QuizScore.h"

namespace vorda {

Reward rewardFor(const QuizCounts& counts) {
    const std::int64_t net = std::int64_t{counts.answerright} - counts.answerwrong;
    std::int64_t level = net / kRewardSteps;
    // Integer division truncates toward zero, and this step makes the level round down. Net -5
    // gives level -1 and step -5, so nothing changes; net 40 gives level 1 and step 9.
    if (net % kRewardSteps != 0 && net < 0) level -= 1;
    const std::int64_t step = net % kRewardSteps;

    Reward reward;
    if (level >= 0 && level <= kBadgeCount) reward.badges = static_cast<int>(level);
    if (step >= 0) reward.pictureStep = static_cast<int>(step);
    return reward;
}

QString rewardPicturePath(int step) { return QStringLiteral("\\answer\\%1.gtu").arg(step); }

QString badgePath(int badge) { return QStringLiteral("\\answer\\jiangli%1.gif").arg(badge); }

}  // namespace vorda
