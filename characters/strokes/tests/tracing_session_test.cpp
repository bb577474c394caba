// A tracing session: the stroke due, misses, the hint after two misses, the end and a new start.
#include "TracingSession.h"

#include <gtest/gtest.h>

using namespace strokes;

namespace {

// 十 with only the medians of its two strokes, the horizontal first and the vertical second; no
// outlines are set.
CharacterStrokes shi() {
    CharacterStrokes c;
    c.character = U'十';
    Stroke heng, shu;
    heng.median = {{150, 450}, {870, 430}};
    shu.median = {{500, 120}, {505, 900}};
    c.strokes = {heng, shu};
    return c;
}

// Makes 21 evenly spaced points along the straight line from the median's first point to its last,
// the k-th stamped k * 16. For heng, point 10 is (510, 440). backwards runs t from 1 down to 0.
DrawnStroke along(const Polyline& median, bool backwards = false) {
    DrawnStroke d;
    for (int k = 0; k <= 20; ++k) {
        const double t = backwards ? 1 - k / 20.0 : k / 20.0;
        d.push_back({median.front() + (median.back() - median.front()) * t, k * 16});
    }
    return d;
}

}  // namespace

// Two misses on the stroke that is due turn the hint on, and an accepted stroke turns it off again
// for the next one.
TEST(TracingSession, WritesTheStrokesInOrderAndCountsTheMisses) {
    TracingSession session(shi());
    const Polyline heng = session.character().strokes[0].median;
    const Polyline shu = session.character().strokes[1].median;
    EXPECT_EQ(session.strokeCount(), 2);
    EXPECT_EQ(session.nextStroke(), 0);

    EXPECT_EQ(session.submit(along(shu)).verdict, Verdict::OutOfOrder);
    EXPECT_FALSE(session.showsHint());
    EXPECT_EQ(session.submit(along(heng, true)).verdict, Verdict::WrongDirection);
    EXPECT_EQ(session.misses(0), 2);
    EXPECT_TRUE(session.showsHint());
    EXPECT_EQ(session.nextStroke(), 0);

    EXPECT_EQ(session.submit(along(heng)).verdict, Verdict::Accepted);
    EXPECT_TRUE(session.isWritten(0));
    EXPECT_EQ(session.nextStroke(), 1);
    EXPECT_FALSE(session.showsHint());
    EXPECT_EQ(session.submit(along(heng)).verdict, Verdict::WrongPlace);
    EXPECT_EQ(session.misses(1), 1);

    EXPECT_EQ(session.submit(along(shu)).verdict, Verdict::Accepted);
    EXPECT_TRUE(session.isDone());
    EXPECT_EQ(session.totalMisses(), 3);
    EXPECT_EQ(session.submit(along(shu)).strokeIndex, -1);  // nothing is due once the character is written

    session.restart();
    EXPECT_EQ(session.nextStroke(), 0);
    EXPECT_FALSE(session.isWritten(0));
    EXPECT_EQ(session.totalMisses(), 0);
}

TEST(TracingSession, ACharacterWithoutStrokesIsDoneAtOnce) {
    TracingSession session(CharacterStrokes{});
    EXPECT_TRUE(session.isDone());
    EXPECT_FALSE(session.showsHint());
    // With no strokes nothing is ever due, so any drawing is answered as OutOfOrder.
    EXPECT_EQ(session.submit(along(shi().strokes[0].median)).verdict, Verdict::OutOfOrder);
}
