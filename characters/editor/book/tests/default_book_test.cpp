#include "BookFixtures.h"
#include "BookWriter.h"
#include "EditRules.h"
#include "LessonText.h"
#include "Module1.h"
#include "VoiceNeeds.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace editor;
using namespace editor::testing;

// vorda's default lessons (made by the content build) as the editor sees them.
class DefaultBook : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(book_.load(QStringLiteral(VORDA_LESSON_DB)), QString()); }

    LessonBook book_;
};

TEST_F(DefaultBook, EveryLessonPassesTheRulesAndNeedsNoVoice) {
    ASSERT_GE(book_.count(), 12);
    for (int i = 0; i < book_.count(); ++i) {
        const Lesson& l = book_.lesson(i);
        EXPECT_EQ(problems(book_, l, i), QStringList()) << l.name.toStdString();
        EXPECT_TRUE(voiceNeeds(book_, i).isEmpty()) << l.name.toStdString();
        // The rows the editor makes of a lesson are those of its stored reading.
        const QStringList rows = readingRows(l);
        QString words;
        for (const ReadingRecord& r : l.reading) words += r.word;
        EXPECT_EQ(words, rows.join(QString())) << l.name.toStdString();
        ASSERT_GE(l.reading.size(), readingRowCount);
        for (int row = 0; row < readingRowCount; ++row)
            EXPECT_EQ(l.reading[row].rowNum, vorda::characters(rows[row]).size()) << l.name.toStdString() << " " << row;
        // Its stored characters to learn are those the editor would make of its text.
        Lesson retyped = l;
        retyped.wenzi.reset();
        EXPECT_EQ(*l.wenzi, lessonCharacters(retyped)) << l.name.toStdString();
    }
}

TEST_F(DefaultBook, WrittenAgainItLoadsTheSameInVorda) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zimbrel.dat"));
    ASSERT_EQ(writeBook(book_, path), QString());
    LessonBook again;
    ASSERT_EQ(again.load(path), QString());
    EXPECT_EQ(again.lessons(), book_.lessons());
    EXPECT_EQ(again.characters(), book_.characters());
    const QStringList expected = loaderResults(QStringLiteral(VORDA_LESSON_DB));
    EXPECT_EQ(expected.size(), 2 + 2 * book_.count() + 1);
    EXPECT_EQ(loaderResults(path), expected);
}
