// A child's hands on the window while it speaks: presses, double clicks and keys go through Qt's window system
// queue, so they reach the widget under the pointer or the one with the focus, stamped with the virtual clock.
// Input given while a handler waits out a clip stays queued until the next pump, as on a real display.
#include "form1_fixture.h"

#include <QFrame>
#include <qpa/qwindowsysteminterface.h>

namespace {

enum class Act { Click, DoubleClick, Key };

struct Step {
    long long at;  // virtual time, ms
    Act act;
    // "text:月" (a character of the lesson text), "toolbar:readline", "quiz:labwordA"; for keys "Space" or "Return"
    const char* where;
};

struct InputCase {
    const char* name;
    // What is up before the first step: "row mode" (a lesson in row mode), "lesson" (a lesson in character
    // mode) or "question" (the quiz with a question open, its first choice the spoken word).
    const char* before;
    std::vector<Step> steps;
    // Afterwards:
    const char* reading;  // the reading switch's caption
    const char* counts;   // answered/right/wrong
    const char* focus;    // the focus widget's name
    const char* shows;    // the panels that are up
    int plays;            // clips played from the first step on
    long long lastStop;   // virtual time of the last "stop" sent to the player, -1 for none
};

std::ostream& operator<<(std::ostream& out, const InputCase& c) { return out << c.name; }

const InputCase cases[] = {
    {"a press on the text during a row reading stops it at the next pump and starts nothing", "row mode",
     {{0, Act::Click, "text:月"}, {400, Act::Click, "text:两"}}, "朗 读", "0/0/0", "Text1", "text", 2, 630},
    {"a double click that starts a row reading is one press", "row mode", {{0, Act::DoubleClick, "text:月"}},
     "朗 读", "0/0/0", "Text1", "text", 10, 0},
    {"a double click during a row reading stops it once and starts nothing", "row mode",
     {{0, Act::Click, "text:月"}, {500, Act::DoubleClick, "text:两"}}, "朗 读", "0/0/0", "Text1", "text", 2, 630},
    {"a double click in character mode says the character once", "lesson", {{0, Act::DoubleClick, "text:月"}},
     "朗 读", "0/0/0", "Text1", "text", 1, 0},
    {"Space during a row reading goes to the text and does nothing", "row mode",
     {{0, Act::Click, "text:月"}, {400, Act::Key, "Space"}}, "朗 读", "0/0/0", "Text1", "text", 10, 0},
    {"读一行 during a row reading ends it at its next character", "row mode",
     {{0, Act::Click, "text:月"}, {400, Act::Click, "toolbar:readline"}}, "朗 读", "0/0/0", "Text1", "text", 2, 0},
    {"the reading switch during a row reading silences the rest of it", "row mode",
     {{0, Act::Click, "text:月"}, {400, Act::Click, "toolbar:readornot"}}, "不朗读", "0/0/0", "Text1", "text", 2, 630},
    {"选择课程 during a row reading does nothing", "row mode",
     {{0, Act::Click, "text:月"}, {400, Act::Click, "toolbar:xuanke"}}, "朗 读", "0/0/0", "Text1", "text", 10, 0},
    {"本课练习 during a row reading ends it and opens the quiz", "row mode",
     {{0, Act::Click, "text:月"}, {400, Act::Click, "toolbar:lianxi"}}, "朗 读", "0/0/0", "Command1", "quiz", 10, 630},
    {"开始 during the opening clips asks a question at once", "lesson",
     {{0, Act::Click, "toolbar:lianxi"}, {1500, Act::Click, "quiz:dcButton5"}}, "朗 读", "0/0/0", "dcButton5", "quiz",
     3, -1},
    {"a double click on a choice counts one answer", "question", {{0, Act::DoubleClick, "quiz:labwordA"}}, "朗 读",
     "1/1/0", "Command1", "quiz", 2, -1},
    {"another choice clicked during the praise is not counted", "question",
     {{0, Act::Click, "quiz:labwordA"}, {500, Act::Click, "quiz:labwordB"}}, "朗 读", "1/1/0", "Command1", "quiz", 2, -1},
    {"a choice clicked while the next question is spoken is not counted", "question",
     {{0, Act::Click, "quiz:labwordA"}, {2500, Act::Click, "quiz:labwordB"}}, "朗 读", "1/1/0", "Command1", "quiz", 2, -1},
    {"Enter on the focused 开始 while its question is spoken asks anew without counting", "question",
     {{0, Act::Click, "quiz:dcButton5"}, {100, Act::Key, "Return"}}, "朗 读", "0/0/0", "dcButton5", "quiz", 2, -1},
    {"退 出 during the praise leaves the quiz and asks no next question", "question",
     {{0, Act::Click, "quiz:labwordA"}, {500, Act::Click, "quiz:exitcheck"}}, "朗 读", "1/1/0", "Text1", "text", 2, -1},
};

struct VordaHands : VordaWindow {
    // Qt tells a double click by the time stamps of the presses; each test's clock starts far from the last one's.
    static inline unsigned long long stampBase = 1'000'000'000;

    void SetUp() override {
        VordaWindow::SetUp();
        stampBase += 100'000'000;
        start();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        chooseLesson(QStringLiteral("小小的船"));
    }

    unsigned long stamp() const { return static_cast<unsigned long>(stampBase + shell.now()); }

    // The draws of a question whose choices are 弯, 月 and 儿 with 弯 spoken, and of a praise.
    void scriptQuestion() {
        for (int number : {1, 2, 3}) rnd.push((number - 0.5) / 9);
        rnd.push(0.5 / 3);
    }
    void scriptQuiz() {
        for (int question = 0; question < 4; ++question) {
            scriptQuestion();
            rnd.push(0.5 / 3);
        }
    }

    void prepare(const std::string& before) {
        scriptQuiz();
        if (before == "row mode") form->Toolbar1_ButtonClick(QStringLiteral("readline"));
        if (before == "question") {
            form->Toolbar1_ButtonClick(QStringLiteral("lianxi"));
            form->dcButton5_Click();
        }
        QApplication::processEvents();
        engine.clear();
        shell.clearLog();
    }

    // The point of a place in the window's own pixels.
    QPoint pointOf(const QString& place) const {
        const QString name = place.section(QLatin1Char(':'), 1);
        if (place.startsWith(QLatin1String("text:")))
            return form->Text1->viewport()->mapTo(form.get(), pointOfUnit(unitOf(name)));
        QWidget* target = place.startsWith(QLatin1String("toolbar:")) ? buttonWidget(name.toLatin1().constData())
                                                                       : form->findChild<QWidget*>(name);
        EXPECT_NE(target, nullptr) << place.toStdString();
        return target ? target->mapTo(form.get(), target->rect().center()) : QPoint();
    }

    void mouse(QPoint at, QEvent::Type type, Qt::MouseButtons state, Qt::MouseButton button) {
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            form->windowHandle(), stamp(), QPointF(at), QPointF(form->mapToGlobal(at)), state, button, type);
    }
    void key(QEvent::Type type, const QString& name) {
        const bool space = name == QLatin1String("Space");
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            form->windowHandle(), stamp(), type, space ? Qt::Key_Space : Qt::Key_Return, Qt::NoModifier,
            space ? QStringLiteral(" ") : QStringLiteral("\r"));
    }

    // Queues the events of a step, each for its own moment of the clock.
    void schedule(const Step& step) {
        const QString where = QString::fromUtf8(step.where);
        std::vector<std::pair<long long, std::function<void()>>> events;
        if (step.act == Act::Key) {
            events.push_back({0, [this, where] { key(QEvent::KeyPress, where); }});
            events.push_back({60, [this, where] { key(QEvent::KeyRelease, where); }});
        } else {
            const QPoint at = pointOf(where);
            const int clicks = step.act == Act::DoubleClick ? 2 : 1;
            events.push_back({0, [this, at] { mouse(at, QEvent::MouseMove, Qt::NoButton, Qt::NoButton); }});
            for (int n = 0; n < clicks; ++n) {
                events.push_back({n * 150, [this, at] {
                                      mouse(at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
                                  }});
                events.push_back({n * 150 + 50, [this, at] {
                                      mouse(at, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
                                  }});
            }
        }
        for (auto& [offset, event] : events) shell.atTime(step.at + offset, std::move(event));
    }

    QString focusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }
    QString shows() const {
        QStringList up;
        if (!form->Text1->isHidden()) up << QStringLiteral("text");
        if (!form->pic8->isHidden()) up << QStringLiteral("quiz");
        if (!form->pic4->isHidden()) up << QStringLiteral("list");
        return up.join(QLatin1Char('+'));
    }
    long long lastStop() const {
        long long at = -1;
        for (const auto& call : engine.calls())
            if (call.command == "stop") at = call.at;
        return at;
    }

    // Events come during a speech's waits and are handled at its next pump, or, while the program is idle, by
    // the next turn of the event loop.
    void runHands() {
        while (shell.runNextTimed()) QApplication::processEvents();
    }
};

struct VordaInput : VordaHands, ::testing::WithParamInterface<InputCase> {};

TEST_P(VordaInput, InputDuringSpeech) {
    const InputCase& c = GetParam();
    prepare(c.before);
    for (const Step& step : c.steps) schedule(step);
    runHands();

    EXPECT_EQ(form->Buttons(QStringLiteral("readornot"))->text(), QString::fromUtf8(c.reading));
    EXPECT_EQ(form->Laball->text() + "/" + form->Labright->text() + "/" + form->Labwrong->text(),
              QString::fromUtf8(c.counts));
    EXPECT_EQ(form->answerall, form->answerright + form->answerwrong);
    EXPECT_EQ(focusName(), QString::fromUtf8(c.focus));
    EXPECT_EQ(shows(), QString::fromUtf8(c.shows));
    EXPECT_EQ(static_cast<int>(engine.plays().size()), c.plays);
    EXPECT_EQ(lastStop(), c.lastStop);
    EXPECT_FALSE(form->speaking);
}

INSTANTIATE_TEST_SUITE_P(Cases, VordaInput, ::testing::ValuesIn(cases));

TEST_F(VordaHands, AClickOnTheLessonAlreadySelectedLoadsItAgain) {
    form->answerall = 3;
    form->answerright = 2;
    form->answerwrong = 1;
    form->jiangli();
    form->Text1->setLessonText(QString());
    schedule({0, Act::Click, "toolbar:xuanke"});
    runHands();
    ASSERT_FALSE(form->pic4->isHidden());
    QListWidgetItem* lesson = form->List1->findItems(QStringLiteral("小小的船"), Qt::MatchExactly).front();
    ASSERT_TRUE(lesson->isSelected());
    const QPoint at = form->List1->viewport()->mapTo(form.get(), form->List1->visualItemRect(lesson).center());
    shell.atTime(shell.now() + 1000, [&] { mouse(at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton); });
    shell.atTime(shell.now() + 1050, [&] { mouse(at, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton); });
    runHands();
    EXPECT_EQ(form->Laball->text() + "/" + form->Labright->text() + "/" + form->Labwrong->text(), "0/0/0");
    EXPECT_TRUE(form->Text1->text().contains(QStringLiteral("弯")));
}

}  // namespace
