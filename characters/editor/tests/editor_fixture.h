#pragma once

#include "EditorWindow.h"
#include "Form1TextView.h"
#include "FixedSpanVoicer.h"
#include "LessonFiles.h"
#include "MemorySoundCapture.h"
#include "MicRecorder.h"
#include "ReadingDictionary.h"
#include "ScriptedDialogs.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <qpa/qwindowsysteminterface.h>

// The lesson editor on test doubles: vorda's folder holds the fixture lessons 小小的船 (1) and 我的家 (13) as a
// SQLite zimbrel.dat with a voice file; the user's own data folder is empty; the reading dictionary knows the
// fixture's characters and a few more, 行 and 长 with two readings each; clips get fixed spans; the clip player
// records what it is told on the virtual clock. Keys go through Qt's window system queue to the focus widget.
struct EditorFixture : ::testing::Test, suite::testing::WindowDoubles {
    QTemporaryDir vordaFolder;
    QTemporaryDir userFolder;
    editor::ScriptedDialogs dialogs;
    audio::MciControl& player = mmc1;
    audio::MemorySoundCapture capture;
    editor::MicRecorder recorder{capture};
    editor::MicTakes takes;
    editor::ReadingDictionary dictionary;
    editor::FixedSpanVoicer voicer;
    // Folders the editor must take for read-only (root may write anywhere, so the test says which).
    QStringList readOnly;
    std::unique_ptr<editor::EditorWindow> window;

    void SetUp() override {
        shell.setProgramFolder(vordaFolder.path());
        shell.setUserDataFolder(userFolder.path() + QStringLiteral("/quenby-suite/vorda"));
        auto tables = lessons::testing::fixtureTables(true);
        auto& kewen = lessons::testing::findTable(tables, "kewen")->data.rows;
        kewen.pop_back();  // the empty lesson 5
        lessons::testing::writeSqlite(vordaFolder.filePath(QStringLiteral("zimbrel.dat")).toStdString(), tables);
        QDir(vordaFolder.path()).mkpath(QStringLiteral("voice"));
        writeFile(vordaFolder.filePath(QStringLiteral("voice/voice.voc")), "VOICE");
        const QString table = vordaFolder.filePath(QStringLiteral("readings.tsv"));
        writeFile(table,
                  "弯\twān\t1\n月\tyuè\t1\n儿\tér\t1\n的\tde dí dì\t3\n船\tchuán\t1\n两\tliǎng\t1\n头\ttóu\t1\n"
                  "小\txiǎo\t1\n尖\tjiān\t1\n我\twǒ\t1\n家\tjiā\t1\n在\tzài\t1\n山\tshān\t1\n下\txià\t1\n"
                  "里\tlǐ\t1\n有\tyǒu\t1\n花\thuā\t1\n猫\tmāo\t1\n行\txíng háng\t2\n长\tcháng zhǎng\t2\n"
                  "树\tshù\t1\n高\tgāo\t1\n大\tdà dài\t2\n得\tde dé děi\t3\n请\tqǐng\t1\n这\tzhè\t1\n写\txiě\t1\n课\tkè\t1\n文\twén\t1\n新\txīn\t1\n");
        ASSERT_TRUE(dictionary.load(table)) << dictionary.problem().toStdString();
    }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The editor with the fixed-span voicer, or with `voicing`.
    void start(editor::BookVoicer* voicing = nullptr) {
        const auto mayWrite = [this](const QString& folder) {
            for (const QString& f : readOnly)
                if (folder == f || folder.startsWith(f + QLatin1Char('/'))) return false;
            return editor::folderIsWritable(folder);
        };
        window = std::make_unique<editor::EditorWindow>(editor::EditorWindow::Services{
            shell, dialogs, player, dictionary, voicing ? *voicing : voicer, recorder, takes, mayWrite});
        window->resize(1280, 800);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->openVordaDatabase();
        QApplication::processEvents();
    }

    // A key as the keyboard gives it, to whatever has the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString()) {
        QWindow* handle = window->windowHandle();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            handle, QEvent::KeyPress, k, modifiers, text);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            handle, QEvent::KeyRelease, k, modifiers, text);
        QApplication::processEvents();
    }
    // Text typed character by character, as an input method commits it (a character outside the Basic
    // Multilingual Plane, an emoji, at once).
    void type(const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\n'))
                key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            else if (c.isHighSurrogate() && i + 1 < text.size())
                key(Qt::Key_unknown, Qt::NoModifier, text.mid(i++, 2));
            else
                key(c.isDigit() ? static_cast<Qt::Key>(Qt::Key_0 + c.digitValue()) : Qt::Key_unknown, Qt::NoModifier, QString(c));
        }
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    QString focusName() const { return focus() ? focus()->objectName() : QStringLiteral("(none)"); }

    QStringList listed() const {
        QStringList items;
        for (int i = 0; i < window->lessonList->count(); ++i) items << window->lessonList->item(i)->text();
        return items;
    }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The names of all files below a folder, to see that nothing was written there.
    static QStringList filesBelow(const QString& folder) {
        QStringList names;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) names << QDir(folder).relativeFilePath(it.next());
        names.sort();
        return names;
    }
    QString userFile(const QString& relative) const { return shell.userDataFolder() + QLatin1Char('/') + relative; }

    QStringList messages() const {
        QStringList texts;
        for (const auto& m : shell.messages()) texts << m.text;
        return texts;
    }
};
