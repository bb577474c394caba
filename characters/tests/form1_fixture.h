#pragma once

#include "CpvSlider.h"
#include "Form1.h"
#include "LessonFiles.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

// The character trainer's window on test doubles: virtual time, logged messages, a recording clip player, an
// in-memory mixer and a program folder holding the fixture lessons as a SQLite zimbrel.dat, plus lesson 2,
// "数字歌", whose text begins with a number and has five content rows.
struct VordaWindow : ::testing::Test, suite::testing::WindowDoubles {
    QTemporaryDir dir;
    std::unique_ptr<vorda::Form1> form;

    void SetUp() override {
        shell.setProgramFolder(dir.path());
        writeLessons(true);
        // The first reward picture, which every start and every lesson shows.
        QDir(dir.path()).mkpath(QStringLiteral("answer"));
        QImage reward(8, 8, QImage::Format_RGB32);
        reward.fill(Qt::yellow);
        reward.save(dir.filePath(QStringLiteral("answer/0.gtu")), "PNG");
        addSpeakers(32768);
    }

    void writeLessons(bool withShip) {
        using lessons::FieldValue;
        auto tables = lessons::testing::fixtureTables(withShip);
        lessons::testing::findTable(tables, "kewen")->data.rows.push_back(
            {std::int64_t{2}, "数字歌", "12只鸟。一二三。四五六。七八九。十百千。", "2", "只鸟一二三"});
        auto& recnum = lessons::testing::findTable(tables, "recnum")->data.rows;
        recnum.push_back({"只", std::int64_t{20000}, std::int64_t{20400}, "zhī"});
        recnum.push_back({"鸟", std::int64_t{20500}, std::int64_t{20900}, "niǎo"});
        recnum.push_back({"一", std::int64_t{21000}, std::int64_t{21300}, "yī"});
        recnum.push_back({"二", std::int64_t{21400}, std::int64_t{21700}, "èr"});
        recnum.push_back({"三", std::int64_t{21800}, std::int64_t{22100}, "sān"});
        tables.push_back({"lesson_2", lessons::testing::lessonTable(
                                          {"数字歌", "12只鸟。", "一二三。", "四五六。", "七八九。"}, 400000)});
        lessons::testing::writeSqlite(dir.filePath(QStringLiteral("zimbrel.dat")).toStdString(), tables);
    }

    void start() {
        form = std::make_unique<vorda::Form1>(shell, rnd, mmc1, mixer, waveIn);
        form->Form_Load();
        form->show();
        QApplication::processEvents();
    }

    QAction* button(const char* key) const { return form->Buttons(QString::fromLatin1(key)); }
    QWidget* buttonWidget(const char* key) const { return form->Toolbar1->widgetForAction(button(key)); }
    void click(const char* key) { QTest::mouseClick(buttonWidget(key), Qt::LeftButton); }

    void chooseLesson(const QString& name) {
        const auto found = form->List1->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        form->List1->setCurrentItem(found.front());
    }

    // Sends a mouse event straight to a widget, through its event filters, at a pixel position.
    static void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
        QMouseEvent event(type, at, target->mapToGlobal(at), button,
                          type == QEvent::MouseMove ? Qt::MouseButtons() : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // The centre of the character at UTF-16 index unit of Text1's text, in viewport pixels.
    QPoint pointOfUnit(int unit) const {
        const QString text = form->Text1->text();
        int doc = unit;
        for (int i = 0; i + 1 < unit; ++i)
            if (text.at(i) == QLatin1Char('\r') && text.at(i + 1) == QLatin1Char('\n')) --doc;
        QTextCursor here(form->Text1->document());
        here.setPosition(doc);
        QTextCursor after(form->Text1->document());
        after.setPosition(doc + 1);
        const QRect left = form->Text1->cursorRect(here);
        const QRect right = form->Text1->cursorRect(after);
        const int x = right.top() == left.top() && right.x() > left.x() ? (left.x() + right.x()) / 2 : left.x() + 3;
        // An empty line is lower than its font: aim just below its top.
        const bool lineEnd = unit < text.size() && text.at(unit) == QLatin1Char('\r');
        return {x, lineEnd ? left.top() + 4 : left.center().y()};
    }
    // The n-th occurrence (from 0) of a character in Text1's text.
    int unitOf(const QString& ch, int occurrence = 0) const {
        int at = -1;
        for (int k = 0; k <= occurrence; ++k) at = static_cast<int>(form->Text1->text().indexOf(ch, at + 1));
        return at;
    }
    void moveOver(int unit) { mouse(form->Text1->viewport(), QEvent::MouseMove, pointOfUnit(unit)); }
    void pressOn(int unit, Qt::MouseButton which = Qt::LeftButton) {
        mouse(form->Text1->viewport(), QEvent::MouseButtonPress, pointOfUnit(unit), which);
        mouse(form->Text1->viewport(), QEvent::MouseButtonRelease, pointOfUnit(unit), which);
    }
    QString selected() const {
        return form->Text1->text().mid(form->Text1->selectionStart(), form->Text1->selectionLength());
    }

    std::vector<std::pair<int, int>> playedSpans() const {
        std::vector<std::pair<int, int>> spans;
        for (const auto& play : engine.plays()) spans.emplace_back(play.from, play.to);
        return spans;
    }
    std::vector<std::string> commands() const {
        std::vector<std::string> out;
        for (const auto& call : engine.calls()) out.push_back(call.command);
        return out;
    }
};
