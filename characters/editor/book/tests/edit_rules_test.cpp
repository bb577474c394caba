/*
 * Checks the editor's lesson rules against a fixture book. problems() returns the messages that
 * stop a save, in a fixed order, while notices() returns warnings that do not. Every case starts
 * from a fresh copy of cat(), makes one change and compares the whole message list, so each case
 * also shows that no other rule fires. The index given with a lesson says which book position it
 * would take, and -1 means a lesson not yet in the book.
 */
#include "BookFixtures.h"
#include "EditRules.h"
#include "LessonText.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;

namespace {

// A sound new lesson of the fixture's characters, changed by each case.
Lesson cat() { return lessonOf(u"20"_qs, u"小猫"_qs, {u"小花猫。"_qs}); }

// One row of the table: a label printed on failure, the change made to the lesson, the index
// handed to problems() and the exact messages expected. With index 1 the lesson takes the place of
// the fixture's lesson 13, so its own number and name are not counted as taken; with -1 it is
// checked against every lesson.
struct Case {
    const char* what;
    std::function<void(Lesson&)> change;
    int index;
    QStringList expected;
};

}  // namespace

// The number must fit a signed 32-bit int, so 2147483647 passes and 2147483648 does not. Numbers
// compare by value, so 013 clashes with 13. Rows break at ，；;, and 。 whether they are typed as
// separate rows or as one, so 小，小；小;小,小。 is five rows, one over the limit, while 、！？： break
// nothing. With the name 小猫, a text of 32762 characters passes and one of 32767 is too long.
TEST(EditRules, ProblemsOfALesson) {
    QTemporaryDir dir;
    const LessonBook book = fixtureBook(dir.path());
    // Lesson 13, 我的家; the cases that copy it with index 1 show a lesson does not clash with
    // itself, while the number 5 still clashes with 空课.
    const Lesson home = book.lesson(1);
    const Case cases[] = {
        {"sound", [](Lesson&) {}, -1, {}},
        {"no number", [](Lesson& l) { l.idText.clear(); }, -1, {rule::emptyNumber()}},
        {"Chinese number", [](Lesson& l) { l.idText = u"二十"_qs; }, -1, {rule::nonNumericNumber(u"二十"_qs)}},
        {"letters after", [](Lesson& l) { l.idText = u"12a"_qs; }, -1, {rule::nonNumericNumber(u"12a"_qs)}},
        {"negative", [](Lesson& l) { l.idText = u"-3"_qs; }, -1, {rule::nonNumericNumber(u"-3"_qs)}},
        {"beyond 32 bits", [](Lesson& l) { l.idText = u"2147483648"_qs; }, -1,
         {rule::nonNumericNumber(u"2147483648"_qs)}},
        {"largest", [](Lesson& l) { l.idText = u"2147483647"_qs; }, -1, {}},
        {"taken", [](Lesson& l) { l.idText = u"13"_qs; }, -1, {rule::duplicateNumber(u"13"_qs, u"我的家"_qs)}},
        {"taken, leading zero", [](Lesson& l) { l.idText = u"013"_qs; }, -1,
         {rule::duplicateNumber(u"013"_qs, u"我的家"_qs)}},
        {"its own number", [&](Lesson& l) { l = home; }, 1, {}},
        {"another's number", [&](Lesson& l) { l = home; l.idText = u"5"_qs; }, 1,
         {rule::duplicateNumber(u"5"_qs, u"空课"_qs)}},
        {"blank name", [](Lesson& l) { l.name = u"  "_qs; }, -1, {rule::emptyName()}},
        {"mark in the name", [](Lesson& l) { l.name = u"小猫，小猫"_qs; }, -1, {rule::rowMarkInName(u"，"_qs)}},
        {"other marks in the name", [](Lesson& l) { l.name = u"小猫！小猫？"_qs; }, -1, {}},
        {"name taken", [](Lesson& l) { l.name = u"我的家"_qs; }, -1, {rule::duplicateName(u"我的家"_qs)}},
        {"its own name", [&](Lesson& l) { l = home; }, 1, {}},
        {"no rows", [](Lesson& l) { l.rows.clear(); }, -1, {rule::emptyText()}},
        {"blank rows", [](Lesson& l) { l.rows = QStringList{u" "_qs, QString()}; }, -1, {rule::emptyText()}},
        {"four rows", [](Lesson& l) { l.rows = QStringList{u"小，"_qs, u"小，"_qs, u"小，"_qs, u"小。"_qs}; }, -1, {}},
        {"five rows", [](Lesson& l) { l.rows = QStringList{u"小，"_qs, u"小，"_qs, u"小，"_qs, u"小，"_qs, u"小"_qs}; },
         -1, {rule::tooManyRows(5)}},
        {"five rows typed as one", [](Lesson& l) { l.rows = QStringList{u"小，小；小;小,小。"_qs}; }, -1,
         {rule::tooManyRows(5)}},
        {"marks that break no row", [](Lesson& l) { l.rows = QStringList{u"小、小！小？小：小。"_qs}; }, -1, {}},
        {"too long", [](Lesson& l) { l.rows = QStringList{QString(32767, QChar(0x5C0F))}; }, -1, {rule::textTooLong()}},
        {"longest", [](Lesson& l) { l.rows = QStringList{QString(32767 - 2 - 3, QChar(0x5C0F))}; }, -1, {}},
        {"picture number with spaces", [](Lesson& l) { l.num = u" 7 "_qs; }, -1, {}},
        {"no picture number", [](Lesson& l) { l.num.clear(); }, -1, {rule::nonNumericPicture(QString())}},
        {"picture path", [](Lesson& l) { l.num = u"../7"_qs; }, -1, {rule::nonNumericPicture(u"../7"_qs)}},
        {"character without reading", [](Lesson& l) { l.name = u"小龙"_qs; }, -1, {rule::noReading(u"龙"_qs)}},
        {"named twice, told once", [](Lesson& l) { l.name = u"龙龙"_qs; }, -1, {rule::noReading(u"龙"_qs)}},
        {"reading chosen", [](Lesson& l) { l.name = u"小龙"_qs; l.chosenReadings.insert(1, u"lóng"_qs); }, -1, {}},
        {"no reading for punctuation", [](Lesson& l) { l.rows = QStringList{u"小花猫!"_qs}; }, -1, {}},
        {"two readings", [](Lesson& l) { l.chosenReadings = {{0, u"xiǎo"_qs}, {2, u"shǎo"_qs}}; }, -1,
         {rule::twoReadings(u"小"_qs)}},
        {"one reading chosen twice", [](Lesson& l) { l.chosenReadings = {{0, u"shǎo"_qs}, {2, u"shǎo"_qs}}; }, -1, {}},
        {"reading fixed by vorda", [](Lesson& l) { l.idText = u"28"_qs; l.name = u"只猫"_qs; l.chosenReadings.insert(0, u"zhǐ"_qs); },
         -1, {rule::fixedReading(u"28"_qs, u"只"_qs, u"zhī"_qs, u"zhǐ"_qs)}},
        {"reading given by vorda", [](Lesson& l) { l.idText = u"28"_qs; l.name = u"只猫"_qs; }, -1, {}},
        {"everything missing", [](Lesson& l) { l = Lesson(); }, -1,
         {rule::emptyNumber(), rule::emptyName(), rule::emptyText(), rule::nonNumericPicture(QString())}},
    };
    // Chosen readings are keyed by position across the name and then the text. In cat(), positions
    // 0 and 1 are 小猫 and 2 is the 小 of 小花猫, so xiǎo at 0 and shǎo at 2 give one twoReadings
    // problem, and the same reading at both gives none.
    for (const Case& c : cases) {
        Lesson l = cat();
        c.change(l);
        EXPECT_EQ(problems(book, l, c.index), c.expected) << c.what;
    }
}

// Characters that are neither Han nor punctuation or spaces, such as letters, digits, emoji and
// full-width signs, produce a single notice naming each once in text order, while problems() stays
// empty, so the lesson can still be saved.
TEST(EditRules, SignsVordaPassesOverAreNoticedButDoNotStopASave) {
    QTemporaryDir dir;
    const LessonBook book = fixtureBook(dir.path());
    const struct {
        const char* what;
        QString name;
        QString row;
        QStringList unread;
    } cases[] = {
        {"letters, digits and an emoji", u"小猫"_qs, u"A1小猫🐱。"_qs, {u"A"_qs, u"1"_qs, u"🐱"_qs}},
        {"each told once, in text order", u"1号小猫"_qs, u"小猫1，A小猫A。"_qs, {u"1"_qs, u"A"_qs}},
        {"full-width letters and digits", u"小猫"_qs, u"Ｂ２小猫。"_qs, {u"Ｂ"_qs, u"２"_qs}},
        {"signs", u"小猫"_qs, u"小猫＋小猫～"_qs, {u"＋"_qs, u"～"_qs}},
        {"punctuation and spaces", u"小猫"_qs, u"“小猫”、小 猫！（小猫）……"_qs, {}},
        {"Han outside the Basic Multilingual Plane", u"小猫"_qs, u"小𠀀。"_qs, {}},
    };
    for (const auto& c : cases) {
        Lesson l = lessonOf(u"20"_qs, c.name, {c.row});
        // Han characters the book has no record for get a chosen reading, so only the non-Han ones
        // are left to notice; 𠀀 lies outside the Basic Multilingual Plane and still raises no
        // notice.
        for (const TextCharacter& ch : textCharacters(l))
            if (isHan(ch.character) && !book.character(ch.character)) l.chosenReadings.insert(ch.position, u"hào"_qs);
        EXPECT_EQ(notices(l), c.unread.isEmpty() ? QStringList() : QStringList{rule::unreadCharacters(c.unread)})
            << c.what;
        EXPECT_EQ(problems(book, l, -1), QStringList()) << c.what;
    }
    EXPECT_EQ(rule::unreadCharacters({u"A"_qs, u"1"_qs, u"🐱"_qs}),
              u"A、1、🐱不是汉字：识字练习不教这些字，点它们也不会读出来。"_qs);
}

// Each message puts its values in parentheses or inline, as these strings show, and ends with a
// full-width ！.
TEST(EditRules, MessagesInTheProgramsStyle) {
    EXPECT_EQ(rule::duplicateNumber(u"13"_qs, u"我的家"_qs), u"课号(13)已被课文(我的家)使用！"_qs);
    EXPECT_EQ(rule::noReading(u"龙"_qs), u"字(龙)没有读音，请选择读音！"_qs);
    EXPECT_EQ(rule::tooManyRows(5), u"课文内容最多4行，现在有5行！"_qs);
    EXPECT_EQ(rule::fixedReading(u"28"_qs, u"只"_qs, u"zhī"_qs, u"zhǐ"_qs), u"第28课的字(只)固定读作zhī，不能改读zhǐ！"_qs);
}
