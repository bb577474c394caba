// The matching rule on a hand-made 十 and 二: every verdict, with the stroke it names.
#include "ChildStrokes.h"
#include "StrokeMatcher.h"

#include <gtest/gtest.h>

using namespace strokes;

namespace {

// Only the median is set; the stroke's other fields keep their defaults.
Stroke strokeAlong(Polyline median) {
    Stroke s;
    s.median = std::move(median);
    return s;
}

// 十: a 横 across the middle, then a 竖 down the middle.
CharacterStrokes shi() {
    CharacterStrokes c;
    c.character = U'十';
    // Grid units, y downwards: the 横 runs left to right near y 450, the 竖 top to bottom near x
    // 500, crossing it.
    c.strokes = {strokeAlong({{150, 450}, {500, 445}, {870, 430}}), strokeAlong({{500, 120}, {502, 500}, {505, 900}})};
    return c;
}

// 二: a short 横 above a long one.
CharacterStrokes er() {
    CharacterStrokes c;
    c.character = U'二';
    // Both strokes run left to right; the upper spans 420 units, the lower 720, 370 units further
    // down.
    c.strokes = {strokeAlong({{300, 330}, {720, 320}}), strokeAlong({{150, 700}, {870, 690}})};
    return c;
}

// Drawn at an even pace along the given points, 16 ms apart.
DrawnStroke drawn(std::initializer_list<QPointF> points) {
    DrawnStroke d;
    qint64 t = 0;
    // Timestamps start at 16, not 0, since t is raised before each use.
    for (const QPointF& p : points) d.push_back({p, t += 16});
    return d;
}

DrawnStroke shifted(const Polyline& median, QPointF by) {
    DrawnStroke d;
    // Every point has time 0; the drawing keeps the median's exact shape, moved by `by`.
    for (const QPointF& p : median) d.push_back({p + by, 0});
    return d;
}

}  // namespace

TEST(StrokeMatcher, JudgesOneDrawingAgainstOneMedian) {
    const Polyline heng = shi().strokes[0].median;
    const struct {
        const char* what;
        DrawnStroke drawing;
        Verdict verdict;
    } cases[] = {
        {"along the line", shifted(heng, {}), Verdict::Accepted},
        {"a little low and short of the end", drawn({{170, 480}, {500, 480}, {800, 470}}), Verdict::Accepted},
        {"from the end to the start", drawn({{870, 430}, {500, 445}, {150, 450}}), Verdict::WrongDirection},
        {"a tap", drawn({{500, 450}, {501, 451}, {500, 450}}), Verdict::TooShort},
        {"a third of the way", drawn({{150, 450}, {380, 447}}), Verdict::TooShort},
        {"the right line far below", shifted(heng, {0, 250}), Verdict::WrongPlace},
        {"a zigzag", drawn({{150, 450}, {300, 250}, {450, 650}, {600, 250}, {870, 430}}), Verdict::WrongShape},
        {"down instead of across", drawn({{500, 120}, {505, 900}}), Verdict::WrongShape},
    };
    // Each case's description is printed when its verdict differs.
    for (const auto& c : cases) EXPECT_EQ(compareStroke(c.drawing, heng), c.verdict) << c.what;
}

TEST(StrokeMatcher, AStraightLineIsNoFoldedStroke) {
    // A 横折: across, then down at a right angle. The diagonal joins the same two ends but has no
    // corner, so it must be refused, while a rough drawing with the corner passes.
    const Polyline hengZhe = {{200, 200}, {700, 200}, {700, 700}};
    EXPECT_EQ(compareStroke(drawn({{200, 200}, {450, 450}, {700, 700}}), hengZhe), Verdict::WrongShape);
    EXPECT_EQ(compareStroke(drawn({{210, 230}, {690, 215}, {720, 690}}), hengZhe), Verdict::Accepted);
}

TEST(StrokeMatcher, ASlowStartAndARestingPenDoNotCount) {
    const Polyline heng = shi().strokes[0].median;
    DrawnStroke d;
    // The pen only switches between x 150 and 151 for 40 points, 640 ms, before it moves.
    for (int k = 0; k < 40; ++k) d.push_back({QPointF(150 + (k % 2), 450), k * 16});  // a second of trembling
    // Then 21 points from (150, 450) to (870, 430), 36 units apart, the ends of the median.
    for (int k = 0; k <= 20; ++k) d.push_back({QPointF(150 + 36 * k, 450 - k), 640 + k * 16});
    EXPECT_EQ(compareStroke(d, heng), Verdict::Accepted);
}

TEST(StrokeMatcher, OnlyTheExpectedStrokeIsAccepted) {
    const CharacterStrokes c = shi();
    const DrawnStroke heng = shifted(c.strokes[0].median, {5, 10});
    const DrawnStroke shu = shifted(c.strokes[1].median, {-10, 0});
    const struct {
        const char* what;
        DrawnStroke drawing;
        int expected;
        std::vector<bool> done;
        Verdict verdict;
        int index;
    } cases[] = {
        {"the first stroke first", heng, 0, {false, false}, Verdict::Accepted, 0},
        {"the second stroke first", shu, 0, {false, false}, Verdict::OutOfOrder, 1},
        {"the second stroke second", shu, 1, {true, false}, Verdict::Accepted, 1},
        {"the first stroke again", heng, 1, {true, false}, Verdict::WrongPlace, 1},
        {"the first stroke backwards", drawn({{870, 430}, {150, 450}}), 0, {false, false}, Verdict::WrongDirection, 0},
    };
    // Both the verdict and the stroke it names are checked: the 竖 drawn while the 横 is due is
    // stroke 1 out of order.
    for (const auto& k : cases) {
        const Judgement j = judgeStroke(k.drawing, c, k.expected, k.done);
        EXPECT_EQ(j.verdict, k.verdict) << k.what;
        EXPECT_EQ(j.strokeIndex, k.index) << k.what;
    }
}

TEST(StrokeMatcher, TheNearerOfTwoLikeStrokesIsTheOneMeant) {
    const CharacterStrokes c = er();
    // The long lower 横 drawn while the short upper one is due: both pass the loose tolerances, the lower fits far
    // better.
    const Judgement j = judgeStroke(shifted(c.strokes[1].median, {0, -60}), c, 0, {false, false});
    EXPECT_EQ(j.verdict, Verdict::OutOfOrder);
    EXPECT_EQ(j.strokeIndex, 1);
    // The short upper 横 moved 60 down while it is due is still accepted.
    EXPECT_EQ(judgeStroke(shifted(c.strokes[0].median, {0, 60}), c, 0, {false, false}).verdict, Verdict::Accepted);
}

TEST(StrokeMatcher, AcceptsAChildsWobblyStrokeAndRefusesItBackwards) {
    // A fixed seed keeps the 20 noisy drawings the same on every run.
    std::mt19937 random(7);
    const CharacterStrokes c = shi();
    for (int k = 0; k < 20; ++k) {
        const DrawnStroke d = fixtures::childStroke(c.strokes[1].median, fixtures::moderateNoise(), random);
        // The 竖 is due with the 横 written; each drawing forwards must pass, and its reversed
        // counterpart must be refused as the wrong direction.
        EXPECT_EQ(judgeStroke(d, c, 1, {true, false}).verdict, Verdict::Accepted);
        const DrawnStroke r = fixtures::reversedChildStroke(c.strokes[1].median, fixtures::moderateNoise(), random);
        EXPECT_EQ(judgeStroke(r, c, 1, {true, false}).verdict, Verdict::WrongDirection);
    }
}
