#include "LessonLoader.h"

#include <QImageReader>
#include <gtest/gtest.h>

namespace {

QString pictureFile(const QString& dataPath) {
    QString relative = dataPath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QStringLiteral(VORDA_PICTURES) + relative.mid(3);  // drop the leading "/tu"
}

}  // namespace

TEST(LessonPictures, EveryDefaultLessonHasAPictureThatLoadsByContent) {
    vorda::LessonLoader loader;
    const auto listing = loader.open(QStringLiteral(VORDA_LESSON_DB));
    ASSERT_GT(listing.items.size(), 1);
    for (qsizetype i = 1; i < listing.items.size(); i += 2) {
        const auto s = loader.select(listing.items[i]);
        ASSERT_TRUE(s.view);
        QImageReader reader(pictureFile(s.view->picture));
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << s.view->picture.toStdString() << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.width() * 5, image.height() * 3) << "portrait, three by five";
    }
}

TEST(LessonPictures, DefaultPictureLoads) {
    QImageReader reader(QStringLiteral(VORDA_PICTURES) + QStringLiteral("/default.tu"));
    reader.setDecideFormatFromContent(true);
    EXPECT_FALSE(reader.read().isNull());
}
