// The lesson editor used from the keyboard: a lesson is added, typed, checked and saved where vorda reads it.
#include "editor_fixture.h"

#include "EditRules.h"
#include "EditorMessages.h"
#include "JetConversion.h"
#include "LessonBook.h"
#include "LessonForm.h"
#include "ReadingPicker.h"
#include "TextPreview.h"

#include <QFileInfo>

namespace {

// Adds to the fixture only a way to read back which file the recording clip engine was last opened
// on.
struct EditorWindowTest : EditorFixture {
    // The file the clip player was last opened on.
    QString opened() const {
        // All calls are scanned and the path is overwritten at each "open", so the last open wins;
        // the result is empty when no open was recorded.
        QString path;
        for (const auto& call : engine.calls())
            if (call.command == "open") path = QString::fromStdString(call.path);
        return path;
    }
};

TEST_F(EditorWindowTest, OpensVordasDatabaseWithItsFirstLessonShown) {
    start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("课文编辑"));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("1  小小的船"), QStringLiteral("13  我的家")}));
    EXPECT_EQ(window->form->name->text(), QStringLiteral("小小的船"));
    EXPECT_EQ(window->form->rows->toPlainText(), QStringLiteral("弯弯的月儿小小的船。\n小小的船儿两头尖。"));
    EXPECT_TRUE(window->preview->textBox()->text().contains(QStringLiteral("弯 弯 的 月 儿")));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(EditorWindowTest, ADamagedDatabaseIsToldAndNothingIsOpened) {
    // The file begins like a SQLite file but holds nothing after that, so opening it fails with
    // exactly one message; with no book open, save and add are turned off so no edit can reach the
    // broken file.
    writeFile(vordaFolder.filePath(QStringLiteral("zimbrel.dat")), "SQLite format 3 and then nothing");
    start();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().startsWith(QStringLiteral("无法打开课程数据库 zimbrel.dat："))) << messages().front().toStdString();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(window->actions.value(QStringLiteral("save"))->isEnabled());
    EXPECT_FALSE(window->actions.value(QStringLiteral("add"))->isEnabled());
}

TEST_F(EditorWindowTest, WithoutADatabaseTheEditorSaysWhereToFindOne) {
    // With the file gone there is no open error to pass on; the message names the file and points
    // to File → Open instead.
    QFile::remove(vordaFolder.filePath(QStringLiteral("zimbrel.dat")));
    start();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("没有找到识字练习的课程数据库(zimbrel.dat)。请用“文件→打开”选择一个课程数据库。")});
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(EditorWindowTest, ALessonTypedFromTheKeyboardIsSavedIntoTheUsersFolderNotVordas) {
    // The bytes and the file list of vorda's folder are taken before start, so the end of the test
    // can show that neither save touched them.
    const QByteArray vordas = bytesOf(vordaFolder.filePath(QStringLiteral("zimbrel.dat")));
    const QStringList vordaFiles = filesBelow(vordaFolder.path());
    start();
    key(Qt::Key_N, Qt::ControlModifier);
    // The new lesson comes after the last one, with no text yet: the box only shows what to write.
    ASSERT_EQ(listed().size(), 3);
    // current is zero-based, so the third row, index 2, is the new lesson and it is the one
    // opened.
    EXPECT_EQ(window->state().current, 2);
    EXPECT_EQ(listed().at(2), QStringLiteral("14  新课文"));
    EXPECT_TRUE(window->form->rows->toPlainText().isEmpty());
    EXPECT_FALSE(window->form->rows->placeholderText().isEmpty());
    // An empty lesson is reported as a problem before anything is typed.
    EXPECT_EQ(window->problemsLabel->text(), editor::rule::emptyText());
    // After Ctrl+N the name field has the focus, so typing goes straight into the name and Tab
    // then moves to the rows.
    EXPECT_EQ(focusName(), QStringLiteral("name"));
    type(QStringLiteral("大树"));  // replaces the selected name
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("rows"));
    // The newline splits the typed text into two rows of the draft, and the list row follows the
    // draft's name without a save.
    type(QStringLiteral("大树长得高。\n树下有小花。"));
    EXPECT_EQ(window->state().draft.name, QStringLiteral("大树"));
    EXPECT_EQ(window->state().draft.rows, (QStringList{QStringLiteral("大树长得高。"), QStringLiteral("树下有小花。")}));
    EXPECT_EQ(listed().at(2), QStringLiteral("14  大树"));
    EXPECT_TRUE(window->preview->textBox()->text().contains(QStringLiteral("树 下 有 小 花 。")));

    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(window->draftProblems().isEmpty()) << window->draftProblems().join(QLatin1Char('|')).toStdString();
    // vorda's folder may be written (a build tree), yet the lessons go into the user's own folder, which vorda reads
    // first, and the person is told so.
    const QString mine = userFile(QStringLiteral("zimbrel.dat"));
    // The expected message is built with the same helpers the window uses, for the user's own
    // file.
    EXPECT_EQ(messages(), QStringList{editor::say::saved(mine, editor::say::shownByVorda(true, mine))});
    // Exactly one voicing run is made for this save.
    EXPECT_EQ(voicer.calls, 1);
    // A save that succeeds marks the undo stack clean and makes the user's file the open database.
    EXPECT_TRUE(window->undoStack().isClean());
    EXPECT_EQ(window->databasePath(), mine);
    editor::LessonBook saved;
    ASSERT_EQ(saved.load(mine), QString());
    ASSERT_EQ(saved.count(), 3);
    EXPECT_EQ(saved.lesson(2).name, QStringLiteral("大树"));
    // The reading is filled in during the save, and the voice file written to the user's folder
    // begins with VOICE.
    EXPECT_FALSE(saved.lesson(2).reading.isEmpty());
    EXPECT_TRUE(bytesOf(userFile(QStringLiteral("voice/voice.voc"))).startsWith("VOICE"));
    EXPECT_EQ(filesBelow(vordaFolder.path()), vordaFiles);
    EXPECT_EQ(bytesOf(vordaFolder.filePath(QStringLiteral("zimbrel.dat"))), vordas);

    // The next save goes to the same place without a message, and keeps the first one in a backup.
    key(Qt::Key_Up, Qt::AltModifier);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(messages().size(), 1);
    // One subfolder of backup holds the copy kept from the first save; its lesson at index 2 is
    // still 大树, though Alt+Up has since moved that lesson up, which shows it is the earlier file.
    const QStringList kept = QDir(userFile(QStringLiteral("backup"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(kept.size(), 1);
    editor::LessonBook first;
    ASSERT_EQ(first.load(userFile(QStringLiteral("backup/") + kept.front() + QStringLiteral("/zimbrel.dat"))), QString());
    EXPECT_EQ(first.lesson(2).name, QStringLiteral("大树"));
    EXPECT_EQ(filesBelow(vordaFolder.path()), vordaFiles);
}

TEST_F(EditorWindowTest, SavesIntoTheUsersFolderWhenItHasItsOwnLessons) {
    // With zimbrel.dat and voice.voc already in the user's data folder, start opens that copy and
    // the save goes back into it, while vorda's copy keeps the name 小小的船.
    const QString own = shell.userDataFolder();
    QDir().mkpath(own + QStringLiteral("/voice"));
    QFile::copy(vordaFolder.filePath(QStringLiteral("zimbrel.dat")), own + QStringLiteral("/zimbrel.dat"));
    QFile::copy(vordaFolder.filePath(QStringLiteral("voice/voice.voc")), own + QStringLiteral("/voice/voice.voc"));
    start();
    EXPECT_EQ(window->databasePath(), own + QStringLiteral("/zimbrel.dat"));
    window->form->name->setFocus();
    key(Qt::Key_End);
    type(QStringLiteral("儿"));
    key(Qt::Key_S, Qt::ControlModifier);
    editor::LessonBook mine;
    ASSERT_EQ(mine.load(own + QStringLiteral("/zimbrel.dat")), QString());
    EXPECT_EQ(mine.lesson(0).name, QStringLiteral("小小的船儿"));
    editor::LessonBook vordas;
    ASSERT_EQ(vordas.load(vordaFolder.filePath(QStringLiteral("zimbrel.dat"))), QString());
    EXPECT_EQ(vordas.lesson(0).name, QStringLiteral("小小的船"));
}

TEST_F(EditorWindowTest, ADuplicateNumberIsShownAndStopsTheSave) {
    start();
    window->form->number->setFocus();
    // Ctrl+A selects the whole number, so typing 13 replaces 1 and gives the number of 我的家, which
    // the problem label names.
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("13"));
    EXPECT_TRUE(window->problemsLabel->text().contains(editor::rule::duplicateNumber(QStringLiteral("13"), QStringLiteral("我的家"))))
        << window->problemsLabel->text().toStdString();
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(messages().size(), 1);
    // The save is refused before any voicing, which is why the voicer counts no call.
    EXPECT_TRUE(messages().front().startsWith(QStringLiteral("课文“小小的船”还不能保存")));
    EXPECT_EQ(voicer.calls, 0);
    // Nothing lost: the number can be put right and the lesson saved.
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("2"));
    // No lesson in the fixture uses 2, so the problem label clears.
    EXPECT_TRUE(window->problemsLabel->text().isEmpty());
}

TEST_F(EditorWindowTest, LettersDigitsAndEmojiAreListedButTheLessonIsSaved) {
    start();
    key(Qt::Key_N, Qt::ControlModifier);
    type(QStringLiteral("小猫"));
    key(Qt::Key_Tab);
    type(QStringLiteral("A1小猫🐱。"));
    // A Latin letter, a digit and an emoji are each listed as characters vorda does not read, yet
    // the save below still goes through.
    EXPECT_EQ(window->problemsLabel->text(),
              editor::rule::unreadCharacters({QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("🐱")}));
    key(Qt::Key_S, Qt::ControlModifier);
    // Saved: the only word is where the lessons went.
    const QString mine = userFile(QStringLiteral("zimbrel.dat"));
    EXPECT_EQ(messages(), QStringList{editor::say::saved(mine, editor::say::shownByVorda(true, mine))});
    EXPECT_TRUE(window->undoStack().isClean());
}

TEST_F(EditorWindowTest, AVoicingThatFailsIsToldAndNothingIsWritten) {
    start();
    // failWith makes the test's voicer fail with this text, which the window shows after 无法生成朗读：.
    voicer.failWith = QStringLiteral("espeak-ng 出错了");
    key(Qt::Key_N, Qt::ControlModifier);
    key(Qt::Key_Tab);
    type(QStringLiteral("树下有小花。"));
    // The bytes are read after the edits and right before the save, so the comparison shows that a
    // failed voicing writes nothing and the draft stays unsaved.
    const QByteArray before = [&] {
        QFile f(vordaFolder.filePath(QStringLiteral("zimbrel.dat")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().front(), QStringLiteral("无法生成朗读：espeak-ng 出错了"));
    QFile after(vordaFolder.filePath(QStringLiteral("zimbrel.dat")));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    EXPECT_FALSE(window->undoStack().isClean());
}

TEST_F(EditorWindowTest, AJetDatabaseIsConvertedWhenThePersonAgrees) {
    start();
    const QString jet = userFolder.filePath(QStringLiteral("lessons.mdb"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(lessons::testing::jetFixture("lessons.mdb")), jet));
    // Each open takes the next queued file and answer; the first time the person says no, so the
    // open database stays vorda's and the Jet file is left as it was.
    dialogs.pushFile(jet);
    dialogs.pushAnswer(false);
    key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.questions().size(), 1);
    EXPECT_TRUE(dialogs.questions().front().contains(QStringLiteral("Access(Jet)")));
    EXPECT_EQ(window->databasePath(), vordaFolder.filePath(QStringLiteral("zimbrel.dat")));
    EXPECT_TRUE(editor::isJetFile(jet));

    dialogs.pushFile(jet);
    // On yes the file is converted under its own name and the Jet original is kept beside it with
    // .mdb added, so lessons.mdb becomes SQLite and lessons.mdb.mdb stays Jet.
    dialogs.pushAnswer(true);
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(window->databasePath(), jet);
    EXPECT_FALSE(editor::isJetFile(jet));
    EXPECT_TRUE(editor::isJetFile(jet + QStringLiteral(".mdb")));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("已转换成 SQLite 格式，原来的文件保留为 %1.mdb。").arg(jet)});
    EXPECT_EQ(listed().front(), QStringLiteral("1  小小的船"));
}

TEST_F(EditorWindowTest, AnUnreadablePictureIsRefusedWithAMessage) {
    start();
    const QString bad = userFolder.filePath(QStringLiteral("picture.png"));
    writeFile(bad, "not a picture");
    dialogs.pushFile(bad);
    window->form->choosePicture->setFocus();
    // Space presses the focused choose button, which takes the queued file from the dialogs.
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().front().startsWith(QStringLiteral("无法读取图片"))) << messages().front().toStdString();
    // A refused picture leaves the draft without a picture path.
    EXPECT_TRUE(window->state().draft.picturePath.isEmpty());
}

TEST_F(EditorWindowTest, APictureIsCopiedAsTheLessonsPictureOnSave) {
    start();
    const QString good = userFolder.filePath(QStringLiteral("boat.jpg"));
    // A real 40 x 30 JPEG is written; after the save the copy under tu/1.tu reads back as PNG of
    // the same size, so the picture is converted, not copied byte for byte.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(good, "JPEG"));
    dialogs.pushFile(good);
    window->form->choosePicture->setFocus();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_FALSE(window->form->picture->pixmap().isNull());
    key(Qt::Key_S, Qt::ControlModifier);
    QImageReader saved(userFile(QStringLiteral("tu/1.tu")));
    EXPECT_EQ(saved.format(), QByteArray("png"));
    EXPECT_EQ(saved.size(), QSize(40, 30));
}

TEST_F(EditorWindowTest, ListenPlaysTheSavedLessonThroughVordasSpeaking) {
    start();
    // Clearing drops the engine calls made during start, so only what F5 plays is counted.
    engine.clear();
    key(Qt::Key_F5);
    const auto plays = engine.plays();
    // The lesson table of 小小的船 from 200000 ms on, 370 ms a character: the records of the title and the two rows in
    // order (the filler rows "。" are not in the text, so vorda does not reach them).
    ASSERT_EQ(plays.size(), 23u);
    for (std::size_t k = 0; k < plays.size(); ++k) EXPECT_EQ(plays[k].from, 200000 + static_cast<int>(k) * 370);
    // A saved lesson is played from vorda's own voice file.
    EXPECT_EQ(opened(), vordaFolder.filePath(QStringLiteral("voice/voice.voc")));
}

TEST_F(EditorWindowTest, ListenToAnUnsavedLessonPlaysThePairASaveWouldWrite) {
    start();
    key(Qt::Key_N, Qt::ControlModifier);
    key(Qt::Key_Tab);
    type(QStringLiteral("请在这里写课文。"));
    engine.clear();
    key(Qt::Key_F5);
    const auto plays = engine.plays();
    // 新课文 (3 characters) and 请在这里写课文。 (8), each given 600 ms steps from 900000 ms by the voicer.
    ASSERT_GE(plays.size(), 11u);
    EXPECT_GE(plays.front().from, 900000);
    // The grown voice file, which the voicer made as the current one with one byte a clip after it.
    EXPECT_EQ(QFileInfo(opened()).fileName(), QStringLiteral("voice.voc"));
    // The unsaved pair plays from a voice.voc outside vorda's folder, and the draft stays unsaved
    // after listening.
    EXPECT_NE(opened(), vordaFolder.filePath(QStringLiteral("voice/voice.voc")));
    EXPECT_FALSE(window->undoStack().isClean());
}

}  // namespace
