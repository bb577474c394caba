// The memory of arithmetic facts: which problems are one fact, and histories of checks with their states.
#include "FactMemory.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

using namespace progress;

namespace {

struct Check {
    bool right;
    int ms;
    int attempt;
};

// Each check comes 10 s after the one before, the first at 10 000 ms, so the times rise strictly.
FactMemory afterChecks(std::initializer_list<Check> checks) {
    FactMemory m;
    TimeMs t = 0;
    for (const Check& c : checks) m.check(t += 10'000, c.right, c.ms, c.attempt);
    return m;
}

// In the cases below quick answers raise fluency while slow right answers leave it at 0.
constexpr int quick = 1800, slow = 6000;

}  // namespace

TEST(factOf, TheSameFactWhicheverWayRoundTheOperationAllows) {
    struct Case {
        Operation op;
        int first, second;
        Fact fact;
        const char* text;
    };
    // Add and Multiply put the smaller operand first, so 8+7 is the fact 7+8; both subtraction
    // variants keep the order and map to one Subtract fact, so 3-9 and 9-3 stay apart.
    const Case cases[] = {
        {Operation::Add, 7, 8, {FactOperation::Add, 7, 8}, "7+8"},
        {Operation::Add, 8, 7, {FactOperation::Add, 7, 8}, "7+8"},
        {Operation::Multiply, 4, 3, {FactOperation::Multiply, 3, 4}, "3×4"},
        {Operation::SubtractNotAbove, 9, 3, {FactOperation::Subtract, 9, 3}, "9-3"},
        {Operation::SubtractFree, 3, 9, {FactOperation::Subtract, 3, 9}, "3-9"},
        {Operation::SubtractFree, 9, 3, {FactOperation::Subtract, 9, 3}, "9-3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(factOf(c.op, c.first, c.second), c.fact) << c.text;
        EXPECT_EQ(factText(factOf(c.op, c.first, c.second)), QString(c.text));
    }
}

TEST(FactMemory, HistoriesAndTheirStates) {
    struct Case {
        const char* history;
        FactMemory memory;
        int firstTries;
        double accuracy, fluency;
        FactLevel level;
    };
    // Only attempt-1 checks count in firstTries and accuracy. Fluency moves halfway toward each
    // first try's outcome, 1 for quick right and 0 otherwise: 0, then 0.5, 0.75, and after a miss
    // 0.375. Wrong, then three quick rights gives 0, 0, 0.5, 0.75, 0.875. In these cases Fluent
    // appears only with fluency at least 0.75 and accuracy at least 0.75.
    const Case cases[] = {
        {"nothing", afterChecks({}), 0, 0, 0, FactLevel::NotSeen},
        {"one quick right", afterChecks({{true, quick, 1}}), 1, 1, 0.5, FactLevel::Slow},
        {"two quick right", afterChecks({{true, quick, 1}, {true, quick, 1}}), 2, 1, 0.75, FactLevel::Fluent},
        {"quick right at the limit", afterChecks({{true, fluentAnswerMs, 1}, {true, fluentAnswerMs, 1}}), 2, 1, 0.75,
         FactLevel::Fluent},
        {"right but slow", afterChecks({{true, slow, 1}, {true, slow, 1}, {true, slow, 1}}), 3, 1, 0, FactLevel::Slow},
        {"fluent, then one miss", afterChecks({{true, quick, 1}, {true, quick, 1}, {false, quick, 1}}), 3, 2.0 / 3,
         0.375, FactLevel::Slow},
        {"a miss corrected on the second try", afterChecks({{false, slow, 1}, {true, quick, 2}}), 1, 0, 0,
         FactLevel::Slow},
        {"second tries alone do not count", afterChecks({{true, quick, 2}, {true, quick, 3}}), 0, 0, 0,
         FactLevel::NotSeen},
        {"wrong, then three quick right",
         afterChecks({{false, quick, 1}, {true, quick, 1}, {true, quick, 1}, {true, quick, 1}}), 4, 0.75, 0.875,
         FactLevel::Fluent},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.memory.firstTries(), c.firstTries) << c.history;
        EXPECT_DOUBLE_EQ(c.memory.accuracy(), c.accuracy) << c.history;
        EXPECT_DOUBLE_EQ(c.memory.fluency(), c.fluency) << c.history;
        EXPECT_EQ(c.memory.level(), c.level) << c.history;
    }
}

TEST(factMemories, OneMemoryPerFactFromKalvosChecks) {
    const std::vector<Stamped<AnswerChecked>> checks = {
        {1000, {Operation::Add, 7, 8, "15", true, quick, 1}},
        {2000, {Operation::Add, 8, 7, "15", true, quick, 1}},
        {3000, {Operation::SubtractFree, 8, 7, "2", false, quick, 1}},
    };
    // 7+8 and 8+7 merge into one fact with two quick first tries, so it is Fluent and lastTry is
    // the later check's 2000; 8-7 is a separate Subtract fact with its one miss.
    const FactMemories m = factMemories(checks);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.at({FactOperation::Add, 7, 8}).level(), FactLevel::Fluent);
    EXPECT_EQ(m.at({FactOperation::Add, 7, 8}).lastTry(), 2000);
    EXPECT_EQ(m.at({FactOperation::Subtract, 8, 7}).accuracy(), 0.0);
}
