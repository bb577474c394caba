/*
 * Checks the shipped movie list against the pinyin menus and checks how the list reader reports
 * errors. The shipped list is read from the path in the MOVIE_LIST environment variable. Its
 * folder/name pairs must be exactly the idle movie mv/1 plus one mv/<item> per menu item, and each
 * entry's kind must follow from its folder and name. Malformed lists, written to a temporary file,
 * must be rejected with the number of the failing line.
 */
#include "MovieList.h"
#include "PinyinItems.h"
#include "TableFileForTest.h"

#include <gtest/gtest.h>
#include <set>

using movies::MovieEntry;
using movies::MovieKind;

namespace {

std::vector<MovieEntry> shippedList() {
    std::vector<MovieEntry> entries;
    QString error;
    // A failed read is only a non-fatal expectation, so the empty or partial list still reaches
    // the caller's checks, which then report what is missing.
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
    // The set comparison alone would pass if menu items were repeated, because the set drops
    // duplicates; the fixed count of 61 (60 pinyin items plus mv/1) also pins the menu's size.
    EXPECT_EQ(listed.size(), 61u);
}

TEST(MovieList, PinyinItemsAreMarkedAsPinyinAndTheStartMovieAsIdle) {
    std::set<QString> items;
    for (const auto& menu : pinyin::pinyinMenus())
        for (const QString& item : menu.items) items.insert(item);
    for (const MovieEntry& entry : shippedList()) {
        // Kind Pinyin holds exactly when the folder is mv and the name is a menu item; items.count
        // gives 0 or 1, which the && turns into a bool.
        EXPECT_EQ(entry.kind == MovieKind::Pinyin, entry.folder == QStringLiteral("mv") && items.count(entry.name))
            << entry.name.toStdString();
        EXPECT_EQ(entry.kind == MovieKind::Idle, entry.name == QStringLiteral("1")) << entry.name.toStdString();
    }
}

TEST(MovieList, MalformedLinesAreRejectedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* where;
    };
    // An unknown kind, a line in the old five-column form, a missing name.
    for (const Case& c : {Case{"# comment\nmv\ta\tpinyin\nmv\tb\tsong\n", ":3:"},
                          Case{"mv\t1\tidle\nmv\tc\tc1\t声母\tpinyin\n", ":2:"}, Case{"\nmv\t\tpinyin\n", ":2:"}}) {
        QTemporaryDir dir;
        const QString path = content::writeTableFile(dir, QStringLiteral("list.txt"), c.text);
        std::vector<MovieEntry> entries;
        QString error;
        EXPECT_FALSE(movies::readMovieList(path, entries, error)) << c.text;
        EXPECT_TRUE(error.endsWith(QString::fromUtf8(c.where) +
                                   QStringLiteral(" expected folder, name and kind separated by tabs")))
            << error.toStdString();
    }
    std::vector<MovieEntry> entries;
    QString error;
    // For a missing file only the false result is checked, not the message.
    EXPECT_FALSE(movies::readMovieList(QStringLiteral("/nonexistent/movies.txt"), entries, error));
}
