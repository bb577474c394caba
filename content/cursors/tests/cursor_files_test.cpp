#include "AniCursor.h"
#include "AniWriter.h"
#include "CursorArt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>

using cursors::AniStep;
using cursors::CursorFrame;

namespace {

QImage picture(QRgb colour) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int i = 0; i < 32; ++i)
        image.setPixel(i, i, colour);
    return image;
}

QString cursorPath(const char* name) {
    return QDir(QString::fromLocal8Bit(std::getenv("CURSOR_FOLDER"))).filePath(QString::fromLatin1(name));
}

}  // namespace

TEST(AniWriter, FramesStepsAndHotSpotsReadBackExactly) {
    const std::vector<CursorFrame> frames{{picture(qRgba(255, 0, 0, 255)), {3, 4}},
                                          {picture(qRgba(0, 0, 255, 128)), {30, 31}}};
    const std::vector<AniStep> steps{{1, 5}, {0, 7}, {1, 9}};
    const QByteArray file = cursors::aniFile(frames, steps, QStringLiteral("test"));
    EXPECT_TRUE(file.contains("seq "));
    const auto read = ui::readAni(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const CursorFrame& drawn = frames[static_cast<std::size_t>(steps[i].frame)];
        const ui::AniFrame& step = (*read)[i];
        EXPECT_EQ(step.jiffies, steps[i].jiffies);
        EXPECT_EQ(step.hotSpot, drawn.hotSpot);
        EXPECT_EQ(step.image.convertToFormat(QImage::Format_ARGB32), drawn.picture) << "step " << i;
    }
}

TEST(AniWriter, FramesInOrderNeedNoSequence) {
    const std::vector<CursorFrame> frames{{picture(qRgb(0, 128, 0)), {0, 0}}, {picture(qRgb(0, 0, 0)), {1, 1}}};
    const QByteArray file = cursors::aniFile(frames, {{0, 4}, {1, 4}}, QStringLiteral("plain"));
    EXPECT_FALSE(file.contains("seq "));
    const auto read = ui::readAni(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[1].hotSpot, QPoint(1, 1));
}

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
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (step.image.rect().contains(step.hotSpot + QPoint(dx, dy)))
                    opaqueNear += qAlpha(step.image.pixel(step.hotSpot + QPoint(dx, dy))) > 0;
        EXPECT_GT(opaqueNear, 0);
        changes = changes || step.image != steps->front().image;
        loopJiffies += step.jiffies;
    }
    EXPECT_TRUE(changes);
    EXPECT_GE(loopJiffies, 30);
    EXPECT_LE(loopJiffies, 300);
}

INSTANTIATE_TEST_SUITE_P(Files, DefaultPointers,
                         testing::Values(DefaultPointer{"shubiao.ani", {1, 1}}, DefaultPointer{"dongwu2.ani", {1, 13}}));

TEST(DefaultPointers, AreDrawnTheSameEveryTime) {
    QFile built(cursorPath("dongwu2.ani"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const auto chick = cursors::chickPointer();
    EXPECT_TRUE(built.readAll() == cursors::aniFile(chick.frames, chick.steps, QStringLiteral("dongwu2")));
}
