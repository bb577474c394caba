#include "DcButton.h"
#include "frmabout.h"
#include "pimbra_fixture.h"
#include "real_input.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <vector>

using pinyin::testing::PimbraFixture;

namespace {

// One thing a child does: choose an item from a menu with the pointer (the menu bar's entry, then the item), click
// the stop button, or press a key on whatever has the focus.
struct Step {
    enum Kind { Choose, ClickStop, Key } kind;
    const char* menu = nullptr;
    const char* item = nullptr;
    Qt::Key key = Qt::Key_unknown;
};

Step choose(const char* menu, const char* item) { return {Step::Choose, menu, item}; }
Step clickStop() { return {Step::ClickStop}; }
Step key(Qt::Key key) { return {Step::Key, nullptr, nullptr, key}; }

struct Case {
    const char* what;
    std::vector<Step> steps;
    // What the child does while the message about a missing file is open.
    std::vector<Step> duringMessage;
    const char* title;
    const char* movie;  // in the program folder
    const char* checked;  // the one volume item with the check mark
};

class PimbraRealInput : public PimbraFixture {
protected:
    // Starts the program on an 800 × 600 screen with the speakers at full volume, not muted. The screen lies inside
    // the offscreen platform's own, so every point of the window can be clicked.
    pinyin::Form1& startShown() {
        shell.setScreenTwips(QSize(12000, 9000));
        mixer.setValue(audio::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, audio::MIXERCONTROL_CONTROLTYPE_VOLUME, 65535);
        mixer.setValue(audio::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, audio::MIXERCONTROL_CONTROLTYPE_MUTE, 0);
        pinyin::Form1& form = start();
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }

    void run(const Step& step) {
        using namespace pinyin::testing;
        switch (step.kind) {
        case Step::Choose: {
            QAction* entry = item(QString::fromUtf8(step.menu));
            QAction* choice = item(QString::fromUtf8(step.item));
            ASSERT_TRUE(entry && entry->menu() && choice);
            clickAt(entryCentre(*window->menuBar(), entry));
            clickAt(itemCentre(*window->menuBar(), entry, *entry->menu(), choice));
            break;
        }
        case Step::ClickStop:
            clickAt(centreOf(*window->dcButton1));
            break;
        case Step::Key:
            pressKey(step.key, step.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
            break;
        }
    }

    QStringList checkedVolumeItems() const {
        QStringList checked;
        for (QAction* action : item(QStringLiteral("voice"))->menu()->actions())
            if (action->isChecked()) checked << action->objectName();
        return checked;
    }
};

// Menu choices, stop clicks and keys given as a child gives them, while one movie changes to the next, while the
// message about a missing movie is open and while the about window is open.
TEST_F(PimbraRealInput, ChoicesDuringAMovieChange) {
    const QString base = QStringLiteral("Pimbra2.0版");
    const Case cases[] = {
        {"a song chosen while zh plays",
         {choose("shengmu", "zh"), choose("qsyx", "小星星")}, {},
         "Pimbra2.0      您正在欣赏的歌曲是： 小星星", "/song/小星星.mv", "n100"},
        {"stop clicked right after a choice",
         {choose("shengmu", "zh"), clickStop()}, {},
         "Pimbra2.0版           已停止", "/mv/1.mv", "n100"},
        {"Space goes to the stop button, which kept the focus from its click",
         {choose("shengmu", "zh"), clickStop(), choose("dym", "a"), key(Qt::Key_Space)}, {},
         "Pimbra2.0版           已停止", "/mv/1.mv", "n100"},
        {"Enter goes to the stop button during a song",
         {choose("shengmu", "zh"), clickStop(), choose("qsyx", "小星星"), key(Qt::Key_Return)}, {},
         "Pimbra2.0版           已停止", "/mv/1.mv", "n100"},
        {"Enter with nothing focused changes nothing",
         {choose("dym", "a"), key(Qt::Key_Return)}, {},
         "Pimbra2.0版      您正在学习的是： a", "/mv/a.mv", "n100"},
        {"a volume choice while zh plays",
         {choose("shengmu", "zh"), choose("voice", "n50")}, {},
         "Pimbra2.0版      您正在学习的是： zh", "/mv/zh.mv", "n50"},
        {"mute while zh plays",
         {choose("shengmu", "zh"), choose("voice", "nmute")}, {},
         "Pimbra2.0版      您正在学习的是： zh", "/mv/zh.mv", "nmute"},
        {"choices, stop and volume while the missing-item message is open",
         {choose("shengmu", "zh"), choose("fuyunmu", "ong")},
         {choose("qsyx", "小星星"), clickStop(), choose("voice", "n50")},
         "Pimbra2.0版", "/mv/1.mv", "n100"},
        {"stop, then Enter on the missing-song message",
         {choose("shengmu", "zh"), choose("qsyx", "葫芦娃")}, {clickStop(), key(Qt::Key_Return)},
         "Pimbra2.0版      您正在学习的是： zh", "/mv/1.mv", "n100"},
        {"a choice and stop while the about window is open",
         {choose("shengmu", "zh"), choose("help", "about"), choose("qsyx", "小星星"), clickStop(),
          choose("voice", "nmute")}, {},
         "Pimbra2.0版", "/mv/zh.mv", "n100"},
        {"Enter on the about window's button, then a choice",
         {choose("shengmu", "zh"), choose("help", "about"), key(Qt::Key_Return), choose("qsyx", "小星星")}, {},
         "Pimbra2.0      您正在欣赏的歌曲是： 小星星", "/song/小星星.mv", "n100"},
    };
    for (const char* file : {"\\mv\\1.mv", "\\mv\\zh.mv", "\\mv\\a.mv", "\\song\\小星星.mv"})
        addMovie(QString::fromUtf8(file));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pinyin::Form1& form = startShown();
        shell.clearLog();
        const std::vector<Step>& during = c.duringMessage;
        shell.onMessage([&] {
            QMessageBox box(QMessageBox::Information, base, QStringLiteral("文件丢失"), QMessageBox::Ok, &form);
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            box.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
            for (const Step& step : during) run(step);
        });
        for (const Step& step : c.steps) run(step);

        EXPECT_EQ(form.windowTitle().toStdString(), c.title);
        EXPECT_EQ(movie->currentMovie().toStdString(), (folder.path() + QString::fromUtf8(c.movie)).toStdString());
        EXPECT_EQ(checkedVolumeItems().join(QLatin1Char(' ')).toStdString(), c.checked);
        EXPECT_EQ(shell.messages().size(), c.duringMessage.empty() ? 0u : 1u);
        if (form.aboutWindow->isVisible()) form.aboutWindow->hide();
        shell.onMessage({});
    }
}

}  // namespace
