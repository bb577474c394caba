// The listening quiz: the opening, the questions, answering, replays, praise and the rewards.
#include "Form1.h"

#include "DcButton.h"
#include "MciControl.h"
#include "QuizClips.h"
#include "QuizDraw.h"
#include "QuizScore.h"
#include "Shell.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QRegularExpression>
#include <array>

namespace vorda {

namespace {

const QColor choiceBlue(0, 0, 192);
const QColor choiceRed(255, 0, 0);

// The choices are styled with style sheets, which own their colours: the text colour is set as the sheet's
// "color" rule, replacing the one set before.
void setTextColour(QLabel* label, const QColor& colour) {
    // Matches a standalone `color` rule at the start of the sheet or after a ';', with any
    // trailing ';'. The captured separator is put back, so `background-color` and other rules
    // survive. For example, "font: 20pt; color: #ff0000;" becomes "font: 20pt;".
    static const QRegularExpression colourRule(QStringLiteral("(^|;)\\s*color\\s*:[^;]*;?"));
    QString style = label->styleSheet();
    style.replace(colourRule, QStringLiteral("\\1"));
    // Keeps a ';' between what is left of the sheet and the appended rule.
    if (!style.isEmpty() && !style.trimmed().endsWith(QLatin1Char(';'))) style += QLatin1Char(';');
    style += QStringLiteral(" color: %1;").arg(colour.name());
    // Writing an identical sheet again is skipped, so repeated moves with the same colour do not
    // re-style the label.
    if (style != label->styleSheet()) label->setStyleSheet(style);
}

// Routes the mouse events of the quiz panel's controls to the window's handlers.
class QuizPanelEvents : public QObject {
public:
    // Parented to the form, which owns the filter and deletes it with itself.
    explicit QuizPanelEvents(Form1& form) : QObject(&form), form_(form) {}

protected:
    // Only press, move and release get through; every other event goes on to the control
    // untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        // Events taken here end here: a label would pass them on to the panel, whose pointer move would undo
        // the choice's colour.
        if (watched == form_.labwordA || watched == form_.labwordB || watched == form_.labwordC) {
            if (type == QEvent::MouseButtonPress) form_.labword_MouseDown(label);
            if (type == QEvent::MouseMove) form_.labword_MouseMove(label);
            if (type == QEvent::MouseButtonRelease) form_.labword_MouseUp(label, mouse->button());
            return true;
        }
        // The replay pictures swallow their mouse events. A move over them turns all choices back
        // to blue, and a click replays the question.
        if (watched == form_.Image4 || watched == form_.Image5 || watched == form_.Image6) {
            if (type == QEvent::MouseMove) form_.quizPanel_MouseMove();
            if (isClick(watched, mouse)) form_.replayquestion();
            return true;
        }
        // Label10 replays on a click but still returns false, so the label keeps its own handling
        // of the event.
        if (watched == form_.Label10) {
            if (isClick(watched, mouse)) form_.replayquestion();
            return false;
        }
        if (watched == form_.pic8 && type == QEvent::MouseMove) form_.quizPanel_MouseMove();
        return false;
    }

private:
    // A click is a left release over the control that took the press.
    static bool isClick(QObject* watched, const QMouseEvent* mouse) {
        const auto* widget = static_cast<QWidget*>(watched);
        return mouse->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
               widget->rect().contains(mouse->position().toPoint());
    }

    Form1& form_;
};

}  // namespace

// Runs its body once only, guarded by quizConnected_. A second pass would install the filter twice
// and connect each button twice, so one click would run its handler twice.
void Form1::connectQuizHandlers() {
    if (quizConnected_) return;
    quizConnected_ = true;
    auto* events = new QuizPanelEvents(*this);
    for (QWidget* control : std::initializer_list<QWidget*>{labwordA, labwordB, labwordC, Image4, Image5, Image6,
                                                             Label10, pic8}) {
        // Mouse tracking is needed for MouseMove to arrive without a button held, which the choice
        // colouring relies on.
        control->setMouseTracking(true);
        control->installEventFilter(events);
    }
    connect(dcButton5, &ui::DcButton::clicked, this, &Form1::dcButton5_Click);
    connect(exitcheck, &ui::DcButton::clicked, this, &Form1::exitcheck_Click);

    // The badges animate when their pictures are there; otherwise the window's own drawings stay.
    const auto badges = badgeLabels();
    // Badge files are numbered from 1, so badge label i uses badgePath(i + 1). An unreadable file
    // is dropped and that badge keeps its drawing.
    for (int i = 0; i < kBadgeCount; ++i) {
        const QString path = shell_.dataPath(badgePath(i + 1));
        if (!shell_.fileExists(path)) continue;
        auto* movie = new QMovie(path, QByteArray(), badges[i]);
        if (!movie->isValid()) {
            delete movie;
            continue;
        }
        badges[i]->setMovie(movie);
        movie->start();
    }
}

// Clears introplaying before each clip to stop the opening: the loop checks it before every clip,
// so dcButton5_Click or endIntroAndSpeech ends the opening after the current clip.
void Form1::startquiz() {
    connectQuizHandlers();
    introplaying = true;
    LabpinyinA->clear();
    LabpinyinB->clear();
    LabpinyinC->clear();
    // If the help picture is open, it is closed and Image1 comes back, as Command6_Click would do.
    if (!Picture7->isHidden()) {
        Picture7->hide();
        Image1->show();
    }
    // A quiz already on screen (pic8 shown) is left as it is: nothing below runs again.
    if (!pic8->isHidden()) return;
    if (speaking) {
        mmc1.setCommand("stop");
        shell_.pump();
        stopspeak = true;
    }
    // Leaves lianxi, vol and quit usable during the quiz; exitcheck_Click turns these back on.
    enableButtons({"xuanke", "readword", "readline", "readall", "readornot", "help"}, false);
    // Sets checkORstudy to true for quiz mode. labword_MouseUp checks it after its pause, and the
    // help screen checks it to decide which panel to hide.
    checkORstudy = true;
    if (speaking) mmc1.setCommand("stop");
    labwordA->clear();
    labwordB->clear();
    labwordC->clear();
    jiangli();
    Text1->hide();
    pic8->show();
    pic8->raise();
    shell_.pump();
    for (const QuizClip& clip : kOpeningClips) {
        if (!introplaying) break;
        playclip(clip.from, clip.to, clip.duration);
        shell_.pump();
    }
}

// With too few words, target becomes 0 and the choices are left empty, and cananswer is not set.
// As a result, playWordClip ignores target 0, replayquestion returns at the empty labwordA, and
// labword_MouseUp returns at the empty choice.
void Form1::newquestion() {
    const ClipList& wordlist = lessons.wordlist();
    if (!canOfferQuestion(wordlist, lessons.lessonid())) {
        // The draws could never end: say so and stay in the quiz without a question.
        for (QLabel* label : {labwordA, labwordB, labwordC, LabpinyinA, LabpinyinB, LabpinyinC}) label->clear();
        target = 0;
        shell_.message(QStringLiteral("这一课的字太少，不能做练习。请换一课再练。"), QStringLiteral("请注意"));
        return;
    }
    // Choice and target numbers are 1-based word numbers. entry maps number n to wordlist[n - 1].
    const Question question = drawQuestion(wordlist, lessons.lessonid(), rnd_);
    choice_a = question.choice_a;
    choice_b = question.choice_b;
    choice_c = question.choice_c;
    const auto entry = [&](std::int16_t number) -> const WordClip& {
        return wordlist[static_cast<std::size_t>(number - 1)];
    };
    labwordA->setText(entry(choice_a).word);
    labwordB->setText(entry(choice_b).word);
    labwordC->setText(entry(choice_c).word);
    LabpinyinA->setText(entry(choice_a).pinyin);
    LabpinyinB->setText(entry(choice_b).pinyin);
    LabpinyinC->setText(entry(choice_c).pinyin);
    target = question.target;
    // Answers are accepted only once the target word has started.
    playWordClip(target);
    cananswer = true;
}

void Form1::playWordClip(std::int16_t number) {
    const ClipList& wordlist = lessons.wordlist();
    // Numbers outside 1..size(), including target 0, play nothing.
    if (number < 1 || static_cast<std::size_t>(number) > wordlist.size()) return;
    const WordClip clip = wordlist[static_cast<std::size_t>(number - 1)];
    // The difference is taken in 64 bits, so it cannot overflow, and is then clamped to
    // 0..INT32_MAX. For example, RECbegin 1000 and RECend 500 give -500, which becomes a duration
    // of 0.
    const std::int64_t length = std::int64_t{clip.RECend} - clip.RECbegin;
    playclip(clip.RECbegin, clip.RECend, static_cast<std::int32_t>(std::clamp<std::int64_t>(length, 0, INT32_MAX)));
}

// Any label other than A or B counts as C.
std::int16_t Form1::choiceNumber(const QLabel* choice) const {
    if (choice == labwordA) return choice_a;
    if (choice == labwordB) return choice_b;
    return choice_c;
}

void Form1::labword_MouseDown(QLabel* choice) {
    setTextColour(choice, palette().color(QPalette::HighlightedText));
}

void Form1::labword_MouseMove(QLabel* choice) {
    for (QLabel* label : {labwordA, labwordB, labwordC}) setTextColour(label, label == choice ? choiceRed : choiceBlue);
}

void Form1::quizPanel_MouseMove() {
    for (QLabel* label : {labwordA, labwordB, labwordC}) setTextColour(label, choiceBlue);
}

// The colour goes back to blue on every release. A left click answers and a right click replays
// that choice's word, without touching the counts.
void Form1::labword_MouseUp(QLabel* choice, Qt::MouseButton button) {
    setTextColour(choice, choiceBlue);
    if (choice->text().isEmpty()) return;
    const std::int16_t number = choiceNumber(choice);
    if (button == Qt::LeftButton) {
        // cananswer is cleared at once, so a second click before the next question counts nothing.
        if (!cananswer) return;
        cananswer = false;
        answerall += 1;
        if (target == number) {
            answerright += 1;
            // jiangli runs before the sound, so the counts and badges update as the feedback
            // starts.
            jiangli();
            praise();
        } else {
            answerwrong += 1;
            jiangli();
            playclip(kWrongAnswerClip.from, kWrongAnswerClip.to, kWrongAnswerClip.duration);
        }
        shell_.wait(300);
        // 退 出 pressed during the feedback left the quiz: no next question is asked behind the lesson text.
        if (!checkORstudy) return;
        newquestion();
    } else if (button == Qt::RightButton) {
        playWordClip(number);
    }
}

// canrepeat stays false while the prompt and the word play, so a replay asked for during a replay
// is ignored.
void Form1::replayquestion() {
    if (labwordA->text().isEmpty() || !canrepeat) return;
    canrepeat = false;
    playclip(kReplayPrompt.from, kReplayPrompt.to, kReplayPrompt.duration);
    shell_.wait(300);
    playWordClip(target);
    canrepeat = true;
}

void Form1::praise() {
    const QuizClip& clip = choosePraise(rnd_);
    playclip(clip.from, clip.to, clip.duration);
}

// Returns false and leaves ImgShu's current picture when the file is missing or cannot be decoded.
bool Form1::showRewardPicture(const QString& path) {
    if (!shell_.fileExists(path)) return false;
    // Pictures are recognised by their content, whatever the extension says.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull()) return false;
    ImgShu->setPixmap(QPixmap::fromImage(picture));
    return true;
}

// rewardFor may leave out the badge count or the picture step, and then that part of the display
// is left unchanged. For example, badges = 3 shows badges 0 to 2 and hides the rest.
void Form1::jiangli() {
    const Reward reward = rewardFor({answerall, answerright, answerwrong});
    if (reward.badges) {
        const auto badges = badgeLabels();
        for (int i = 0; i < kBadgeCount; ++i) badges[i]->setVisible(i < *reward.badges);
    }
    if (reward.pictureStep) {
        jianglitupath = shell_.dataPath(rewardPicturePath(*reward.pictureStep));
        showRewardPicture(jianglitupath);
    }
    Laball->setText(QString::number(answerall));
    Labright->setText(QString::number(answerright));
    Labwrong->setText(QString::number(answerwrong));
}

// Step 0 is the starting picture. Its absence is reported because no later reward would replace
// the empty frame.
void Form1::resetscore() {
    answerall = 0;
    answerright = 0;
    answerwrong = 0;
    for (QLabel* count : {Laball, Labright, Labwrong}) count->setText(QStringLiteral("0"));
    for (QLabel* badge : badgeLabels()) badge->hide();
    jianglitupath = shell_.dataPath(rewardPicturePath(0));
    if (!showRewardPicture(jianglitupath))
        shell_.message(QStringLiteral("图片缺失，请重新安装本软件"), QStringLiteral("图片缺失"));
}

// Also serves as "next question": newquestion replaces the current one without counting an answer.
void Form1::dcButton5_Click() {
    introplaying = false;
    newquestion();
}

// The stop command is sent only while the opening plays. speaking is merely cleared.
void Form1::endIntroAndSpeech() {
    if (introplaying) {
        shell_.pump();
        mmc1.setCommand("stop");
        shell_.pump();
        introplaying = false;
    }
    if (speaking) speaking = false;
}

// After this, checkORstudy is false, so an answer still in its 300 ms pause asks no further
// question. lianxi is re-enabled along with the buttons startquiz disabled.
void Form1::exitcheck_Click() {
    playclip(kSilenceClip.from, kSilenceClip.to, kSilenceClip.duration);
    shell_.pump();
    endIntroAndSpeech();
    Text1->show();
    pic8->hide();
    checkORstudy = false;
    enableButtons({"xuanke", "readword", "readline", "readall", "readornot", "help", "lianxi"}, true);
}

}  // namespace vorda
