/*
 * Tests of how the main window loads its lesson database and shows a chosen lesson, driven through
 * the VordaWindow fixture. Each test calls start() to build and load the window, then picks
 * lessons from List1 by name. It then checks the text, the picture, the button states and the
 * messages the shell double recorded. Files in the fixture's folder are removed or overwritten
 * before start(), so the load sees the changed files.
 */
#include "form1_fixture.h"

#include "LessonMessages.h"
#include "Module1.h"

#include <QDir>
#include <QFile>
#include <QImage>

TEST_F(VordaWindow, AMissingOrDamagedDatabaseIsReportedAndLeavesNoLessons) {
    // There are two passes. With empty content the database file is only removed; with other
    // content those bytes are written in its place as a damaged file.
    for (const QByteArray& content : {QByteArray(), QByteArray("this is not a lesson database at all")}) {
        QFile::remove(dir.filePath(QStringLiteral("zimbrel.dat")));
        if (!content.isEmpty()) {
            QFile damaged(dir.filePath(QStringLiteral("zimbrel.dat")));
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(content);
        }
        // The log is cleared on each pass, so exactly one message is expected from this start()
        // alone.
        shell.clearLog();
        start();
        ASSERT_EQ(shell.messages().size(), 1u);
        EXPECT_EQ(shell.messages()[0].title, QStringLiteral("请注意"));
        EXPECT_TRUE(shell.messages()[0].text.contains(QStringLiteral("zimbrel.dat"))) << shell.messages()[0].text.toStdString();
        EXPECT_EQ(form->List1->count(), 0);
        // The window still works: the list opens empty and help opens.
        click("xuanke");
        EXPECT_FALSE(form->pic4->isHidden());
        // Even with no lessons, the reading buttons must stay disabled after the list opens.
        EXPECT_TRUE(button("readword")->isEnabled() == false);
    }
}

TEST_F(VordaWindow, ChoosingALessonShowsItsTextAndPictureAndEnablesReading) {
    start();
    EXPECT_TRUE(shell.messages().empty());
    EXPECT_EQ(form->List1->item(1)->text(), QStringLiteral("小小的船"));
    chooseLesson(QStringLiteral("小小的船"));
    EXPECT_TRUE(shell.messages().empty());
    EXPECT_FALSE(form->Text1->isHidden());
    // The text is a leading CRLF, the laid-out title, a blank line, then the laid-out body.
    EXPECT_EQ(form->Text1->text(), QStringLiteral("\r\n") + vorda::layouttext(QStringLiteral("小小的船")) +
                                       QStringLiteral("\r\n\r\n") +
                                       vorda::layouttext(QStringLiteral("弯弯的月儿小小的船。小小的船儿两头尖。")));
    EXPECT_EQ(form->Text1->font().pointSizeF(), 30);
    EXPECT_EQ(form->Text1->palette().color(QPalette::Text), QColor(0, 0, 128));
    for (const char* key : {"readword", "readline", "readall", "lianxi", "readornot"})
        EXPECT_TRUE(button(key)->isEnabled()) << key;
    EXPECT_EQ(form->lessons.lessonid(), 1);
    EXPECT_EQ(form->lessons.wordcount(), 9);
    // No tu\1.tu: the default picture, beside the text at its design size.
    EXPECT_EQ(form->Image1->pixmap().toImage(), form->Picture4->pixmap().toImage());
    // Text1 is 9216 twips wide at 768 on a 15360 twips wide window; the picture starts 5 twips after it.
    EXPECT_EQ(form->Image1->x(), qRound((768 + 9216 + 5) / 15.0));
    EXPECT_EQ(form->Image1->y(), form->Text1->y());
    EXPECT_TRUE(form->stopspeak);
}

TEST_F(VordaWindow, ALessonPictureIsReadByContent) {
    QDir(dir.path()).mkpath(QStringLiteral("tu"));
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    // The picture is saved as PNG under a .tu name, so only its content says what it is.
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("tu/7.tu")), "PNG"));
    // tu/1.tu gets bytes that are no image at all, for the second half of the test.
    QFile damaged(dir.filePath(QStringLiteral("tu/1.tu")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();
    start();
    chooseLesson(QStringLiteral("我的家"));
    // A 40×60 size can only come from decoding tu/7.tu, so the lesson "我的家" took that file.
    EXPECT_EQ(form->Image1->pixmap().size(), QSize(40, 60));
    // A picture file that cannot be read shows the default picture.
    chooseLesson(QStringLiteral("小小的船"));
    EXPECT_EQ(form->Image1->pixmap().toImage(), form->Picture4->pixmap().toImage());
}

TEST_F(VordaWindow, ASeparatorItemOnlyAsksTheSpeechToStop) {
    start();
    // Row 0 is the separator item. Selecting it must load nothing, so the text stays hidden,
    // reading stays off and no words are counted.
    form->List1->setCurrentRow(0);
    EXPECT_TRUE(form->stopspeak);
    EXPECT_TRUE(form->Text1->isHidden());
    EXPECT_FALSE(button("readword")->isEnabled());
    EXPECT_EQ(form->lessons.wordcount(), 0);
}

TEST_F(VordaWindow, AMissingRecordingIsNamedAndTheTextStillChanges) {
    // writeLessons(false) rewrites the database; the message expected below shows that 船 has no
    // recording in it.
    writeLessons(false);
    start();
    chooseLesson(QStringLiteral("小小的船"));
    ASSERT_EQ(shell.messages().size(), 1u);
    EXPECT_EQ(shell.messages()[0].text, QStringLiteral("缺少文字(船)的音频信息！"));
    EXPECT_EQ(shell.messages()[0].title, QStringLiteral("请注意"));
    // The spaced text "弯 弯" proves the lesson text was laid out despite the missing recording.
    EXPECT_TRUE(form->Text1->text().contains(QStringLiteral("弯 弯")));
}

TEST_F(VordaWindow, NoLessonChangesWhileASpeechRuns) {
    start();
    chooseLesson(QStringLiteral("小小的船"));
    // These two flags mimic a speech in progress; the second choice must then leave lesson 1, its
    // text and stopspeak untouched.
    form->speaking = true;
    form->stopspeak = false;
    chooseLesson(QStringLiteral("我的家"));
    EXPECT_EQ(form->lessons.lessonid(), 1);
    EXPECT_FALSE(form->stopspeak);
    EXPECT_TRUE(form->Text1->text().contains(QStringLiteral("弯")));
}
