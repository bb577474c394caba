#include "LessonFiles.h"
#include "LessonLoader.h"
#include "Picking.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorda;

TEST(GbkText, EveryCharacterTakesItsGbkWidth) {
    const QString rare = QString::fromUcs4(U"𠀀");
    const GbkText text(u"a小，。：\r\n"_qs + rare + u"1 ŵ"_qs);
    // a, 小, ，, 。, ：, CR, LF, the rare character GBK cannot encode, 1, space, ŵ (not in GBK either).
    EXPECT_EQ(text.bytes().size(), 1 + 2 + 2 + 2 + 2 + 1 + 1 + 1 + 1 + 1 + 1);
    const int firstByteOf[] = {0, 1, 3, 5, 7, 9, 10, 11, 11, 12, 13, 14};
    for (int unit = 0; unit < 12; ++unit) EXPECT_EQ(text.byteOfUnit(unit), firstByteOf[unit]) << unit;
    EXPECT_EQ(text.byteOfUnit(12), 15);
    EXPECT_EQ(text.unitOfByte(2), 1);
    EXPECT_EQ(text.unitOfByte(11), 7);
    EXPECT_EQ(text.unitOfByte(15), 12);
    EXPECT_EQ(text.slice(1, 4), u"小，"_qs);
    EXPECT_EQ(text.slice(11, 11), rare);
    EXPECT_EQ(text.slice(3, 2), QString());
    EXPECT_EQ(text.bytes().mid(1, 2), QByteArray("\xD0\xA1"));
    EXPECT_EQ(text.last(), 14);
    EXPECT_EQ(GbkText(QString()).last(), -1);
}

TEST(IsDelimiter, DependsOnTheReadingMode) {
    struct Case {
        char byte;
        bool whole, row, character, other;
    };
    const Case cases[] = {{'\r', false, true, true, false}, {'\n', false, false, false, false},
                          {' ', false, false, true, false},  {'0', false, false, true, false},
                          {'9', false, false, true, false},  {'a', false, false, false, false},
                          {'\xD0', false, false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsDelimiter(c.byte, 0), c.whole) << int(c.byte);
        EXPECT_EQ(IsDelimiter(c.byte, 1), c.row) << int(c.byte);
        EXPECT_EQ(IsDelimiter(c.byte, 2), c.character) << int(c.byte);
        EXPECT_EQ(IsDelimiter(c.byte, 7), c.other) << int(c.byte);
    }
}

TEST(PickSpan, RunsAroundThePosition) {
    // "\r\n小 的 \r\n\r\n12只 a \r\n": bytes 0 CR, 1 LF, 2-3 小, 4 sp, 5-6 的, 7 sp, 8 CR, 9 LF, 10 CR, 11 LF,
    // 12 '1', 13 '2', 14-15 只, 16 sp, 17 a, 18 sp, 19 CR, 20 LF.
    const QByteArray bytes = GbkText(u"\r\n小 的 \r\n\r\n12只 a \r\n"_qs).bytes();
    struct Case {
        int pos;
        std::int16_t readword;
        std::optional<ByteSpan> span;
    };
    const Case cases[] = {
        {2, 2, ByteSpan{1, 3}},    // first character of a row: with the LF before it
        {5, 2, ByteSpan{5, 6}},    // a character
        {6, 2, ByteSpan{5, 6}},    // its second byte
        {7, 2, ByteSpan{5, 6}},    // the space after it
        {12, 2, std::nullopt},     // a digit
        {14, 2, ByteSpan{14, 15}}, // a character right after digits
        {17, 2, std::nullopt},     // a lone one-byte character
        {10, 2, std::nullopt},     // an empty line
        {3, 1, ByteSpan{1, 7}},    // a row, with its leading LF and trailing space
        {10, 1, std::nullopt},     // an empty line in row mode
        {0, 0, ByteSpan{0, 20}},   // whole lesson: everything, wherever the pointer is
        {20, 0, ByteSpan{0, 20}},
        {400, 2, std::nullopt},    // past the end
        {-3, 0, ByteSpan{0, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(pickSpan(bytes, c.pos, c.readword), c.span) << c.pos << "/" << c.readword;
    EXPECT_EQ(pickSpan(QByteArray(), 0, 0), std::nullopt);
}

TEST(RowOfLine, TitleAndRowsWithEmptyLinesBetween) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 2},
                                                           {6, 2}, {7, 3}, {8, 4}, {9, 4}, {10, 4}, {11, 5}};
    for (auto [line, row] : cases) EXPECT_EQ(rowOfLine(line), row) << line;
}

TEST(PointPacking, PixelsFromTwipsAndTheAnswerSplit) {
    EXPECT_EQ(packPoint(1500, 3000, 15, 15), 200 * 65536 + 100);
    // 22.5 pixels rounds to 22 (halves to even).
    EXPECT_EQ(packPoint(337.5, 0, 15, 15), 22);
    const CharAtPoint at = splitCharFromPoint(9 * 65536 + 41);
    EXPECT_EQ(at.pos, 41);
    EXPECT_EQ(at.line, 9);
    EXPECT_EQ(splitCharFromPoint(static_cast<std::int32_t>(0x0001FFFF)).pos, -1);
}

TEST(Giveshu, FillsTheReadingListByMode) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"lessons.dat"_qs);
    lessons::testing::writeSqlite(path.toStdString(), lessons::testing::fixtureTables());
    LessonLoader lesson;
    lesson.open(path);
    ASSERT_TRUE(lesson.select(u"小小的船"_qs).completed);

    ReadingState state;
    const ClipList sentinel = {WordClip{u"x"_qs, 1, 2, QString()}};
    state.readword = 1;
    for (std::int16_t row = 0; row <= 4; ++row) {
        giveshu(state, lesson, row);
        EXPECT_EQ(state.readlist, lesson.rowlist(row)) << row;
    }
    for (std::int16_t row : {std::int16_t(5), std::int16_t(-1)}) {
        state.readlist = sentinel;
        giveshu(state, lesson, row);
        EXPECT_EQ(state.readlist, sentinel) << row;
    }
    state.readword = 0;
    giveshu(state, lesson, 5);
    EXPECT_EQ(state.readlist, lesson.alllist());
    EXPECT_EQ(state.readlist.size(), 25u);
    state.readword = 2;
    state.readlist = sentinel;
    giveshu(state, lesson, 1);
    EXPECT_EQ(state.readlist, sentinel);
}
