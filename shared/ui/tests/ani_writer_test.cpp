/*
 * Round-trip tests for the animated cursor writer: cursor frames and a list of steps go through
 * ui::aniFile, and ui::readAni must give back, step by step, the picture, hot spot and jiffies
 * each step was written with, writing a "seq " chunk only when the steps do not just show the
 * frames in order.
 */
#include "AniCursor.h"
#include "AniWriter.h"

#include <gtest/gtest.h>

using ui::AniStep;
using ui::CursorFrame;

namespace {

// Each frame is 32 by 32 and transparent except for its diagonal in the given colour, so frames of
// different colours cannot be mistaken for each other.
QImage picture(QRgb colour) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int i = 0; i < 32; ++i)
        image.setPixel(i, i, colour);
    return image;
}

}  // namespace

TEST(AniWriter, FramesStepsAndHotSpotsReadBackExactly) {
    const std::vector<CursorFrame> frames{{picture(qRgba(255, 0, 0, 255)), {3, 4}},
                                          {picture(qRgba(0, 0, 255, 128)), {30, 31}}};
    // Frame 1 is shown twice and out of order, so the order can only be kept through a sequence.
    const std::vector<AniStep> steps{{1, 5}, {0, 7}, {1, 9}};
    const QByteArray file = ui::aniFile(frames, steps, QStringLiteral("test"));
    EXPECT_TRUE(file.contains("seq "));
    const auto read = ui::readAni(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const CursorFrame& drawn = frames[static_cast<std::size_t>(steps[i].frame)];
        const ui::AniFrame& step = (*read)[i];
        EXPECT_EQ(step.jiffies, steps[i].jiffies);
        EXPECT_EQ(step.hotSpot, drawn.hotSpot);
        // Converting first means only the pixels are compared, including the half-transparent blue
        // of frame 1, whatever format the reader returns.
        EXPECT_EQ(step.image.convertToFormat(QImage::Format_ARGB32), drawn.picture) << "step " << i;
    }
}

// Steps {0, 4} and {1, 4} show each frame once in its own order, so the file needs no "seq "
// chunk.
TEST(AniWriter, FramesInOrderNeedNoSequence) {
    const std::vector<CursorFrame> frames{{picture(qRgb(0, 128, 0)), {0, 0}}, {picture(qRgb(0, 0, 0)), {1, 1}}};
    const QByteArray file = ui::aniFile(frames, {{0, 4}, {1, 4}}, QStringLiteral("plain"));
    EXPECT_FALSE(file.contains("seq "));
    const auto read = ui::readAni(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[1].hotSpot, QPoint(1, 1));
}
