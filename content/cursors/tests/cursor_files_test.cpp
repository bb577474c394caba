/*
 * Checks the ANI files written into the folder named by CURSOR_FOLDER. The parameterised test
 * reads each file back and checks the picture size and hot spot, that drawn pixels touch the hot
 * spot, that the picture changes, and that a loop lasts a sensible time. The second test compares
 * the chick file byte for byte with a fresh aniFile call, so drawing and writing must give the
 * same bytes every run.
 */
#include "AniCursor.h"
#include "AniWriter.h"
#include "CursorArt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

QString cursorPath(const char* name) {
    return QDir(QString::fromLocal8Bit(std::getenv("CURSOR_FOLDER"))).filePath(QString::fromLatin1(name));
}

}  // namespace

struct DefaultPointer {
    const char* file;
    QPoint hotSpot;
};

class DefaultPointers : public testing::TestWithParam<DefaultPointer> {};

TEST_P(DefaultPointers, AreAnimatedPointersThatPointWithTheirHotSpot) {
    const auto steps = ui::readAniFile(cursorPath(GetParam().file));
    ASSERT_TRUE(steps) << GetParam().file;
    ASSERT_GE(steps->size(), 3u);
    int loopJiffies = 0;
    bool changes = false;
    for (const ui::AniFrame& step : *steps) {
        EXPECT_EQ(step.image.size(), QSize(32, 32));
        EXPECT_EQ(step.hotSpot, GetParam().hotSpot);
        // Something is drawn right at the hot spot, so the pointer points where it looks like it does.
        int opaqueNear = 0;
        // Counts non-transparent pixels in the 3 × 3 block around the hot spot, skipping cells
        // outside the image; for (1, 1) all nine cells are inside.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (step.image.rect().contains(step.hotSpot + QPoint(dx, dy)))
                    opaqueNear += qAlpha(step.image.pixel(step.hotSpot + QPoint(dx, dy))) > 0;
        EXPECT_GT(opaqueNear, 0);
        changes = changes || step.image != steps->front().image;
        loopJiffies += step.jiffies;
    }
    EXPECT_TRUE(changes);
    // 30 to 300 jiffies is 0.5 to 5 s; the pencil loop takes 48 and the chick's 92.
    EXPECT_GE(loopJiffies, 30);
    EXPECT_LE(loopJiffies, 300);
}

INSTANTIATE_TEST_SUITE_P(Files, DefaultPointers,
                         testing::Values(DefaultPointer{"shubiao.ani", {1, 1}}, DefaultPointer{"dongwu2.ani", {1, 13}}));

TEST(DefaultPointers, AreDrawnTheSameEveryTime) {
    QFile built(cursorPath("dongwu2.ani"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const auto chick = cursors::chickPointer();
    EXPECT_TRUE(built.readAll() == ui::aniFile(chick.frames, chick.steps, QStringLiteral("dongwu2")));
}
