/*
 * Checks readTableLines on a file written by writeTableFile. The comment line, the empty line and
 * the line of spaces are dropped, yet they still count toward the line numbers 2 and 5. An empty
 * field between two tabs is kept, and an unreadable path gives false with that path named in the
 * error.
 */
#include "TableFileForTest.h"
#include "TextTable.h"

#include <gtest/gtest.h>

using content::TableLine;

TEST(TextTable, GivesTheFieldsOfEachLineWithItsNumberLeavingOutCommentsAndEmptyLines) {
    QTemporaryDir dir;
    const QString path = content::writeTableFile(dir, QStringLiteral("t.txt"), "# head\nmv\ta\tpinyin\n\n  \nsong\t小星星\t\tx\n");
    std::vector<TableLine> lines;
    QString error;
    ASSERT_TRUE(content::readTableLines(path, lines, error)) << error.toStdString();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 2);
    EXPECT_EQ(lines[0].fields, (QStringList{"mv", "a", "pinyin"}));
    EXPECT_EQ(lines[1].number, 5);
    EXPECT_EQ(lines[1].fields, (QStringList{"song", QStringLiteral("小星星"), "", "x"}));
}

TEST(TextTable, AFileThatCannotBeReadIsNamed) {
    std::vector<TableLine> lines;
    QString error;
    EXPECT_FALSE(content::readTableLines(QStringLiteral("/nonexistent/table.txt"), lines, error));
    EXPECT_EQ(error, QStringLiteral("cannot read /nonexistent/table.txt"));
}
