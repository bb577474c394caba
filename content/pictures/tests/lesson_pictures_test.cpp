/*
 * Checks the lesson pictures against the lesson database by opening it with LessonLoader and
 * selecting each odd-indexed listing entry. For each lesson it requires that the file named by its
 * picture path exists, is readable by content despite its ".tu" suffix, and is three by five in
 * shape. It also requires that no two lessons, and no lesson and the default picture, hold
 * byte-identical files.
 */
#include "LessonLoader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// For example, a stored path "\tu\7.tu" becomes "/tu/7.tu", then "/7.tu", which is appended to the
// picture folder.
QString pictureFile(const QString& dataPath) {
    QString relative = dataPath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QStringLiteral(VORDA_PICTURES) + relative.mid(3);  // drop the leading "/tu"
}

// A file that cannot be opened yields an empty array, so callers' isEmpty checks also catch
// missing files.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
        // The ".tu" suffix names no image format, so the reader must recognise the file from its
        // bytes.
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << s.view->picture.toStdString() << ": " << reader.errorString().toStdString();
        // Comparing width·5 with height·3 avoids floating point. A 360 × 600 picture gives 1800 on
        // both sides.
        EXPECT_EQ(image.width() * 5, image.height() * 3) << "portrait, three by five";
    }
}

TEST(LessonPictures, EachLessonHasAPictureOfItsOwn) {
    vorda::LessonLoader loader;
    const auto listing = loader.open(QStringLiteral(VORDA_LESSON_DB));
    QSet<QByteArray> seen;
    // The default picture's hash is added first, so a lesson whose file matches the default also
    // fails.
    seen.insert(QCryptographicHash::hash(readAll(QStringLiteral(VORDA_PICTURES) + QStringLiteral("/default.tu")),
                                         QCryptographicHash::Sha1));
    for (qsizetype i = 1; i < listing.items.size(); i += 2) {
        const auto s = loader.select(listing.items[i]);
        ASSERT_TRUE(s.view);
        const QByteArray picture = readAll(pictureFile(s.view->picture));
        ASSERT_FALSE(picture.isEmpty()) << s.view->picture.toStdString();
        EXPECT_FALSE(seen.contains(QCryptographicHash::hash(picture, QCryptographicHash::Sha1)))
            << listing.items[i].toStdString() << " shows a picture another lesson or the default shows";
        seen.insert(QCryptographicHash::hash(picture, QCryptographicHash::Sha1));
    }
    // The default plus at least 40 distinct lesson pictures.
    EXPECT_GE(seen.size(), 41);
}

TEST(LessonPictures, DefaultPictureLoads) {
    QImageReader reader(QStringLiteral(VORDA_PICTURES) + QStringLiteral("/default.tu"));
    reader.setDecideFormatFromContent(true);
    EXPECT_FALSE(reader.read().isNull());
}
