#pragma once

#include "Events.h"

#include <compare>
#include <map>

// How well the child knows each arithmetic fact, from kalvo's checks.
//
// A fact is one sum, difference or product, the same whichever way round it was asked where the operation allows:
// 7 + 8 and 8 + 7 are one fact, so are 3 × 4 and 4 × 3, while 9 − 3 and 3 − 9 are two. Both subtractions share their
// facts.
//
// Two measures, from the first try at each problem only (a second try follows the wrong-answer phrase and shows
// correcting, not knowing):
//   - accuracy: the share of first tries that were right;
//   - fluency: how reliably the answer comes right and quickly, a right first try within fluentAnswerMs of the
//     problem being read out. It is an average that weighs each new try as much as all before it together
//     (fluency += (hit − fluency) / 2, starting from 0), so it follows the child's present state: two quick right
//     answers in a row make a fact fluent, one miss makes it slow again.
// A fact is fluent when its fluency is at least fluentLevel, slow when it was seen but is not fluent.
namespace progress {

constexpr int fluentAnswerMs = 3000;
constexpr double fluentLevel = 0.7;

enum class FactOperation { Add = 0, Subtract = 1, Multiply = 2 };

struct Fact {
    FactOperation operation = FactOperation::Add;
    int a = 0;  // for + and ×, the smaller number
    int b = 0;
    auto operator<=>(const Fact&) const = default;
};

FactOperation factOperation(Operation operation);
Fact factOf(Operation operation, int first, int second);
// "7+8", "9-3", "3×4".
QString factText(const Fact& fact);

enum class FactLevel { NotSeen, Slow, Fluent };

class FactMemory {
public:
    // Takes one check of the fact; checks come in time order.
    void check(TimeMs at, bool right, int ms, int attempt);

    int firstTries() const { return firstTries_; }
    int rightFirstTries() const { return rightFirstTries_; }
    // 0 to 1; 0 before the first try.
    double accuracy() const;
    double fluency() const { return fluency_; }
    TimeMs lastTry() const { return lastTry_; }
    FactLevel level() const;

private:
    int firstTries_ = 0;
    int rightFirstTries_ = 0;
    double fluency_ = 0;
    TimeMs lastTry_ = 0;
};

using FactMemories = std::map<Fact, FactMemory>;

void addCheck(FactMemories& memories, const Stamped<AnswerChecked>& check);
FactMemories factMemories(const std::vector<Stamped<AnswerChecked>>& checks);

}  // namespace progress
