/*
 * Checks the reward pictures both as drawn in memory and as stored in the folder named by
 * VORDA_ANSWER_FOLDER, so these tests need make_rewards to have filled that folder first. Every
 * flower step must differ from the step before it and match its stored file pixel for pixel. Each
 * badge must animate and keep a transparent bottom corner, and each must have a different last
 * palette colour.
 */
#include "Badges.h"
#include "GrowingFlower.h"

#include <QDir>
#include <QImageReader>
#include <QMovie>
#include <gtest/gtest.h>

using namespace rewards;

TEST(RewardPictures, EveryStepDiffersFromTheOneBefore) {
    QImage before = growingFlower(0);
    ASSERT_FALSE(before.isNull());
    for (int step = 1; step < kGrowthSteps; ++step) {
        const QImage now = growingFlower(step);
        EXPECT_EQ(now.size(), before.size());
        EXPECT_NE(now, before) << step;
        before = now;
    }
}

TEST(RewardPictures, TheBuiltFolderHoldsEveryStepAsAPicture) {
    const QDir folder(QStringLiteral(VORDA_ANSWER_FOLDER));
    for (int step = 0; step < kGrowthSteps; ++step) {
        QImageReader reader(folder.filePath(QStringLiteral("%1.gtu").arg(step)));
        // The ".gtu" extension names no format Qt knows, so the reader works out the format from
        // the file's bytes.
        reader.setDecideFormatFromContent(true);
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull()) << step << ": " << reader.errorString().toStdString();
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), growingFlower(step)) << step;
    }
}

TEST(RewardPictures, BadgesAnimateInTheirOwnColours) {
    const QDir folder(QStringLiteral(VORDA_ANSWER_FOLDER));
    QList<QRgb> medals;
    for (int badge = 1; badge <= kBadgeCount; ++badge) {
        QMovie movie(folder.filePath(QStringLiteral("jiangli%1.gif").arg(badge)));
        ASSERT_TRUE(movie.isValid()) << badge;
        EXPECT_EQ(movie.frameCount(), 12) << badge;
        ASSERT_TRUE(movie.jumpToFrame(0));
        const QImage first = movie.currentImage();
        // After three steps the picture must differ from frame 0, which shows the badge really
        // moves.
        for (int frame = 1; frame <= 3; ++frame) ASSERT_TRUE(movie.jumpToNextFrame()) << badge;
        EXPECT_NE(movie.currentImage(), first) << badge;
        EXPECT_EQ(qAlpha(first.pixel(1, first.height() - 1)), 0) << badge;
        medals.append(badgeAnimation(badge).palette.last());
    }
    for (int i = 0; i < medals.size(); ++i) {
        for (int j = i + 1; j < medals.size(); ++j) EXPECT_NE(medals[i], medals[j]);
    }
}
