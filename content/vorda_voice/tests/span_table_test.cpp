/*
 * Tests parseSpanTable and readSpanTable on tab-separated text: a header, then one span per line
 * with from, to, table, word and pinyin. Problems come back as text naming the line, and the tests
 * compare only its start. lessonOfTable is checked on its own, for the lesson number in a table
 * name.
 */
#include "SpanTable.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const QString header = QStringLiteral("from\tto\ttable\tword\tpinyin\n");

TEST(SpanTable, ReadsEverySpanWithItsTableWordAndPinyin) {
    // A CRLF ending and a trailing empty line are accepted. Punctuation keeps its span with an
    // empty pinyin.
    const auto table = vordavoice::parseSpanTable(header + QStringLiteral("20000\t20700\trecnum\t小\txiǎo\r\n"
                                                                          "300000\t300450\tlesson_4\t，\t\n"
                                                                          "502000\t502700\tduoyin\t背\tbēi\n\n"));
    ASSERT_TRUE(table.problem.isEmpty()) << table.problem.toStdString();
    ASSERT_EQ(table.spans.size(), 3u);
    EXPECT_EQ(table.spans[0].from, 20000);
    EXPECT_EQ(table.spans[0].to, 20700);
    EXPECT_EQ(table.spans[0].table, QStringLiteral("recnum"));
    EXPECT_EQ(table.spans[0].word, QStringLiteral("小"));
    EXPECT_EQ(table.spans[0].pinyin, QStringLiteral("xiǎo"));
    EXPECT_EQ(table.spans[1].table, QStringLiteral("lesson_4"));
    EXPECT_EQ(table.spans[1].word, QStringLiteral("，"));
    EXPECT_TRUE(table.spans[1].pinyin.isEmpty());
    EXPECT_EQ(table.spans[2].table, QStringLiteral("duoyin"));
    EXPECT_EQ(table.spans[2].pinyin, QStringLiteral("bēi"));
}

struct BadTable {
    QString text;
    const char* expected;
};

TEST(SpanTable, NamesTheLineThatDoesNotFit) {
    const std::vector<BadTable> cases = {
        {QStringLiteral("10\t20\trecnum\t小\txiǎo\n"), "line 1: expected the header"},
        {header + QStringLiteral("10\t20\trecnum\t小\n"), "line 2: expected 5 tab-separated fields, found 4"},
        {header + QStringLiteral("10\t20\trecnum\t小\txiǎo\nten\t20\trecnum\t小\txiǎo\n"), "line 3: the span"},
        {header + QStringLiteral("30\t20\trecnum\t小\txiǎo\n"), "line 2: the span"},
        {header + QStringLiteral("-5\t20\trecnum\t小\txiǎo\n"), "line 2: the span"},
        {header + QStringLiteral("10\t20\tlessons\t小\txiǎo\n"), "line 2: unknown table \"lessons\""},
        {header + QStringLiteral("10\t20\trecnum\t\txiǎo\n"), "line 2: the word is empty"},
    };
    for (const auto& c : cases) {
        const auto table = vordavoice::parseSpanTable(c.text);
        EXPECT_TRUE(table.problem.startsWith(QString::fromUtf8(c.expected))) << table.problem.toStdString();
    }
}

TEST(SpanTable, ReadsAFileAndNamesAFileItCannotRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("spans.tsv"));
    // Before the file exists, reading it reports "cannot read" followed by its path.
    EXPECT_TRUE(vordavoice::readSpanTable(path).problem.startsWith(QStringLiteral("cannot read ") + path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written as UTF-8, the character 鸟 must come back intact.
    file.write((header + QStringLiteral("21000\t21700\trecnum\t鸟\tniǎo\n")).toUtf8());
    file.close();
    const auto table = vordavoice::readSpanTable(path);
    EXPECT_TRUE(table.problem.isEmpty());
    ASSERT_EQ(table.spans.size(), 1u);
    EXPECT_EQ(table.spans[0].word, QStringLiteral("鸟"));
}

TEST(SpanTable, LessonTablesNameTheirLesson) {
    // Only lowercase "lesson_" followed by a number of zero or more gives that number. Any other
    // name, or a missing or negative number, gives -1.
    EXPECT_EQ(vordavoice::lessonOfTable(QStringLiteral("lesson_28")), 28);
    EXPECT_EQ(vordavoice::lessonOfTable(QStringLiteral("lesson_0")), 0);
    for (const char* other : {"recnum", "lesson_", "lesson_x", "lesson_-2", "Lesson_3", "kewen"})
        EXPECT_EQ(vordavoice::lessonOfTable(QString::fromUtf8(other)), -1) << other;
}

}  // namespace
