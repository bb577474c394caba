/*
 * Checks the animated pointers that Form1 takes from the .ani files in the program folder's tu
 * directory. Two-step cursor files are written there before start(). The toolbar and lesson-list
 * cursors must be built, and the list's runs only while the pointer is over the list. Closing the
 * form drops them and unsets both widgets' cursors. A damaged or absent file leaves both null and
 * shows the pointing hand.
 */
#include "form1_fixture.h"

#include "AniWriter.h"
#include "AnimatedCursor.h"

#include <QDir>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFile>

namespace {

// A 32 by 32 image of one colour, so any pixel tells which step is showing.
QImage filled(QColor colour) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// An animated cursor of two steps, red then blue.
QByteArray aniFile() {
    // The two steps are red then blue, each with {1, 1}, and a sequence of {0, 10} then {1, 10}.
    return ui::aniFile({{filled(Qt::red), {1, 1}}, {filled(Qt::blue), {1, 1}}}, {{0, 10}, {1, 10}},
                       QStringLiteral("test"));
}

}  // namespace

TEST_F(VordaWindow, TheToolbarAndTheLessonListShowTheirAnimatedPointers) {
    QDir(dir.path()).mkpath(QStringLiteral("tu"));
    for (const char* name : {"tu/shubiao.ani", "tu/dongwu2.ani"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(aniFile());
    }
    start();
    ASSERT_NE(form->toolbarcursor(), nullptr);
    ASSERT_NE(form->listcursor(), nullptr);
    EXPECT_EQ(form->toolbarcursor()->stepCount(), 2);
    // The steps turn while the pointer is over the list, and only then.
    EXPECT_FALSE(form->listcursor()->running());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(form->List1->viewport(), &enter);
    EXPECT_TRUE(form->listcursor()->running());
    // Masking with 0xffffff compares only RGB and ignores alpha; the centre pixel must be red, the
    // first step.
    EXPECT_EQ(form->Toolbar1->cursor().pixmap().toImage().pixel(16, 16) & 0xffffff, QColor(Qt::red).rgb() & 0xffffff);
    form->close();
    EXPECT_EQ(form->toolbarcursor(), nullptr);
    EXPECT_FALSE(form->Toolbar1->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(form->List1->viewport()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(VordaWindow, WithoutCursorFilesAPointingHandShows) {
    QDir(dir.path()).mkpath(QStringLiteral("tu"));
    QFile damaged(dir.filePath(QStringLiteral("tu/shubiao.ani")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Only a few bytes in RIFF form, too short to hold a cursor; dongwu2.ani is never written.
    damaged.write("RIFF....ACON");
    damaged.close();
    start();
    EXPECT_EQ(form->toolbarcursor(), nullptr);
    EXPECT_EQ(form->listcursor(), nullptr);
    EXPECT_EQ(form->Toolbar1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form->List1->viewport()->cursor().shape(), Qt::PointingHandCursor);
}
