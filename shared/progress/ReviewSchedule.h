#pragma once

#include "CharacterMemory.h"

#include <deque>
#include <vector>

// vorda's review "复习": which characters to ask again, across every lesson studied, and in what order.
namespace progress {

// The chance of recall a review comes at: a character is due once its retrievability has fallen below it.
constexpr double targetRetention = 0.9;

struct DueCharacter {
    QString character;
    double retrievability = 0;
    // Due because its last sitting had a wrong answer, not (only) because time has passed.
    bool lapsed = false;
};

// A child practises about once a day, so a character is reviewed at the practice nearest to its due time: it is due
// now when its recall falls below the retention within dueAheadMs (half a day), not only when it has fallen
// already. Reviewed a day late, a character a young child holds for only a few days is half forgotten.
constexpr TimeMs dueAheadMs = 12 * 60 * 60 * 1000;

// The characters that need a review at now: those whose recall falls below the retention within dueAheadMs and
// those whose last sitting had a wrong answer, the least likely recalled now first (a tie goes to the character
// first in order).
std::vector<DueCharacter> charactersDue(const CharacterMemories& memories, TimeMs now,
                                        double retention = targetRetention);

// One review: asks each due character in turn; a character answered wrongly comes back after reaskAfter other
// questions (sooner when fewer are left), so every one is answered right once before the review ends.
class ReviewSession {
public:
    static constexpr int reaskAfter = 3;

    explicit ReviewSession(const std::vector<DueCharacter>& due);

    bool finished() const { return queue_.empty(); }
    // The character to ask now; only while not finished.
    const QString& current() const { return queue_.front(); }
    // The answer to the current character.
    void answered(bool right);

    int remaining() const { return static_cast<int>(queue_.size()); }
    int asked() const { return asked_; }

private:
    std::deque<QString> queue_;
    int asked_ = 0;
};

}  // namespace progress
