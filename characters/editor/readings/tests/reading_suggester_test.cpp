/*
 * Tests how the suggester puts the lesson database's reading before the installed dictionary's,
 * which database readings it keeps, and what it offers when either source lacks a character. Each
 * test loads the built table afresh into its fixture.
 */
#include "ReadingSuggester.h"

#include <gtest/gtest.h>


namespace {

using editor::ReadingSuggester;

QString text(const char16_t* s) { return QString::fromUtf16(s); }
QStringList texts(std::initializer_list<const char16_t*> list) {
    QStringList out;
    for (const char16_t* s : list) out << text(s);
    return out;
}

class ReadingSuggesterTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dictionary_.load(QStringLiteral(VORDA_READING_TABLE))) << dictionary_.problem().toStdString();
    }
    editor::ReadingDictionary dictionary_;
};

TEST_F(ReadingSuggesterTest, TheDatabaseReadingComesFirstThenTheDictionarys) {
    ReadingSuggester suggester(dictionary_);
    suggester.addDatabaseReading(text(u"乐"), text(u"yuè"));
    suggester.addDatabaseReading(text(u"一"), text(u"yī"));

    // The database reading yuè is also one of the dictionary's, so it appears once, first,
    // followed by lè; polyphony still comes from the dictionary.
    const auto music = suggester.suggest(text(u"乐"));
    EXPECT_EQ(music.readings, texts({u"yuè", u"lè"}));  // no reading twice
    EXPECT_TRUE(music.fromDatabase);
    EXPECT_TRUE(music.polyphonic);
    EXPECT_EQ(music.suggested(), text(u"yuè"));

    const auto one = suggester.suggest(text(u"一"));
    EXPECT_EQ(one.suggested(), text(u"yī"));
    EXPECT_TRUE(one.fromDatabase);
    EXPECT_FALSE(one.polyphonic);
}

TEST_F(ReadingSuggesterTest, WithoutADatabaseReadingTheDictionarysUsualReadingIsSuggested) {
    ReadingSuggester suggester(dictionary_);
    // A database reading for another character does not change what 行 gets.
    suggester.addDatabaseReading(text(u"乐"), text(u"yuè"));
    const auto walk = suggester.suggest(text(u"行"));
    EXPECT_EQ(walk.suggested(), text(u"xíng"));
    EXPECT_TRUE(walk.readings.contains(text(u"háng")));
    EXPECT_FALSE(walk.fromDatabase);
    EXPECT_TRUE(walk.polyphonic);
}

TEST_F(ReadingSuggesterTest, TheFirstDatabaseReadingOfACharacterCounts) {
    ReadingSuggester suggester(dictionary_);
    suggester.addDatabaseReading(text(u"长"), QString());       // an empty reading says nothing
    suggester.addDatabaseReading(text(u"长"), text(u" cháng "));
    suggester.addDatabaseReading(text(u"长"), text(u"zhǎng"));
    suggester.addDatabaseReading(text(u"长大"), text(u"zhǎng dà"));  // not one character
    // The empty reading is skipped, " cháng " is trimmed and kept as first, and the later zhǎng is
    // ignored as a database reading but returns as a dictionary one; the two-character word is
    // never stored.
    EXPECT_EQ(suggester.suggest(text(u"长")).readings, texts({u"cháng", u"zhǎng"}));
    EXPECT_FALSE(suggester.suggest(text(u"长大")).fromDatabase);

    suggester.clearDatabaseReadings();
    // After clearing, the dictionary's usual reading zhǎng is suggested again.
    EXPECT_EQ(suggester.suggest(text(u"长")).suggested(), text(u"zhǎng"));
}

TEST_F(ReadingSuggesterTest, AReadingTheDictionaryLacksStillComesFromTheDatabase) {
    ReadingSuggester suggester(dictionary_);
    // A word the dictionary has no entry for still gets its database reading.
    suggester.addDatabaseReading(text(u"A"), text(u"ēi"));
    EXPECT_EQ(suggester.suggest(text(u"A")).readings, texts({u"ēi"}));
    EXPECT_TRUE(suggester.suggest(text(u"A")).fromDatabase);

    // With neither source every part of the suggestion is empty or false.
    const auto unknown = suggester.suggest(text(u"，"));
    EXPECT_TRUE(unknown.readings.isEmpty());
    EXPECT_EQ(unknown.suggested(), QString());
    EXPECT_FALSE(unknown.polyphonic);
    EXPECT_FALSE(unknown.fromDatabase);
}

}  // namespace
