/*
 * Turns kalvo's answer checks into one memory per fact. factOf folds an operation and its two
 * numbers into a Fact. factMemories passes each check in turn through addCheck to that fact's
 * FactMemory, held in a map ordered by Fact.
 */
#include "FactMemory.h"

#include <algorithm>

namespace progress {

FactOperation factOperation(Operation operation) {
    switch (operation) {
        case Operation::Add:
            return FactOperation::Add;
        case Operation::SubtractNotAbove:
        case Operation::SubtractFree:
            return FactOperation::Subtract;
        case Operation::Multiply:
            break;
    }
    return FactOperation::Multiply;
}

Fact factOf(Operation operation, int first, int second) {
    const FactOperation op = factOperation(operation);
    // Subtraction keeps its order, so 9-3 and 3-9 stay apart; sums and products sort their
    // numbers, so 8×3 becomes a=3, b=8.
    if (op == FactOperation::Subtract) return {op, first, second};
    return {op, std::min(first, second), std::max(first, second)};
}

QString factText(const Fact& fact) {
    const QString sign = fact.operation == FactOperation::Add        ? QStringLiteral("+")
                         : fact.operation == FactOperation::Subtract ? QStringLiteral("-")
                                                                     : QStringLiteral("×");
    return QString::number(fact.a) + sign + QString::number(fact.b);
}

void FactMemory::check(TimeMs at, bool right, int ms, int attempt) {
    // Later tries leave every figure unchanged, lastTry_ included.
    if (attempt != 1) return;
    ++firstTries_;
    if (right) ++rightFirstTries_;
    // A right answer at exactly fluentAnswerMs still counts as quick.
    const double hit = right && ms <= fluentAnswerMs ? 1 : 0;
    // Halves the distance to the new hit. Starting from 0, two quick right answers give 0.5 and
    // then 0.75, past 0.7; one miss then drops it to 0.375.
    fluency_ += (hit - fluency_) / 2;
    lastTry_ = at;
}

double FactMemory::accuracy() const {
    return firstTries_ == 0 ? 0 : static_cast<double>(rightFirstTries_) / firstTries_;
}

FactLevel FactMemory::level() const {
    if (firstTries_ == 0) return FactLevel::NotSeen;
    return fluency_ >= fluentLevel ? FactLevel::Fluent : FactLevel::Slow;
}

void addCheck(FactMemories& memories, const Stamped<AnswerChecked>& check) {
    const AnswerChecked& c = check.event;
    // operator[] creates the fact's memory on its first check.
    memories[factOf(c.operation, c.first, c.second)].check(check.at, c.right, c.ms, c.attempt);
}

FactMemories factMemories(const std::vector<Stamped<AnswerChecked>>& checks) {
    FactMemories memories;
    for (const auto& c : checks) addCheck(memories, c);
    return memories;
}

}  // namespace progress
