/*
 * Tests of the practice quiz: its opening clips, the questions drawn from a lesson's characters,
 * answers and their counts, the reward pictures and badges, replay and leaving. QuizWindow writes
 * a lesson database with an extra lesson 50 and 31 reward pictures into a temporary program
 * folder. It drives random draws through rnd so each question and praise clip is known in advance.
 * Pointer events go straight to the quiz labels with send(), so they can also arrive from
 * shell.atPump callbacks while a handler is waiting between clips.
 */
#include "DcButton.h"
#include "Form1.h"
#include "LessonFiles.h"
#include "QuizClips.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace vorda;
using lessons::testing::NamedTable;

namespace {

// The character list of the lesson "我的家" (ID 13): 我 家 在 山 下 里 有 加 小 花 猫 ， 。
constexpr int kWords = 13;
// Places of characters in that list, counted from 1.
constexpr int kWo = 1, kJia = 2, kZai = 3, kShan = 4, kXia = 5, kAdd = 8;

// A played clip's start and end, compared whole in the expectations.
struct Span {
    int from;
    int to;
    bool operator==(const Span&) const = default;
};

// Lets failing expectations print spans readably.
std::ostream& operator<<(std::ostream& out, const Span& s) { return out << "[" << s.from << ", " << s.to << "]"; }

Span spanOf(const QuizClip& clip) { return {clip.from, clip.to}; }

// The clip of a character of "我的家" as its wordlist holds it: 90 ms of lead-in before the recording.
Span wordSpan(int number) {
    // Recorded starts and ends in list order; 加 at place 8 is the only one recorded earlier than
    // its neighbours.
    const Span recorded[] = {{6100, 6450},  {6550, 7100},  {7200, 7500},  {7600, 8250},  {8350, 8900},
                             {9500, 9850},  {9950, 10450}, {10550, 11150}, {5000, 5400}, {11250, 11600},
                             {11700, 12100}, {12200, 12500}, {12600, 13000}};
    // Places are counted from 1, so the table is read at number − 1.
    const Span r = recorded[number - 1];
    // Worked: 山 is recorded from 7600 to 8250, so its clip is {7510, 8250}.
    return {r.from - 90, r.to};
}

// A picture that says which reward step it is by its red value.
QByteArray stepPicture(int step) {
    // Steps 0 to 30 fit in the red channel, which shownStep reads back.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(step, 100, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The quiz fixture; the doubles come from WindowDoubles and the database and pictures are rebuilt
// in a fresh folder for every test.
class QuizWindow : public ::testing::Test, public suite::testing::WindowDoubles {
protected:
    QTemporaryDir folder;
    std::unique_ptr<Form1> form;

    void SetUp() override {
        shell.setProgramFolder(folder.path());
        // Registers a speaker line with the mixer double before the window is built.
        addSpeakers(32768);

        auto tables = lessons::testing::fixtureTables();
        // Lesson 50 offers only 见 or 建 and one other character: never three choices.
        lessons::testing::findTable(tables, "kewen")->data.rows.push_back(
            {std::int64_t{50}, "看见", "看见。", "2", "见建人。"});
        auto* recnum = lessons::testing::findTable(tables, "recnum");
        // 见 and 建 share the pinyin jiàn, so the quiz must not offer both, leaving lesson 50 short
        // of three choices.
        recnum->data.rows.push_back({"见", std::int64_t{20000}, std::int64_t{20400}, "jiàn"});
        recnum->data.rows.push_back({"建", std::int64_t{20500}, std::int64_t{20900}, "jiàn"});
        recnum->data.rows.push_back({"人", std::int64_t{21000}, std::int64_t{21400}, "rén"});
        // The lesson's own table, with clips based at 400000.
        tables.push_back({"lesson_50", lessons::testing::lessonTable({"看见", "见建人。", "。", "。", "。"}, 400000)});
        lessons::testing::writeSqlite(QDir(folder.path()).filePath("zimbrel.dat").toStdString(), tables);

        QDir(folder.path()).mkpath("answer");
        // Pictures for every reward step from 0 to 30, each telling its step by its red value.
        for (int step = 0; step <= 30; ++step) writeFile(answerFile(step), stepPicture(step));
    }

    QString answerFile(int step) const { return folder.filePath(QStringLiteral("answer/%1.gtu").arg(step)); }
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void start() {
        form = std::make_unique<Form1>(shell, rnd, mmc1, mixer, waveIn);
        // Form_Load runs before the window is shown, then the test waits for it to be exposed.
        form->Form_Load();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void chooseLesson(const QString& name) {
        const auto items = form->List1->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty());
        form->List1->setCurrentItem(items.first());
    }

    // Starts the program, picks "我的家" and opens the quiz with its opening clips played.
    void openQuiz(const QString& lesson = QStringLiteral("我的家")) {
        start();
        chooseLesson(lesson);
        form->Toolbar1_ButtonClick(QStringLiteral("lianxi"));
        engine.clear();
        // Clearing after opening leaves each test only the calls its question causes.
        shell.clearLog();
    }

    // The draws of the next question: the numbers tried for the choices in turn, then the target's place.
    void scriptQuestion(std::initializer_list<int> numbers, int place, int n = kWords) {
        // Each draw sits in the middle of the i-th of n equal slices of [0, 1), away from its
        // edges. For example, place 3 of 13 is pushed as 2.5 / 13 ≈ 0.192.
        for (int i : numbers) rnd.push((i - 0.5) / n);
        // The place of the target among the three choices is drawn last, from three slices.
        rnd.push((place - 0.5) / 3);
    }
    // Picks praise clip k of three with the same middle-of-slice rule.
    void scriptPraise(int k) { rnd.push((k - 0.5) / 3); }

    std::vector<Span> plays() const {
        std::vector<Span> spans;
        for (const auto& play : engine.plays()) spans.push_back({play.from, play.to});
        return spans;
    }
    QString choices() const {
        return form->labwordA->text() + form->labwordB->text() + form->labwordC->text();
    }
    QString counts() const {
        return form->Laball->text() + "/" + form->Labright->text() + "/" + form->Labwrong->text();
    }
    // The reward picture's step is read back from the red value of its first pixel.
    int shownStep() const { return qRed(form->ImgShu->pixmap().toImage().pixel(0, 0)); }
    int badgesShown() const {
        int shown = 0;
        for (QLabel* badge : form->badgeLabels())
            shown += badge->isHidden() ? 0 : 1;
        return shown;
    }
    static QColor colourOf(const QLabel* label) { return label->palette().color(QPalette::WindowText); }
    // Pointer events delivered straight to a control, so that they also arrive inside a running handler.
    static void send(QWidget* control, QEvent::Type type, Qt::MouseButton button) {
        const QPointF at = QRectF(control->rect()).center();
        // Only a press reports its button as held; moves and releases report none held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, at, control->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &event);
    }
    static void moveOver(QWidget* control) { send(control, QEvent::MouseMove, Qt::NoButton); }
    static void press(QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
        send(control, QEvent::MouseButtonPress, button);
    }
    static void release(QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
        // A release is always sent after a press, so each call is a full click on the control.
        press(control, button);
        send(control, QEvent::MouseButtonRelease, button);
    }
};

}  // namespace

TEST_F(QuizWindow, OpeningShowsThePanelAndPlaysTheEightClips) {
    start();
    chooseLesson(QStringLiteral("我的家"));
    engine.clear();
    shell.clearLog();
    form->Toolbar1_ButtonClick(QStringLiteral("lianxi"));

    EXPECT_TRUE(form->checkORstudy);
    EXPECT_TRUE(form->introplaying);
    EXPECT_FALSE(form->pic8->isHidden());
    EXPECT_TRUE(form->Text1->isHidden());
    for (const char* key : {"xuanke", "readword", "readline", "readall", "readornot", "help"})
        EXPECT_FALSE(form->Buttons(QString::fromLatin1(key))->isEnabled()) << key;
    EXPECT_TRUE(form->Buttons(QStringLiteral("lianxi"))->isEnabled());
    EXPECT_EQ(choices(), QString());
    EXPECT_EQ(counts(), u"0/0/0"_qs);

    std::vector<Span> opening;
    std::vector<int> waits;
    for (const auto& clip : kOpeningClips) {
        opening.push_back(spanOf(clip));
        // Each wait is 0.9 of the clip's duration, rounded to the nearest integer.
        waits.push_back(static_cast<int>(std::nearbyint(clip.duration * 0.9)));
    }
    EXPECT_EQ(plays(), opening);
    EXPECT_EQ(shell.waits(), waits);
}

TEST_F(QuizWindow, OpeningStopsARunningSpeechAndClosesTheHelpPanel) {
    start();
    chooseLesson(QStringLiteral("我的家"));
    form->Toolbar1_ButtonClick(QStringLiteral("help"));
    ASSERT_FALSE(form->Picture7->isHidden());
    form->speaking = true;
    engine.clear();
    form->Toolbar1_ButtonClick(QStringLiteral("lianxi"));

    EXPECT_TRUE(form->Picture7->isHidden());
    EXPECT_FALSE(form->Image1->isHidden());
    EXPECT_TRUE(form->stopspeak);
    ASSERT_GE(engine.calls().size(), 2u);
    EXPECT_EQ(engine.calls()[0].command, "stop");
    EXPECT_EQ(engine.calls()[1].command, "stop");
    EXPECT_EQ(plays().size(), kOpeningClips.size());
    EXPECT_FALSE(form->pic8->isHidden());
}

TEST_F(QuizWindow, StartDuringTheOpeningSkipsTheRestAndAsks) {
    start();
    chooseLesson(QStringLiteral("我的家"));
    engine.clear();
    scriptQuestion({kWo, kZai, kShan}, 2);
    // The second pump is the one right after the first opening clip started.
    shell.atPump([&] { shell.atPump([&] { QTest::mouseClick(form->dcButton5, Qt::LeftButton); }); });
    form->Toolbar1_ButtonClick(QStringLiteral("lianxi"));

    EXPECT_FALSE(form->introplaying);
    // The rest of the opening is skipped and the target 在 is played straight away.
    EXPECT_EQ(plays(), (std::vector<Span>{spanOf(kOpeningClips[0]), wordSpan(kZai)}));
    // Draws 我, 在, 山 with place 2, so 在 is the target and stands in the middle.
    EXPECT_EQ(choices(), u"我在山"_qs);
    EXPECT_EQ(form->LabpinyinA->text() + form->LabpinyinB->text() + form->LabpinyinC->text(), u"wǒzàishān"_qs);
    EXPECT_EQ(form->target, kZai);
    EXPECT_TRUE(form->cananswer);
}

TEST_F(QuizWindow, RightAnswerIsCountedPraisedAndFollowedByANewQuestion) {
    openQuiz();
    scriptQuestion({kWo, kZai, kShan}, 1);
    // Start asks the first question, with 我 as the target in place A.
    form->dcButton5->click();
    scriptPraise(3);
    scriptQuestion({kXia, kJia, kShan}, 3);
    engine.clear();
    shell.clearLog();
    release(form->labwordA);

    EXPECT_EQ(counts(), u"1/1/0"_qs);
    EXPECT_EQ(plays(), (std::vector<Span>{spanOf(kPraiseClips[2]), wordSpan(kShan)}));
    // Worked: the last wait is 0.9 × (8250 − 7510) = 666 for the new target 山.
    EXPECT_EQ(shell.waits(), (std::vector<int>{1905, 300, static_cast<int>(std::nearbyint((8250 - 7510) * 0.9))}));
    EXPECT_EQ(choices(), u"下家山"_qs);
    // One right answer and no wrong ones give net score 1, hence picture 1.
    EXPECT_EQ(shownStep(), 1);
    EXPECT_TRUE(form->cananswer);
}

TEST_F(QuizWindow, WrongAnswerPlaysItsOwnClip) {
    openQuiz();
    scriptQuestion({kWo, kZai, kShan}, 1);
    form->dcButton5->click();
    scriptQuestion({kXia, kJia, kShan}, 3);
    engine.clear();
    release(form->labwordC);

    EXPECT_EQ(counts(), u"1/0/1"_qs);
    EXPECT_EQ(plays(), (std::vector<Span>{spanOf(kWrongAnswerClip), wordSpan(kShan)}));
    // One right and one wrong answer give net score 0, so picture 0 stays.
    EXPECT_EQ(shownStep(), 0);
}

TEST_F(QuizWindow, ASecondReleaseDuringTheFeedbackCountsNothing) {
    openQuiz();
    scriptQuestion({kWo, kZai, kShan}, 1);
    form->dcButton5->click();
    scriptPraise(1);
    scriptQuestion({kXia, kJia, kShan}, 3);
    // This second release arrives while the praise plays, and it must not be counted.
    shell.atPump([&] { release(form->labwordB); });
    release(form->labwordA);
    EXPECT_EQ(counts(), u"1/1/0"_qs);
}

TEST_F(QuizWindow, ReleasesBeforeTheFirstQuestionAreIgnored) {
    openQuiz();
    for (QLabel* choice : {form->labwordA, form->labwordB, form->labwordC}) {
        release(choice);
        release(choice, Qt::RightButton);
    }
    EXPECT_EQ(counts(), u"0/0/0"_qs);
    EXPECT_TRUE(plays().empty());
}

TEST_F(QuizWindow, RightReleasePlaysTheChoicesOwnClipAndCountsNothing) {
    openQuiz();
    scriptQuestion({kWo, kZai, kShan}, 1);
    form->dcButton5->click();
    // cananswer is cleared so that a counted answer would fail the check; side releases only play
    // a choice.
    form->cananswer = false;
    engine.clear();
    release(form->labwordB, Qt::RightButton);
    release(form->labwordC, Qt::MiddleButton);
    // Only the right release plays 在; the middle release plays nothing.
    EXPECT_EQ(plays(), std::vector<Span>{wordSpan(kZai)});
    EXPECT_EQ(counts(), u"0/0/0"_qs);
    EXPECT_EQ(choices(), u"我在山"_qs);
}

TEST_F(QuizWindow, ReplayPlaysPromptThenTargetAndIgnoresASecondClick) {
    openQuiz();
    release(form->Label10);
    EXPECT_TRUE(plays().empty()) << "no question yet";

    scriptQuestion({kWo, kZai, kShan}, 3);
    form->dcButton5->click();
    for (QLabel* control : {form->Label10, form->Image4, form->Image5, form->Image6}) {
        engine.clear();
        shell.clearLog();
        // Each release arriving during the replay is ignored, so exactly one prompt and target
        // play.
        shell.atPump([&] { release(form->Image5); });
        release(control);
        EXPECT_EQ(plays(), (std::vector<Span>{spanOf(kReplayPrompt), wordSpan(kShan)})) << control->objectName().toStdString();
        // The pause between the replay prompt and the target is 300.
        EXPECT_EQ(shell.waits()[1], 300);
        EXPECT_TRUE(form->canrepeat);
    }
    EXPECT_EQ(counts(), u"0/0/0"_qs);
}

TEST_F(QuizWindow, StartInTheMiddleOfAQuestionCountsNothing) {
    openQuiz();
    scriptQuestion({kWo, kZai, kShan}, 1);
    form->dcButton5->click();
    scriptQuestion({kAdd, kXia, kWo}, 2);
    engine.clear();
    form->dcButton5->click();
    EXPECT_EQ(counts(), u"0/0/0"_qs);
    EXPECT_EQ(choices(), u"加下我"_qs);
    EXPECT_EQ(plays(), std::vector<Span>{wordSpan(kXia)});
}

TEST_F(QuizWindow, PracticeButtonAgainKeepsTheQuestion) {
    openQuiz();
    scriptQuestion({kWo, kZai, kShan}, 2);
    form->dcButton5->click();
    // jiangli shows the right-answer count set here, and practice keeps it, without playing
    // anything.
    form->answerright = 3;
    form->jiangli();
    engine.clear();
    form->Toolbar1_ButtonClick(QStringLiteral("lianxi"));

    EXPECT_TRUE(form->introplaying);
    EXPECT_EQ(form->LabpinyinA->text() + form->LabpinyinB->text() + form->LabpinyinC->text(), QString());
    EXPECT_EQ(choices(), u"我在山"_qs);
    EXPECT_EQ(form->target, kZai);
    EXPECT_EQ(form->Labright->text(), u"3"_qs);
    EXPECT_TRUE(plays().empty());
}

TEST_F(QuizWindow, HomophonesAreNotOfferedTogether) {
    openQuiz();
    // 家 first: 加 is drawn for the second and the third place and refused both times.
    scriptQuestion({kJia, kAdd, kWo, kAdd, kZai}, 1);
    form->dcButton5->click();
    EXPECT_EQ(choices(), u"家我在"_qs);
}

TEST_F(QuizWindow, RewardsFollowTheNetScore) {
    openQuiz();
    struct Case {
        std::int32_t right;
        std::int32_t wrong;
        int picture;
        int badges;
    };
    // Rows run in order: a negative net score leaves what the row before showed.
    const Case cases[] = {{30, 0, 30, 0}, {31, 0, 0, 1}, {62, 0, 0, 2}, {100, 0, 7, 3},
                          {186, 0, 0, 6}, {190, 0, 4, 6}, {190, 191, 4, 6}, {5, 0, 5, 0},
                          {5, 6, 5, 0}};
    for (const auto& c : cases) {
        form->answerright = c.right;
        form->answerwrong = c.wrong;
        // Counts are set directly, then jiangli shows them with their picture and badges.
        form->answerall = c.right + c.wrong;
        form->jiangli();
        EXPECT_EQ(shownStep(), c.picture) << c.right << " - " << c.wrong;
        EXPECT_EQ(badgesShown(), c.badges) << c.right << " - " << c.wrong;
        EXPECT_EQ(counts(), QStringLiteral("%1/%2/%3").arg(c.right + c.wrong).arg(c.right).arg(c.wrong));
    }
}

TEST_F(QuizWindow, TheThirtyFirstRightAnswerEarnsTheFirstBadge) {
    openQuiz();
    // From 30, one more right answer reaches 31, which is the first badge and wraps the picture
    // back to 0.
    form->answerright = 30;
    form->answerall = 30;
    scriptQuestion({kWo, kZai, kShan}, 1);
    form->dcButton5->click();
    scriptPraise(2);
    scriptQuestion({kXia, kJia, kShan}, 3);
    release(form->labwordA);
    EXPECT_EQ(counts(), u"31/31/0"_qs);
    EXPECT_EQ(shownStep(), 0);
    EXPECT_FALSE(form->ImgJiangLi_1->isHidden());
    EXPECT_TRUE(form->ImgJiangLi_2->isHidden());
}

TEST_F(QuizWindow, ResetscoreClearsCountsBadgesAndShowsTheFirstPicture) {
    openQuiz();
    form->answerright = 70;
    form->answerall = 72;
    form->answerwrong = 2;
    form->jiangli();
    ASSERT_EQ(badgesShown(), 2);
    form->resetscore();
    EXPECT_EQ(counts(), u"0/0/0"_qs);
    EXPECT_EQ(badgesShown(), 0);
    EXPECT_EQ(shownStep(), 0);
    // resetscore points the picture path back at step 0.
    EXPECT_EQ(form->jianglitupath, folder.filePath(u"answer/0.gtu"_qs));
    EXPECT_TRUE(shell.messages().empty());
}

TEST_F(QuizWindow, MissingOrDamagedRewardPictures) {
    openQuiz();
    form->answerright = 4;
    form->jiangli();
    ASSERT_EQ(shownStep(), 4);

    // A step whose picture is missing or damaged keeps the picture shown, silently.
    ASSERT_TRUE(QFile::remove(answerFile(5)));
    writeFile(answerFile(6), "not a picture");
    for (std::int32_t right : {5, 6}) {
        form->answerright = right;
        form->jiangli();
        EXPECT_EQ(shownStep(), 4) << right;
        EXPECT_EQ(form->Labright->text(), QString::number(right));
    }
    EXPECT_TRUE(shell.messages().empty());

    // The first picture missing: resetscore says so and goes on.
    for (const QByteArray& damage : {QByteArray(), QByteArray("GIF89a broken")}) {
        QFile::remove(answerFile(0));
        if (!damage.isEmpty()) writeFile(answerFile(0), damage);
        shell.clearLog();
        form->answerright = 9;
        form->resetscore();
        ASSERT_EQ(shell.messages().size(), 1u);
        EXPECT_EQ(shell.messages()[0].text, u"图片缺失，请重新安装本软件"_qs);
        EXPECT_EQ(shell.messages()[0].title, u"图片缺失"_qs);
        EXPECT_EQ(counts(), u"0/0/0"_qs);
    }
}

TEST_F(QuizWindow, ALessonWithoutThreeChoicesSaysSoAndStaysInTheQuiz) {
    openQuiz(QStringLiteral("看见"));
    // Lesson 50 cannot offer three choices, so Start shows one notice, plays nothing and keeps the
    // quiz panel open.
    form->dcButton5->click();
    ASSERT_EQ(shell.messages().size(), 1u);
    EXPECT_EQ(shell.messages()[0].title, u"请注意"_qs);
    EXPECT_EQ(choices(), QString());
    EXPECT_TRUE(plays().empty());
    EXPECT_FALSE(form->pic8->isHidden());
    // With no question asked, a release counts nothing.
    release(form->labwordA);
    EXPECT_EQ(counts(), u"0/0/0"_qs);
}

TEST_F(QuizWindow, ChoiceColoursFollowThePointer) {
    openQuiz();
    scriptQuestion({kWo, kZai, kShan}, 1);
    form->dcButton5->click();
    const QColor blue(0, 0, 192), red(255, 0, 0);
    // The choice under the pointer turns red and the others stay blue; moving over Image6 turns it
    // blue again.
    moveOver(form->labwordB);
    EXPECT_EQ(colourOf(form->labwordA), blue);
    EXPECT_EQ(colourOf(form->labwordB), red);
    EXPECT_EQ(colourOf(form->labwordC), blue);
    moveOver(form->Image6);
    EXPECT_EQ(colourOf(form->labwordB), blue);
    moveOver(form->labwordC);
    press(form->labwordC, Qt::RightButton);
    // While a button is held on a choice it takes the palette's highlighted-text colour, and it
    // turns blue on release.
    EXPECT_EQ(colourOf(form->labwordC), form->palette().color(QPalette::HighlightedText));
    send(form->labwordC, QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(colourOf(form->labwordC), blue);
}

TEST_F(QuizWindow, LeavingStopsTheOpeningAndReturnsToReading) {
    start();
    chooseLesson(QStringLiteral("我的家"));
    engine.clear();
    // The outer callback only registers the inner one, so exit is clicked during the first opening
    // clip.
    shell.atPump([&] { shell.atPump([&] { QTest::mouseClick(form->exitcheck, Qt::LeftButton); }); });
    form->Toolbar1_ButtonClick(QStringLiteral("lianxi"));

    EXPECT_EQ(plays(), (std::vector<Span>{spanOf(kOpeningClips[0]), {10, 15}}));
    EXPECT_EQ(engine.calls().back().command, "stop");
    EXPECT_FALSE(form->introplaying);
    EXPECT_FALSE(form->checkORstudy);
    EXPECT_TRUE(form->pic8->isHidden());
    EXPECT_FALSE(form->Text1->isHidden());
    // Leaving the quiz enables every toolbar button again and shows the text in place of the
    // panel.
    for (const char* key : {"xuanke", "readword", "readline", "readall", "lianxi", "readornot", "help"})
        EXPECT_TRUE(form->Buttons(QString::fromLatin1(key))->isEnabled()) << key;
}

TEST_F(QuizWindow, CountsSurviveLeavingAndReentering) {
    openQuiz();
    scriptQuestion({kWo, kZai, kShan}, 1);
    form->dcButton5->click();
    scriptPraise(1);
    scriptQuestion({kXia, kJia, kShan}, 3);
    release(form->labwordA);
    form->exitcheck->click();
    form->Toolbar1_ButtonClick(QStringLiteral("lianxi"));
    // Counts and the reward picture come back unchanged after leaving and opening the quiz again.
    EXPECT_EQ(counts(), u"1/1/0"_qs);
    EXPECT_EQ(shownStep(), 1);
}
