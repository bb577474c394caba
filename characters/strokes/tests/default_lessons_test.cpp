// The matching rule over every stroke of every character of the default lessons: child-like strokes drawn along
// the median lines must pass, the same strokes backwards, strokes of another part of the character and the next
// stroke drawn too early must not.
#include "ChildStrokes.h"
#include "LessonCharacters.h"
#include "StrokeTable.h"

#include <gtest/gtest.h>

using namespace strokes;

namespace {

// The share of one group of drawings that was accepted; an empty group gives 0.
struct Rate {
    int accepted = 0;
    int drawn = 0;
    double share() const { return drawn ? double(accepted) / drawn : 0; }
    // Each call adds one drawing and, when it was accepted, one acceptance.
    void count(const Judgement& j) { accepted += j.verdict == Verdict::Accepted ? 1 : 0, ++drawn; }
};

class DefaultLessons : public ::testing::Test {
protected:
    // Every lesson character must be found in the built table, or setup fails and names the
    // character; more than 400 characters must be loaded.
    void SetUp() override {
        const StrokeTable table = StrokeTable::open(QStringLiteral(VORDA_STROKE_TABLE));
        ASSERT_TRUE(table.isOpen());
        for (const char32_t c : fixtures::lessonCharacters(QStringLiteral(VORDA_LESSON_TEXTS))) {
            StrokeTable::Lookup lookup = table.find(c);
            ASSERT_EQ(lookup.status, StrokeTable::Status::Found) << QString::fromUcs4(&c, 1).toStdString();
            characters.push_back(std::move(lookup.strokes));
        }
        ASSERT_GT(characters.size(), 400u);
    }

    // The written flags as they stand when `stroke` is due: every earlier stroke written, none
    // later. Example: 4 strokes with stroke 2 due give true, true, false, false.
    static std::vector<bool> writtenBefore(const CharacterStrokes& c, int stroke) {
        std::vector<bool> written(c.strokes.size(), false);
        std::fill(written.begin(), written.begin() + stroke, true);
        return written;
    }

    std::vector<CharacterStrokes> characters;
};

}  // namespace

TEST_F(DefaultLessons, ChildLikeStrokesPassAndWrongOnesDoNot) {
    // A fixed seed makes every generated drawing, and so every printed rate, the same on each run.
    std::mt19937 random(20240601);
    const fixtures::ChildNoise noise = fixtures::moderateNoise();
    Rate childLike, hurried, reversed, otherPart, tooEarly;
    for (const CharacterStrokes& c : characters) {
        const int count = int(c.strokes.size());
        for (int i = 0; i < count; ++i) {
            const Polyline& median = c.strokes[std::size_t(i)].median;
            const std::vector<bool> written = writtenBefore(c, i);
            childLike.count(judgeStroke(fixtures::childStroke(median, noise, random), c, i, written));
            // The heavy-noise rate is printed but never checked.
            hurried.count(judgeStroke(fixtures::childStroke(median, fixtures::heavyNoise(), random), c, i, written));
            reversed.count(judgeStroke(fixtures::reversedChildStroke(median, noise, random), c, i, written));
            if (count > 1) {
                // Any stroke but i: an offset from 1 to count − 1 added to i, modulo count.
                // Example: count 3, i 2 and offset 1 give stroke 0.
                const int other = (i + 1 + int(random() % unsigned(count - 1))) % count;
                const Polyline& elsewhere = c.strokes[std::size_t(other)].median;
                otherPart.count(judgeStroke(fixtures::childStroke(elsewhere, noise, random), c, i, written));
            }
            // The stroke after the due one, drawn while the due one is still unwritten.
            if (i + 1 < count) {
                const Polyline& next = c.strokes[std::size_t(i + 1)].median;
                tooEarly.count(judgeStroke(fixtures::childStroke(next, noise, random), c, i, written));
            }
        }
    }
    std::printf("over %zu characters: child-like strokes accepted %d of %d (%.2f %%), with twice the noise %d of %d "
                "(%.2f %%); accepted wrongly: reversed %d of %d (%.2f %%), another part %d of %d (%.2f %%), the next "
                "stroke too early %d of %d (%.2f %%)\n",
                characters.size(), childLike.accepted, childLike.drawn, 100 * childLike.share(), hurried.accepted,
                hurried.drawn, 100 * hurried.share(), reversed.accepted,
                reversed.drawn, 100 * reversed.share(), otherPart.accepted, otherPart.drawn, 100 * otherPart.share(),
                tooEarly.accepted, tooEarly.drawn, 100 * tooEarly.share());
    // At least 97 % of child-like strokes must be accepted, and at most 1 % of each wrong kind.
    EXPECT_GE(childLike.share(), 0.97);
    EXPECT_LE(reversed.share(), 0.01);
    EXPECT_LE(otherPart.share(), 0.01);
    EXPECT_LE(tooEarly.share(), 0.01);
}
