// kalvo's "多练不熟的题": the slow facts within the chosen operation and range, drawn through the program's Rnd.
#include "QStringPrinter.h"
#include "Rnd.h"
#include "WeakFactDrawer.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <map>

using namespace progress;

namespace {

// A quick right answer is recorded as right in 1000 ms; anything else is recorded as wrong in 9000
// ms.
void practise(FactMemories& m, Operation op, int first, int second, std::initializer_list<bool> quickRights) {
    for (const bool quickRight : quickRights)
        addCheck(m, {0, {op, first, second, "", quickRight, quickRight ? 1000 : 9000, 1}});
}

// 2 + 3 wrong twice, 4 + 1 wrong once and then quick and right, 2 + 2 fluent, 6 + 1 slow but outside 0 to 5;
// 5 − 3 and 3 − 5 slow; 2 × 3 slow.
FactMemories sample() {
    FactMemories m;
    practise(m, Operation::Add, 2, 3, {false, false});
    practise(m, Operation::Add, 4, 1, {false, true});
    practise(m, Operation::Add, 2, 2, {true, true});
    practise(m, Operation::Add, 6, 1, {false});
    practise(m, Operation::SubtractNotAbove, 5, 3, {false});
    practise(m, Operation::SubtractFree, 3, 5, {false});
    practise(m, Operation::Multiply, 2, 3, {false});
    return m;
}

QStringList texts(const std::vector<WeakFact>& weak) {
    QStringList out;
    for (const auto& w : weak) out << factText(w.fact);
    return out;
}

}  // namespace

TEST(weakFacts, TheSlowFactsThatTheOperationAndRangeCanAsk) {
    const FactMemories m = sample();
    // Addition facts are listed smaller number first, so 4 + 1 shows as 1+4. The fluent 2 + 2 is
    // absent, and 6 + 1 lies outside 0 to 5.
    EXPECT_EQ(texts(weakFacts(m, Operation::Add, 0, 5)), QStringList({"1+4", "2+3"}));
    EXPECT_EQ(texts(weakFacts(m, Operation::Add, 0, 10)), QStringList({"1+4", "1+6", "2+3"}));
    // With a range from 2, 1+4 drops out because 1 is below it.
    EXPECT_EQ(texts(weakFacts(m, Operation::Add, 2, 5)), QStringList({"2+3"}));
    EXPECT_EQ(texts(weakFacts(m, Operation::SubtractNotAbove, 0, 5)), QStringList({"5-3"}));
    // The free subtraction also asks 5-3, which was practised under SubtractNotAbove, while
    // SubtractNotAbove leaves out 3-5.
    EXPECT_EQ(texts(weakFacts(m, Operation::SubtractFree, 0, 5)), QStringList({"3-5", "5-3"}));
    EXPECT_EQ(texts(weakFacts(m, Operation::Multiply, 0, 5)), QStringList({"2×3"}));
    EXPECT_TRUE(weakFacts(m, Operation::Multiply, 5, 100).empty());

    const auto weak = weakFacts(m, Operation::Add, 0, 5);
    // 1 + 4 weighs 1.0, half the 2.0 of 2 + 3, so a later quick right answer lightens a fact.
    EXPECT_DOUBLE_EQ(weak[0].weight, (1 - 0.5) + (1 - 0.5));  // 1 + 4: one miss, one quick right
    EXPECT_DOUBLE_EQ(weak[1].weight, 2.0);                    // 2 + 3: never right
}

TEST(drawWeakFact, DrawsThroughTheRndSeam) {
    const FactMemories m = sample();
    struct Case {
        const char* what;
        Operation op;
        std::initializer_list<double> script;
        std::optional<std::pair<int, int>> drawn;
        int draws;
    };
    // The first draw chooses between a slow fact and the usual draw: 0.59 takes a slow fact, 0.6
    // does not. The second picks by weight out of 1 + 2 = 3: 0.33 × 3 = 0.99 stays under the
    // lighter fact's 1.0, while 0.34 × 3 = 1.02 passes it. A third draw orders the addends: 0.49
    // puts the smaller first and 0.5 does not. Subtraction needs no third draw.
    const Case cases[] = {
        {"the usual draw", Operation::Add, {0.6}, std::nullopt, 1},
        {"the lighter fact, smaller number first", Operation::Add, {0.59, 0.0, 0.49}, std::pair{1, 4}, 3},
        {"the lighter fact, the other way round", Operation::Add, {0.0, 0.33, 0.5}, std::pair{4, 1}, 3},
        {"the heavier fact", Operation::Add, {0.0, 0.34, 0.0}, std::pair{2, 3}, 3},
        {"subtraction keeps its order", Operation::SubtractNotAbove, {0.0, 0.99}, std::pair{5, 3}, 2},
    };
    for (const Case& c : cases) {
        ui::ScriptedRnd rnd(c.script);
        const auto p = drawWeakFact(m, c.op, 0, 5, rnd);
        ASSERT_EQ(p.has_value(), c.drawn.has_value()) << c.what;
        if (p) {
            EXPECT_EQ(std::pair(p->first, p->second), *c.drawn) << c.what;
        }
        // The draw count must match, so no extra random numbers are used and the program's later
        // draws stay in step.
        EXPECT_EQ(rnd.draws(), c.draws) << c.what;
    }
}

TEST(drawWeakFact, WithNothingSlowInReachItLeavesTheDrawToTheProgram) {
    ui::ScriptedRnd rnd({0.0});
    EXPECT_FALSE(drawWeakFact(sample(), Operation::Multiply, 5, 10, rnd));
    EXPECT_FALSE(drawWeakFact({}, Operation::Add, 0, 5, rnd));
    // With nothing slow in reach, not even the first number is drawn.
    EXPECT_EQ(rnd.draws(), 0);
}

TEST(drawWeakFact, OverManyProblemsTheSlowFactsComeUpMuchMoreOftenThanTheOthers) {
    FactMemories m;
    // All 21 pairs with a ≤ b ≤ 5 are practised quickly twice, so none of them is slow.
    for (int a = 0; a <= 5; ++a)
        for (int b = a; b <= 5; ++b) practise(m, Operation::Add, a, b, {true, true});
    practise(m, Operation::Add, 3, 4, {false, false, false});  // 3 + 4 is the one slow fact
    ui::ClockRnd rnd;
    int slow = 0, drawn = 0;
    for (int i = 0; i < 2000; ++i)
        if (const auto p = drawWeakFact(m, Operation::Add, 0, 5, rnd)) {
            ++drawn;
            slow += factOf(Operation::Add, p->first, p->second) == Fact{FactOperation::Add, 3, 4};
        }
    // Every slow draw is 3 + 4, the one weak fact; the other facts come only through the program's
    // usual draw.
    EXPECT_EQ(slow, drawn);
    // Over 2000 problems, the share that drawWeakFact answers must be within 0.05 of weakShare.
    EXPECT_NEAR(drawn / 2000.0, weakShare, 0.05);  // the rest (40 %) is the program's usual draw
}
