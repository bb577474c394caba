/*
 * Tests what voiceNeeds reports a lesson still lacks before it can be saved. That means clips for
 * new characters, clips for readings that differ from a character's stored one, and a continuous
 * reading with its rows and pinyin. unvoicedLessons lists the lessons that still need something,
 * in order. voiceLesson fills these needs at a given offset, after which the lists empty. The
 * fixture book gets 长 stored with its usual reading cháng, so lessons can choose a different
 * reading for it.
 */
#include "BookFixtures.h"
#include "VoiceNeeds.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;

namespace editor {
// Lets gtest print a VoiceRequest as its word and pinyin in failure messages.
void PrintTo(const VoiceRequest& r, std::ostream* os) { *os << r.word.toStdString() << " " << r.pinyin.toStdString(); }
}  // namespace editor

namespace {

class VoiceNeedsTest : public ::testing::Test {
protected:
    void SetUp() override {
        book_ = fixtureBook(dir_.path());
        book_.addCharacter({u"长"_qs, {60000, 60400}, u"cháng"_qs});
    }

    // Lesson 30 "长龙": 长 read zhǎng, the new character 龙 read lóng.
    int addDragon() {
        Lesson l = lessonOf(u"30"_qs, u"长龙"_qs, {u"小猫长，"_qs, u"我家。"_qs});
        l.chosenReadings = {{0, u"zhǎng"_qs}, {1, u"lóng"_qs}};
        EXPECT_EQ(book_.add(l), QStringList());
        return book_.count() - 1;
    }

    QTemporaryDir dir_;
    LessonBook book_;
};

}  // namespace

TEST_F(VoiceNeedsTest, StoredLessonsNeedNothing) {
    for (int i = 0; i < book_.count(); ++i) EXPECT_TRUE(voiceNeeds(book_, i).isEmpty()) << i;
    EXPECT_EQ(unvoicedLessons(book_), QVector<int>());
}

// Adding a lesson whose new character has no reading is refused with the message shown. Choosing
// lóng at position 0 lets it in. Once the first lesson is voiced at 700000, 龙 is stored, so the
// second lesson no longer asks for it.
TEST_F(VoiceNeedsTest, LessonsToVoiceInOrder) {
    const int dragon = addDragon();
    ASSERT_EQ(book_.add(lessonOf(u"31"_qs, u"龙猫"_qs, {u"小龙猫。"_qs})), QStringList{u"字(龙)没有读音，请选择读音！"_qs});
    Lesson l = lessonOf(u"31"_qs, u"龙猫"_qs, {u"小龙猫。"_qs});
    l.chosenReadings.insert(0, u"lóng"_qs);
    ASSERT_EQ(book_.add(l), QStringList());
    EXPECT_EQ(unvoicedLessons(book_), (QVector<int>{dragon, dragon + 1}));
    // Both lessons ask for 龙 until one of them has it voiced.
    EXPECT_EQ(voiceNeeds(book_, dragon + 1).characters, (QVector<VoiceRequest>{{u"龙"_qs, u"lóng"_qs}}));
    voiceLesson(book_, dragon, 700000);
    EXPECT_EQ(unvoicedLessons(book_), QVector<int>{dragon + 1});
    EXPECT_TRUE(voiceNeeds(book_, dragon + 1).characters.isEmpty());
}

// The pinyin has one entry per character of the rows, with empty strings for punctuation. That
// gives 11 entries, and the stored reading ends up the same size. After voicing at 700000, 龙 gets
// the span 700000–700300 and the own reading of 长 gets 701000–701300.
TEST_F(VoiceNeedsTest, NewLessonNeedsItsNewCharactersOwnReadingsAndReading) {
    const int i = addDragon();
    const VoiceNeeds needs = voiceNeeds(book_, i);
    EXPECT_EQ(needs.characters, (QVector<VoiceRequest>{{u"龙"_qs, u"lóng"_qs}}));
    EXPECT_EQ(needs.ownReadings, (QVector<VoiceRequest>{{u"长"_qs, u"zhǎng"_qs}}));
    EXPECT_TRUE(needs.continuousReading);
    EXPECT_EQ(needs.readingRows, (QStringList{u"长龙"_qs, u"小猫长，"_qs, u"我家。"_qs, u"。"_qs, u"。"_qs}));
    EXPECT_EQ(needs.readingPinyin, (QStringList{u"zhǎng"_qs, u"lóng"_qs, u"xiǎo"_qs, u"māo"_qs, u"zhǎng"_qs, QString(),
                                                u"wǒ"_qs, u"jiā"_qs, QString(), QString(), QString()}));

    voiceLesson(book_, i, 700000);
    EXPECT_TRUE(voiceNeeds(book_, i).isEmpty());
    EXPECT_EQ(book_.characters().back(), (CharacterRecord{u"龙"_qs, {700000, 700300}, u"lóng"_qs}));
    EXPECT_EQ(neededOwnReadings(book_, book_.lesson(i)), (QVector<OwnReading>{{u"长"_qs, {701000, 701300}, u"zhǎng"_qs}}));
    EXPECT_EQ(book_.lesson(i).reading.size(), 11);
}

// Going back to the stored reading needs no clip of its own, but the continuous reading must be
// made again because its pinyin changed.
TEST_F(VoiceNeedsTest, ReadingBackToTheUsualOneNeedsNoOwnReadingButANewContinuousReading) {
    const int i = addDragon();
    voiceLesson(book_, i, 700000);
    Lesson l = book_.lesson(i);
    l.chosenReadings[0] = u"cháng"_qs;
    ASSERT_EQ(book_.update(i, l), QStringList());
    const VoiceNeeds needs = voiceNeeds(book_, i);
    EXPECT_TRUE(needs.characters.isEmpty());
    EXPECT_TRUE(needs.ownReadings.isEmpty());
    EXPECT_TRUE(needs.continuousReading);
    EXPECT_EQ(needs.readingPinyin.front(), u"cháng"_qs);
    EXPECT_TRUE(neededOwnReadings(book_, book_.lesson(i)).isEmpty());

    // Back again: the clip made before is still there.
    l = book_.lesson(i);
    l.chosenReadings[0] = u"zhǎng"_qs;
    ASSERT_EQ(book_.update(i, l), QStringList());
    // The zhǎng clip made earlier is still stored, so choosing it again needs no new own reading.
    EXPECT_TRUE(voiceNeeds(book_, i).ownReadings.isEmpty());
}

// 一 alone has no reading and is refused. With 只 as the new character, its reading is zhī, and
// voicing leaves no own reading needed.
TEST_F(VoiceNeedsTest, VordasOwnReadingsNeedNoRow) {
    // Lesson 28: vorda reads 只 zhī there whatever the database says; the new character takes that reading.
    ASSERT_EQ(book_.add(lessonOf(u"28"_qs, u"一只猫"_qs, {u"小猫。"_qs})), QStringList{u"字(一)没有读音，请选择读音！"_qs});
    Lesson l = lessonOf(u"28"_qs, u"只猫"_qs, {u"小猫。"_qs});
    ASSERT_EQ(book_.add(l), QStringList());
    const int i = book_.count() - 1;
    EXPECT_EQ(voiceNeeds(book_, i).characters, (QVector<VoiceRequest>{{u"只"_qs, u"zhī"_qs}}));
    voiceLesson(book_, i, 700000);
    EXPECT_TRUE(neededOwnReadings(book_, book_.lesson(i)).isEmpty());
}

TEST_F(VoiceNeedsTest, StoredCharactersToLearnAreWhatVordaLooksUp) {
    Lesson home = book_.lesson(1);
    home.wenzi = u"我家！"_qs;
    home.reading.clear();
    LessonBook book = book_;
    ASSERT_EQ(book.update(1, home), QStringList());
    const VoiceNeeds needs = voiceNeeds(book, 1);
    // The stored characters stay while the text does; a mark vorda would look up needs a clip too.
    EXPECT_EQ(needs.characters, (QVector<VoiceRequest>{{u"！"_qs, QString()}}));
    EXPECT_TRUE(needs.continuousReading);

    // A lesson without characters to learn is never read by rows in vorda.
    home.wenzi = QString();
    ASSERT_EQ(book.update(1, home), QStringList());
    // Clearing the characters to learn leaves nothing needed at all, not even a continuous
    // reading.
    EXPECT_TRUE(voiceNeeds(book, 1).isEmpty());
}
