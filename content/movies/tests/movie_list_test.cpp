#include "Jingle.h"
#include "MovieFrames.h"
#include "MovieList.h"
#include "PinyinItems.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using movies::MovieEntry;
using movies::MovieKind;

namespace {

std::vector<MovieEntry> shippedList() {
    std::vector<MovieEntry> entries;
    QString error;
    EXPECT_TRUE(movies::readMovieList(qEnvironmentVariable("MOVIE_LIST"), entries, error)) << error.toStdString();
    return entries;
}

}  // namespace

// The songs and the game have builders of their own (content/songs, content/game).
TEST(MovieList, HasTheIdleMovieAndOneMovieForEveryPinyinItem) {
    std::set<QString> listed;
    for (const MovieEntry& entry : shippedList()) listed.insert(entry.folder + QLatin1Char('/') + entry.name);

    std::set<QString> wanted{QStringLiteral("mv/1")};
    for (const auto& menu : pinyin::pinyinMenus())
        for (const QString& item : menu.items) wanted.insert(QStringLiteral("mv/") + item);

    EXPECT_EQ(listed, wanted);
    EXPECT_EQ(listed.size(), 61u);
}

TEST(MovieList, PinyinItemsAreMarkedAsPinyinAndTheGameAsTheGame) {
    std::set<QString> items;
    for (const auto& menu : pinyin::pinyinMenus())
        for (const QString& item : menu.items) items.insert(item);
    for (const MovieEntry& entry : shippedList()) {
        EXPECT_EQ(entry.kind == MovieKind::Pinyin, entry.folder == QStringLiteral("mv") && items.count(entry.name))
            << entry.name.toStdString();
        EXPECT_EQ(entry.kind == MovieKind::Game, entry.name == QStringLiteral("中国地图拼图"));
    }
}

TEST(MovieList, MalformedLinesAreRejectedWithTheirLineNumber) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# comment\nmv\ta\ta1\tcap\tpinyin\nmv\tb\tonly three\n");
    file.close();
    std::vector<MovieEntry> entries;
    QString error;
    EXPECT_FALSE(movies::readMovieList(path, entries, error));
    EXPECT_TRUE(error.endsWith(QStringLiteral(":3: expected folder, name, spoken, caption and kind separated by tabs")))
        << error.toStdString();
    EXPECT_FALSE(movies::readMovieList(dir.filePath(QStringLiteral("missing.txt")), entries, error));
}

TEST(MovieFrames, AnimationComesBackToItsFirstFrameAndMoves) {
    const MovieEntry entry{QStringLiteral("song"), QStringLiteral("小燕子"), QString(), QStringLiteral("儿歌"),
                           MovieKind::Song};
    const QSize size(160, 90);
    const QImage first = movies::drawMovieFrame(entry, 0, 24, size);
    EXPECT_EQ(first, movies::drawMovieFrame(entry, 24, 24, size));
    EXPECT_NE(first, movies::drawMovieFrame(entry, 6, 24, size));
    EXPECT_EQ(first.size(), size);
}

TEST(Jingle, IsAWaveFileOfTheAskedLengthAndTheSameForTheSameName) {
    const QByteArray wav = movies::jingleWav(QStringLiteral("小星星"), 2.0);
    ASSERT_GE(wav.size(), 44);
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    EXPECT_EQ(wav.mid(8, 4), QByteArray("WAVE"));
    EXPECT_EQ(wav.size(), 44 + 2 * 44100);
    EXPECT_EQ(wav, movies::jingleWav(QStringLiteral("小星星"), 2.0));
    EXPECT_NE(wav, movies::jingleWav(QStringLiteral("小燕子"), 2.0));
}
