/*
 * Checks three text helpers. layouttext spaces out a lesson's characters and adds a blank line
 * after certain punctuation. characters splits a string into characters by code point. fixreading
 * replaces a word clip's start, end and pinyin from a table keyed by lesson number and character,
 * and leaves the clip untouched where no row matches.
 */
#include "Module1.h"

#include <gtest/gtest.h>

using namespace vorda;

TEST(Layouttext, SpacesAndRowBreaks) {
    struct Case {
        QString in;
        QString out;
    };
    // Each character is followed by a space, and commas and semicolons (ASCII and full-width) and
    // 。 add a blank line after that space, while ？ ！ ： 、 do not. Leading digits stay joined
    // ("12只", a lone "7" with no space), but digits inside "第12课" are spaced one by one.
    const Case cases[] = {
        {u"小小的。"_qs, u"小 小 的 。 \r\n\r\n"_qs},
        {u"12只"_qs, u"12只 "_qs},
        {u"第12课"_qs, u"第 1 2 课 "_qs},
        {u"我家，你家"_qs, u"我 家 ， \r\n\r\n你 家 "_qs},
        {u"好吗？好！"_qs, u"好 吗 ？ 好 ！ "_qs},
        {u"a,b;c；d"_qs, u"a , \r\n\r\nb ; \r\n\r\nc ； \r\n\r\nd "_qs},
        {u"春：、"_qs, u"春 ： 、 "_qs},
        {u"7"_qs, u"7"_qs},
        {QString(), QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(layouttext(c.in), c.out) << c.in.toStdString();
}

TEST(Layouttext, KeepsCharactersBeyondTheBasicPlaneWhole) {
    // U+20000 takes two UTF-16 units, yet it must come out as one character with one space after
    // it, not split between its surrogates.
    const QString rare = QString::fromUcs4(U"𠀀");
    EXPECT_EQ(layouttext(rare + u"。"_qs), rare + u" 。 \r\n\r\n"_qs);
    EXPECT_EQ(characters(u"a"_qs + rare + u"b"_qs), (QStringList{u"a"_qs, rare, u"b"_qs}));
}

TEST(Fixreading, EveryRowOfTheReadingTable) {
    struct Row {
        std::int32_t lesson;
        QString word;
        std::int32_t begin, end;
        QString pinyin;
    };
    const Row rows[] = {
        {4, u"青"_qs, 3360893, 3363324, u"qīng"_qs},   {4, u"元"_qs, 3366639, 3368846, u"yuán"_qs},
        {4, u"立"_qs, 3371935, 3374917, u"lì"_qs},     {4, u"甘"_qs, 3378004, 3379951, u"gān"_qs},
        {8, u"喜"_qs, 3510261, 3511733, u"xǐ"_qs},     {8, u"洗"_qs, 3511813, 3513231, u"xǐ"_qs},
        {20, u"起"_qs, 3418749, 3421078, u"qǐ"_qs},    {28, u"只"_qs, 3480887, 3482884, u"zhī"_qs},
        {28, u"知"_qs, 3483080, 3484864, u"zhī"_qs},   {38, u"大"_qs, 1494255, 1494726, u"dài"_qs},
        {41, u"为"_qs, 1618621, 1619127, u"wèi"_qs},   {55, u"为"_qs, 1618621, 1619127, u"wèi"_qs},
        {43, u"忙"_qs, 3385346, 3387263, u"máng"_qs},  {45, u"断"_qs, 3494526, 3496172, u"duàn"_qs},
        {47, u"干"_qs, 2316718, 2317135, u"gàn"_qs},   {47, u"只"_qs, 1905713, 1906420, u"zhǐ"_qs},
        {49, u"只"_qs, 1905713, 1906420, u"zhǐ"_qs},   {51, u"重"_qs, 2084387, 2084960, u"chóng"_qs},
        {60, u"重"_qs, 2084387, 2084960, u"chóng"_qs}, {62, u"重"_qs, 2084387, 2084960, u"chóng"_qs},
        {57, u"干"_qs, 2316718, 2317135, u"gàn"_qs},   {64, u"数"_qs, 2610404, 2610905, u"shù"_qs},
        {66, u"少"_qs, 2712700, 2713182, u"shào"_qs},  {70, u"背"_qs, 2879050, 2879551, u"bèi"_qs},
        {70, u"乐"_qs, 2876069, 2876578, u"yuè"_qs},   {72, u"几"_qs, 2956892, 2957318, u"jī"_qs},
        {73, u"波"_qs, 3503832, 3505595, u"bō"_qs},    {75, u"的"_qs, 3088300, 3088787, u"dí"_qs},
        {75, u"乘"_qs, 3508142, 3510175, u"chéng"_qs}, {77, u"发"_qs, 3168715, 3169130, u"fà"_qs},
    };
    for (const auto& r : rows) {
        // The start values 910, 1500 and "x" differ from every row, so each field that fixreading
        // writes shows up in the comparison.
        WordClip entry{r.word, 910, 1500, u"x"_qs};
        fixreading(r.lesson, entry);
        EXPECT_EQ(entry, (WordClip{r.word, r.begin, r.end, r.pinyin})) << r.lesson << " " << r.word.toStdString();
        // Adding 100 gives lessons 104 to 177, and none of them is in the table, so the clip must
        // stay as it was.
        WordClip elsewhere{r.word, 910, 1500, u"x"_qs};
        fixreading(r.lesson + 100, elsewhere);
        EXPECT_EQ(elsewhere, (WordClip{r.word, 910, 1500, u"x"_qs}));
    }
}

// 只 has rows in lessons 28, 47 and 49 with different clips and readings. Lesson 1 has none, and
// lesson 4's rows do not include 大.
TEST(Fixreading, SameCharacterDiffersByLesson) {
    WordClip a{u"只"_qs, 100, 200, u"zhī"_qs};
    fixreading(28, a);
    EXPECT_EQ(a.RECbegin, 3480887);
    WordClip b{u"只"_qs, 100, 200, u"zhī"_qs};
    fixreading(49, b);
    EXPECT_EQ(b, (WordClip{u"只"_qs, 1905713, 1906420, u"zhǐ"_qs}));
    WordClip c{u"只"_qs, 100, 200, u"zhī"_qs};
    fixreading(1, c);
    EXPECT_EQ(c, (WordClip{u"只"_qs, 100, 200, u"zhī"_qs}));
    WordClip d{u"大"_qs, 100, 200, u"dà"_qs};
    fixreading(4, d);
    EXPECT_EQ(d.pinyin, u"dà"_qs) << "lesson 4 has rows, but none for this character";
}

// The ǐ must be the single precomposed code point U+01D0, not i followed by a combining caron, so
// "xǐ" has length 2.
TEST(Fixreading, PinyinIsPrecomposed) {
    WordClip e{u"喜"_qs, 0, 0, QString()};
    fixreading(8, e);
    ASSERT_EQ(e.pinyin.size(), 2);
    EXPECT_EQ(e.pinyin[1].unicode(), 0x01D0);
}

// An unpaired high surrogate becomes a part by itself wherever it stands. In the third case the
// first one stands alone and the second pairs with the low surrogate that follows.
TEST(Characters, ALoneHighSurrogateIsACharacterOfItsOwn) {
    const QChar high(0xD840);
    const struct {
        QString text;
        QStringList parts;
    } cases[] = {
        {QString(high) + u"a"_qs, QStringList{QString(high), u"a"_qs}},
        {u"a"_qs + QString(high), QStringList{u"a"_qs, QString(high)}},
        {QString(high) + QString(high) + QChar(0xDC00), QStringList{QString(high), QString(high) + QChar(0xDC00)}},
    };
    for (const auto& c : cases) EXPECT_EQ(characters(c.text), c.parts) << c.text.size();
}
