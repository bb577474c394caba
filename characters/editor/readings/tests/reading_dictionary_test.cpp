/*
 * Tests the reading dictionary two ways: against the full table the build installs, found through
 * VORDA_READING_TABLE, and against small tables written to a temporary folder to check parsing and
 * failure messages. The built table is loaded once and shared by every test of its suite.
 */
#include "ReadingDictionary.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using editor::ReadingDictionary;

QString text(const char16_t* s) { return QString::fromUtf16(s); }
char32_t character(const char16_t* s) { return editor::characterOf(text(s)); }

// The table the build made from Unihan, as the editor loads it.
class BuiltDictionary : public testing::Test {
protected:
    // Loading once per suite spares each test the parse of the large table.
    static void SetUpTestSuite() {
        dictionary_ = new ReadingDictionary;
        ASSERT_TRUE(dictionary_->load(QStringLiteral(VORDA_READING_TABLE))) << dictionary_->problem().toStdString();
    }
    static void TearDownTestSuite() { delete dictionary_; }
    static ReadingDictionary* dictionary_;
};
ReadingDictionary* BuiltDictionary::dictionary_ = nullptr;

struct Known {
    const char16_t* character;
    const char16_t* usual;                   // the first reading
    std::vector<const char16_t*> alsoRead;   // readings that must follow it
    bool polyphonic;
};

TEST_F(BuiltDictionary, GivesTheUsualReadingFirstAndMarksCharactersReadSeveralWays) {
    // Each case gives the reading that must come first, others that must follow it, and whether
    // more than one is in common use; 一 lists three readings but only one in common use.
    const std::vector<Known> cases = {
        {u"一", u"yī", {u"yí", u"yì"}, false},  // the tone changes are known, yet 一 has one reading
        {u"行", u"xíng", {u"háng"}, true},
        {u"长", u"zhǎng", {u"cháng"}, true},
        {u"的", u"de", {u"dí", u"dì"}, true},
        {u"乐", u"lè", {u"yuè"}, true},
        {u"妈", u"mā", {u"ma"}, false},
        {u"女", u"nǚ", {}, false},
        {u"绿", u"lǜ", {u"lù"}, true},
    };
    for (const Known& c : cases) {
        const QStringList readings = dictionary_->readings(character(c.character));
        SCOPED_TRACE(text(c.character).toStdString() + ": " + readings.join(QLatin1Char(' ')).toStdString());
        ASSERT_FALSE(readings.isEmpty());
        EXPECT_EQ(readings.front(), text(c.usual));
        for (const char16_t* other : c.alsoRead) EXPECT_TRUE(readings.mid(1).contains(text(other)));
        EXPECT_EQ(dictionary_->isPolyphonic(character(c.character)), c.polyphonic);
        // removeDuplicates on a copy returns how many it dropped, so 0 means no reading appears
        // twice.
        EXPECT_EQ(QStringList(readings).removeDuplicates(), 0);
    }
}

TEST_F(BuiltDictionary, WritesToneMarksAsPrecomposedLetters) {
    const QStringList readings = dictionary_->readings(character(u"绿"));
    ASSERT_FALSE(readings.isEmpty());
    EXPECT_EQ(readings.front().size(), 2);  // l and U+01DC
    EXPECT_EQ(readings.front().at(1).unicode(), 0x01DC);
}

TEST_F(BuiltDictionary, KnowsAReadingWithItsMarksComposedOrNot) {
    EXPECT_TRUE(dictionary_->knows(character(u"乐"), text(u"yuè")));
    // Here yue with a combining grave is composed to yuè before the lookup; a different tone or an
    // empty reading is not known.
    EXPECT_TRUE(dictionary_->knows(character(u"乐"), text(u"yue\u0300")));
    EXPECT_FALSE(dictionary_->knows(character(u"乐"), text(u"yuě")));
    EXPECT_FALSE(dictionary_->knows(character(u"乐"), QString()));
}

TEST_F(BuiltDictionary, KnowsNothingOfWhatIsNotAChineseCharacter) {
    // A Latin letter, full-width punctuation, a digit and katakana all have no entry.
    for (const char16_t* s : {u"A", u"，", u"。", u"1", u"ア"}) {
        EXPECT_TRUE(dictionary_->readings(character(s)).isEmpty()) << text(s).toStdString();
        EXPECT_FALSE(dictionary_->isPolyphonic(character(s)));
    }
    EXPECT_TRUE(dictionary_->readings(0).isEmpty());
    // More than 20000 entries show that the whole table was loaded.
    EXPECT_GT(dictionary_->size(), 20000u);
}

class DictionaryFile : public testing::Test {
protected:
    // Each call writes the same file name in the test's temporary folder and truncates it, so each
    // table replaces the last.
    QString write(const QByteArray& content) {
        const QString path = dir_.filePath(QStringLiteral("readings.tsv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(DictionaryFile, ReadsCharactersOutsideTheBasicPlane) {
    ReadingDictionary dictionary;
    ASSERT_TRUE(dictionary.load(write("# comment\n\xF0\xA0\x80\x80\tqiū\t1\n")));
    // The character is read back under a code point above 0xFFFF, which takes a surrogate pair in
    // UTF-16, so characterOf must count code points.
    EXPECT_EQ(dictionary.readings(0x20000), QStringList{text(u"qiū")});
}

TEST_F(DictionaryFile, AMissingOrDamagedTableGivesAChineseMessageAndAnEmptyDictionary) {
    struct Case {
        QByteArray content;
        const char16_t* message;
    };
    const std::vector<Case> cases = {
        {"行\txíng háng\t3\n", u"第1行已损坏！"},   // more in common use than listed
        {"行\txíng háng\n", u"第1行已损坏！"},
        {"好\thǎo\t1\n行行\txíng\t1\n", u"第2行已损坏！"},
        {"行\t\t1\n", u"第1行已损坏！"},
        {"# only a comment\n", u"已损坏！"},
        {QByteArray("\xFF\xFE\x00\x01", 4), u"第1行已损坏！"},
    };
    for (const Case& c : cases) {
        ReadingDictionary dictionary;
        // Loading a good table first shows that a failed load also drops what was loaded before.
        ASSERT_TRUE(dictionary.load(write("一\tyī\t1\n")));
        EXPECT_FALSE(dictionary.load(write(c.content)));
        EXPECT_TRUE(dictionary.problem().startsWith(text(u"读音词典("))) << dictionary.problem().toStdString();
        // Only the end is compared because the middle holds the temporary path; the comment-only
        // case is checked without a line number.
        EXPECT_TRUE(dictionary.problem().endsWith(text(c.message))) << dictionary.problem().toStdString();
        EXPECT_EQ(dictionary.size(), 0u);
    }

    ReadingDictionary dictionary;
    // A missing file has its own message, which names the path, and leaves the dictionary empty.
    EXPECT_FALSE(dictionary.load(dir_.filePath(QStringLiteral("none.tsv"))));
    EXPECT_EQ(dictionary.problem(), text(u"找不到读音词典(") + dir_.filePath(QStringLiteral("none.tsv")) + text(u")！"));
    EXPECT_TRUE(dictionary.readings(character(u"一")).isEmpty());
}

}  // namespace
