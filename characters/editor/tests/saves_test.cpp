// What the lesson editor writes, and where: never over a database the person did not choose, never elsewhere without
// asking, backups to go back to, one save of a folder at a time, and the question before quitting.
#include "editor_fixture.h"

#include "Backups.h"
#include "BookWriter.h"
#include "EditorMessages.h"
#include "FolderLock.h"
#include "JetConversion.h"
#include "LessonBook.h"
#include "LessonForm.h"
#include "QtDialogs.h"
#include "SaveMessages.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace {

using editor::Dialogs;

struct EditorSavesTest : EditorFixture {
    // The user's own lessons: vorda's lessons with the first one renamed, saved as the user's zimbrel.dat.
    void giveTheUserOwnLessons() {
        editor::LessonBook book;
        // Both load and update report a problem as text, so an empty result means success.
        ASSERT_EQ(book.load(vordaFolder.filePath(QStringLiteral("zimbrel.dat"))), QString());
        editor::Lesson first = book.lesson(0);
        first.name = QStringLiteral("我的小船");
        ASSERT_TRUE(book.update(0, first).isEmpty());
        // The voice folder is made first because writeFile does not create folders.
        QDir().mkpath(userFile(QStringLiteral("voice")));
        ASSERT_TRUE(editor::writeBook(book, userFile(QStringLiteral("zimbrel.dat"))).isEmpty());
        // The text differs from vorda's "VOICE", so the backup check later can tell whose voice
        // file it holds.
        writeFile(userFile(QStringLiteral("voice/voice.voc")), "MY VOICE");
    }
    // The open lesson renamed by typing at the end of its name.
    void rename(const QString& more) {
        window->form->name->setFocus();
        key(Qt::Key_End);
        type(more);
    }
    QString lessonName(const QString& database, int index) const {
        editor::LessonBook book;
        // A database that fails to load, or an index past its last lesson, gives an empty name, so
        // a check fails with a readable mismatch.
        return book.load(database).isEmpty() && index < book.count() ? book.lesson(index).name : QString();
    }
};

TEST_F(EditorSavesTest, AnImportFromAReadOnlyFolderNeverReplacesTheUsersLessonsUnasked) {
    giveTheUserOwnLessons();
    // The user's file is kept byte for byte, to show later that no step rewrote it.
    const QByteArray mine = bytesOf(userFile(QStringLiteral("zimbrel.dat")));
    // An old lesson CD: a Jet database in a folder that cannot be written.
    QTemporaryDir cd;
    const QString jet = cd.filePath(QStringLiteral("课文.mdb"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(lessons::testing::jetFixture("lessons.mdb")), jet));
    // The fixture's mayWrite then refuses the CD folder and everything below it.
    readOnly << cd.path();
    start();

    // Converted under a new name beside the user's lessons, which stay as they are.
    dialogs.pushFile(jet);
    dialogs.pushAnswer(true);
    dialogs.pushSuggestionTaken();
    key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.questions().size(), 1);
    EXPECT_TRUE(dialogs.questions().front().contains(editor::say::convertElsewhere(cd.path())))
        << dialogs.questions().front().toStdString();
    const QString converted = userFile(QStringLiteral("课文.dat"));
    // The suggested target keeps the Jet file's base name with .dat, in the user's own folder.
    EXPECT_EQ(dialogs.suggestions(), QStringList{converted});
    EXPECT_EQ(window->databasePath(), converted);
    EXPECT_EQ(listed().front(), QStringLiteral("1  小小的船"));
    EXPECT_EQ(bytesOf(userFile(QStringLiteral("zimbrel.dat"))), mine);
    EXPECT_TRUE(editor::isJetFile(jet));
    // Conversion only reads the CD: the source is still a Jet file and nothing was added beside
    // it.
    EXPECT_EQ(filesBelow(cd.path()), QStringList{QStringLiteral("课文.mdb")});

    // Chosen over the user's lessons: asked first; no keeps them.
    dialogs.pushFile(jet);
    dialogs.pushAnswer(true);
    dialogs.pushFile(userFile(QStringLiteral("zimbrel.dat")));
    dialogs.pushAnswer(false);
    key(Qt::Key_O, Qt::ControlModifier);
    // Three questions in all: the one from the first open plus convert-elsewhere and replace from
    // this one.
    ASSERT_EQ(dialogs.questions().size(), 3);
    EXPECT_EQ(dialogs.questions().back(),
              editor::say::replaceDatabase(userFile(QStringLiteral("zimbrel.dat")), userFile(QStringLiteral("backup"))));
    EXPECT_EQ(bytesOf(userFile(QStringLiteral("zimbrel.dat"))), mine);
    // After the refusal the editor still has the earlier converted database open.
    EXPECT_EQ(window->databasePath(), converted);

    // Yes replaces them, and keeps them in a backup.
    dialogs.pushFile(jet);
    dialogs.pushAnswer(true);
    dialogs.pushFile(userFile(QStringLiteral("zimbrel.dat")));
    dialogs.pushAnswer(true);
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(window->databasePath(), userFile(QStringLiteral("zimbrel.dat")));
    // The converted lessons carry vorda's original first name, not the user's 我的小船, which shows
    // the replace happened.
    EXPECT_EQ(lessonName(userFile(QStringLiteral("zimbrel.dat")), 0), QStringLiteral("小小的船"));
    const QVector<editor::Backup> kept = editor::backups::list(editor::DatabaseFiles(userFile(QStringLiteral("zimbrel.dat"))));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(bytesOf(kept.front().folder + QStringLiteral("/zimbrel.dat")), mine);
    EXPECT_EQ(bytesOf(kept.front().folder + QStringLiteral("/voice/voice.voc")), "MY VOICE");
}

TEST_F(EditorSavesTest, SaveAsWritesTheChosenNameWithItsOwnFilesAndAsksBeforeReplacing) {
    // A picture under tu lets the test see that Save As copies a lesson's pictures too; it is PNG
    // data under a .tu name.
    QDir(vordaFolder.path()).mkpath(QStringLiteral("tu"));
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(vordaFolder.filePath(QStringLiteral("tu/1.tu")), "PNG"));
    const QStringList vordaFiles = filesBelow(vordaFolder.path());
    QTemporaryDir stick;
    start();
    rename(QStringLiteral("儿"));

    const QString spring = stick.filePath(QStringLiteral("春天.dat"));
    dialogs.pushFile(spring);
    // Ctrl+Shift+S is Save As; the dialog suggests the user's zimbrel.dat even though another
    // place is chosen.
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.suggestions(), QStringList{userFile(QStringLiteral("zimbrel.dat"))});
    EXPECT_EQ(window->databasePath(), spring);
    EXPECT_EQ(lessonName(spring, 0), QStringLiteral("小小的船儿"));
    // Beside 春天.dat goes a folder of the same base name holding its own pictures and voice.
    EXPECT_EQ(filesBelow(stick.path()),
              (QStringList{QStringLiteral("春天.dat"), QStringLiteral("春天/tu/1.tu"), QStringLiteral("春天/voice/voice.voc")}));
    EXPECT_EQ(bytesOf(stick.filePath(QStringLiteral("春天/tu/1.tu"))), bytesOf(vordaFolder.filePath(QStringLiteral("tu/1.tu"))));
    EXPECT_EQ(filesBelow(vordaFolder.path()), vordaFiles);
    EXPECT_FALSE(QFileInfo::exists(userFile(QStringLiteral("zimbrel.dat"))));
    // The person learns that vorda does not read it.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().contains(editor::say::shownByVorda(false, userFile(QStringLiteral("zimbrel.dat")))));

    // Saved again, and opened again, it is the same lessons with their voice and pictures.
    rename(QStringLiteral("山"));
    // Plain Ctrl+S now writes to 春天.dat, as that is the open database.
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(lessonName(spring, 0), QStringLiteral("小小的船儿山")) << messages().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(window->openDatabase(spring));
    EXPECT_EQ(window->voicePath(), stick.filePath(QStringLiteral("春天/voice/voice.voc")));
    EXPECT_FALSE(window->form->picture->pixmap().isNull());

    // Another database there is not replaced unasked.
    const QString autumn = stick.filePath(QStringLiteral("秋天.dat"));
    // Any existing file at the chosen name counts; its bytes show afterwards that it was left
    // alone.
    writeFile(autumn, "autumn lessons");
    rename(QStringLiteral("花"));
    dialogs.pushFile(autumn);
    dialogs.pushAnswer(false);
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Each database keeps its backups in a folder beside it named after its base name, here
    // 秋天/backup.
    EXPECT_EQ(dialogs.questions().back(),
              editor::say::replaceDatabase(autumn, stick.filePath(QStringLiteral("秋天/backup"))));
    EXPECT_EQ(bytesOf(autumn), "autumn lessons");
    EXPECT_EQ(window->databasePath(), spring);
    // Declining the replace saves nothing, so the rename stays an unsaved change.
    EXPECT_FALSE(window->undoStack().isClean());
}

TEST_F(EditorSavesTest, ASaveIntoAFolderThatCannotBeWrittenAsksFirst) {
    // Lessons opened from a folder that cannot be written.
    QTemporaryDir cd;
    ASSERT_TRUE(QFile::copy(vordaFolder.filePath(QStringLiteral("zimbrel.dat")), cd.filePath(QStringLiteral("zimbrel.dat"))));
    readOnly << cd.path();
    start();
    ASSERT_TRUE(window->openDatabase(cd.filePath(QStringLiteral("zimbrel.dat"))));
    rename(QStringLiteral("儿"));

    key(Qt::Key_S, Qt::ControlModifier);
    // With no answer scripted the save stops at this question: nothing is suggested and the user's
    // data folder is not created.
    EXPECT_EQ(dialogs.questions(), QStringList{editor::say::folderNotWritable(cd.path())});
    EXPECT_TRUE(dialogs.suggestions().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(shell.userDataFolder()));
    EXPECT_FALSE(window->undoStack().isClean());

    // Yes: the person chooses where.
    dialogs.pushAnswer(true);
    dialogs.pushSuggestionTaken();
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.suggestions(), QStringList{userFile(QStringLiteral("zimbrel.dat"))});
    EXPECT_EQ(lessonName(userFile(QStringLiteral("zimbrel.dat")), 0), QStringLiteral("小小的船儿"));
    EXPECT_EQ(filesBelow(cd.path()), QStringList{QStringLiteral("zimbrel.dat")});
}

TEST_F(EditorSavesTest, ASecondEditorIsToldWhoHoldsTheFolder) {
    start();
    rename(QStringLiteral("儿"));
    {
        // The lock is held only inside these braces; leaving them releases it, so the save after
        // them can go through.
        const editor::FolderLock other{editor::DatabaseFiles(userFile(QStringLiteral("zimbrel.dat")))};
        ASSERT_TRUE(other.held());
        key(Qt::Key_S, Qt::ControlModifier);
    }
    // The test process holds the other lock itself, so the message names this program, this
    // process id and this host.
    EXPECT_EQ(messages(), QStringList{editor::savemessage::heldBy(QCoreApplication::applicationName(),
                                                                   QCoreApplication::applicationPid(),
                                                                   QSysInfo::machineHostName())});
    // The refused save stops before the lessons are voiced.
    EXPECT_EQ(voicer.calls, 0);
    EXPECT_FALSE(QFileInfo::exists(userFile(QStringLiteral("zimbrel.dat"))));
    EXPECT_FALSE(window->undoStack().isClean());

    // Once the other is done, the save goes through.
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(lessonName(userFile(QStringLiteral("zimbrel.dat")), 0), QStringLiteral("小小的船儿"));
}

TEST_F(EditorSavesTest, GoingBackToABackupKeepsTheLessonsAsTheyAreFirst) {
    start();
    window->restoreBackup();
    EXPECT_EQ(messages(), QStringList{editor::say::noBackups(userFile(QStringLiteral("backup")))});

    // Three saves: the first writes the file, each later one keeps what it replaces, leaving two
    // backups (小小的船山 and 小小的船山花).
    for (const QString& more : {QStringLiteral("山"), QStringLiteral("花"), QStringLiteral("猫")}) {
        rename(more);
        key(Qt::Key_S, Qt::ControlModifier);
    }
    ASSERT_EQ(lessonName(userFile(QStringLiteral("zimbrel.dat")), 0), QStringLiteral("小小的船山花猫"))
        << messages().join(QLatin1Char('|')).toStdString();
    rename(QStringLiteral("树"));  // not saved

    // Unsaved changes first: cancelled, nothing happens.
    window->restoreBackup();
    EXPECT_TRUE(dialogs.backupItems().isEmpty());
    // Not saved, then the oldest backup chosen and confirmed.
    dialogs.pushSaveAnswer(Dialogs::SaveAnswer::Discard);
    // Items are listed newest first, so item 1 of the two is the oldest, 小小的船山.
    dialogs.pushBackupChoice(1);
    dialogs.pushAnswer(true);
    window->restoreBackup();
    // Listed after the restore: the two backups plus the lessons that were replaced, newest first.
    const QVector<editor::Backup> before = editor::backups::list(editor::DatabaseFiles(userFile(QStringLiteral("zimbrel.dat"))));
    ASSERT_EQ(dialogs.backupItems().size(), 2);
    EXPECT_EQ(dialogs.backupNote(), editor::say::chooseBackup(userFile(QStringLiteral("backup"))));
    EXPECT_EQ(dialogs.questions().back(), editor::say::confirmRestore(dialogs.backupItems().at(1)));
    EXPECT_EQ(window->state().book.lesson(0).name, QStringLiteral("小小的船山"));
    EXPECT_EQ(window->form->name->text(), QStringLiteral("小小的船山"));
    // The restored lessons are loaded as saved, so nothing is left to undo.
    EXPECT_TRUE(window->undoStack().isClean());
    EXPECT_EQ(lessonName(userFile(QStringLiteral("zimbrel.dat")), 0), QStringLiteral("小小的船山"));
    // The lessons as they were are a backup of their own now, the newest.
    ASSERT_EQ(before.size(), 3);
    EXPECT_EQ(lessonName(before.front().folder + QStringLiteral("/zimbrel.dat"), 0), QStringLiteral("小小的船山花猫"));
    EXPECT_EQ(messages().back(), editor::say::restored(dialogs.backupItems().at(1),
                                                        editor::say::shownByVorda(true, QString())));
}

TEST_F(EditorSavesTest, QuittingWithChangesAsksToSaveAndCancelKeepsThem) {
    start();
    rename(QStringLiteral("儿"));
    // Cancel (also Esc and the question's close button): the editor stays open with its changes.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs.questions(), QStringList{editor::say::askSaveChanges()});
    EXPECT_EQ(window->state().draft.name, QStringLiteral("小小的船儿"));
    EXPECT_FALSE(window->undoStack().isClean());

    // Save writes the changes, and only then does the window close.
    dialogs.pushSaveAnswer(Dialogs::SaveAnswer::Save);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(lessonName(userFile(QStringLiteral("zimbrel.dat")), 0), QStringLiteral("小小的船儿"));
}

TEST_F(EditorSavesTest, QuittingWithoutSavingLeavesEverythingAsItWas) {
    const QStringList vordaFiles = filesBelow(vordaFolder.path());
    start();
    rename(QStringLiteral("儿"));
    dialogs.pushSaveAnswer(Dialogs::SaveAnswer::Discard);
    EXPECT_TRUE(window->close());
    // Discarding must not even create the user's data folder.
    EXPECT_FALSE(QFileInfo::exists(shell.userDataFolder()));
    EXPECT_EQ(filesBelow(vordaFolder.path()), vordaFiles);
}

TEST(QtDialogsTest, TheQuestionBeforeQuittingIsCancelledByEscAndByItsCloseButton) {
    const struct {
        const char* how;
        std::function<void(QWidget*)> act;
    } ways[] = {
        {"Esc",
         [](QWidget* box) {
             box->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(box));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         }},
        {"close button", [](QWidget* box) { box->close(); }},
    };
    for (const auto& way : ways) {
        editor::QtDialogs dialogs;
        QStringList buttons;
        // askToSave blocks in the modal box's event loop, so this zero-delay timer runs only once
        // the box is up.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            // Button texts are collected before the box is dismissed.
            for (QAbstractButton* b : box->findChild<QDialogButtonBox*>()->buttons()) buttons << b->text();
            way.act(box);
        });
        EXPECT_EQ(dialogs.askToSave(editor::say::askSaveChanges(), editor::say::title), Dialogs::SaveAnswer::Cancel) << way.how;
        QStringList expected{QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")};
        // Both lists are sorted because a button box orders its buttons by the platform's layout.
        expected.sort();
        buttons.sort();
        EXPECT_EQ(buttons, expected) << way.how;
    }
}

}  // namespace
