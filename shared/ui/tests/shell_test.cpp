/*
 * Tests for FakeShell, the program shell with a virtual clock. wait only moves the clock and runs
 * timed work whose moment it passes, while pump runs work queued with atPump; the shell also logs
 * messages, waits and keys sent to the focused widget. ScriptedRnd and ClockRnd are the two random
 * sources.
 */
#include "FakeShell.h"
#include "Rnd.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(FakeShell, WaitsAdvanceVirtualTimeAndQueuedWorkRunsInsideThePump) {
    ui::FakeShell shell;
    std::vector<long long> ranAt;
    // Work queued with atPump runs in a later pump, not in a wait, and only once: it ran at 400
    // and not again in the second pump.
    shell.atPump([&] { ranAt.push_back(shell.now()); });
    shell.wait(400);
    EXPECT_TRUE(ranAt.empty());
    shell.pump();
    shell.wait(300);
    shell.pump();
    EXPECT_EQ(ranAt, std::vector<long long>{400});
    EXPECT_EQ(shell.now(), 700);
    // Each wait's length is logged in order, and the clock is their sum.
    EXPECT_EQ(shell.waits(), (std::vector<int>{400, 300}));
}

TEST(FakeShell, TimedWorkRunsInsideTheWaitThatReachesItsTime) {
    ui::FakeShell shell;
    std::vector<std::pair<int, long long>> ran;
    shell.atTime(250, [&] { ran.emplace_back(2, shell.now()); });
    // Queued out of order, yet the work for 100 runs before the work for 250.
    shell.atTime(100, [&] { ran.emplace_back(1, shell.now()); });
    shell.wait(90);
    EXPECT_TRUE(ran.empty());
    // A pump runs no timed work, even at 90.
    shell.pump();
    EXPECT_TRUE(ran.empty());
    // The wait from 90 to 290 passes both moments, and the clock stands at 100, then at 250, while
    // each runs.
    shell.wait(200);
    EXPECT_EQ(ran, (std::vector<std::pair<int, long long>>{{1, 100}, {2, 250}})) << "the clock stands at each moment";
    EXPECT_EQ(shell.now(), 290);
    shell.wait(500);
    EXPECT_EQ(ran.size(), 2u) << "each runs once";
    shell.atTime(1000, [&] { ran.emplace_back(3, shell.now()); });
    // runNextTimed moves the clock straight to the next timed work and runs it, and returns false
    // once none is left.
    EXPECT_TRUE(shell.runNextTimed());
    EXPECT_EQ(ran.back(), (std::pair<int, long long>{3, 1000})) << "an idle program's clock moves on to the next work";
    EXPECT_FALSE(shell.runNextTimed());
}

TEST(FakeShell, LogsMessagesAndDeliversKeysToTheFocusedWidget) {
    ui::FakeShell shell;
    shell.message(QStringLiteral("数字太大了！"), QStringLiteral("请注意"));
    ASSERT_EQ(shell.messages().size(), 1u);
    EXPECT_EQ(shell.messages()[0].title, QStringLiteral("请注意"));

    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    // A press and a release of Space reach the focused edit as one typed space, and both key
    // events are logged.
    shell.sendKey(Qt::Key_Space, true);
    shell.sendKey(Qt::Key_Space, false);
    EXPECT_EQ(edit.text(), QStringLiteral(" "));
    ASSERT_EQ(shell.keys().size(), 2u);
}

TEST(FakeShell, DataPathJoinsTheProgramFolderWithForwardSlashes) {
    ui::FakeShell shell;
    shell.setProgramFolder(QStringLiteral("/opt/vorda"));
    // Each backslash becomes a slash after the program folder; no file is made, and the path is
    // still returned.
    EXPECT_EQ(shell.dataPath(QStringLiteral("\\tu\\7.tu")), QStringLiteral("/opt/vorda/tu/7.tu"));
}

TEST(ScriptedRnd, HandsOutItsValuesThenRepeatsTheLast) {
    // After its list runs out it keeps returning the last value, and every call counts as a draw.
    ui::ScriptedRnd rnd{0.25, 0.5};
    EXPECT_EQ(rnd.next(), 0.25);
    EXPECT_EQ(rnd.next(), 0.5);
    EXPECT_EQ(rnd.next(), 0.5);
    EXPECT_EQ(rnd.draws(), 3);
}

TEST(ClockRnd, StaysInTheHalfOpenUnitInterval) {
    ui::ClockRnd rnd;
    // Ten thousand draws must all fall in [0, 1).
    for (int i = 0; i < 10000; ++i) {
        const double r = rnd.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}
