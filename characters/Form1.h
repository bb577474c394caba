#pragma once

#include "Form1TextView.h"
#include "LessonLoader.h"
#include "QuizScore.h"
#include "ReadingState.h"
#include "SpeakerVolume.h"
#include "Speaking.h"
#include "TwipsLayout.h"

#include <QHash>
#include <QIcon>
#include <QSizeF>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QToolBar;

namespace audio {
class MciControl;
}
namespace ui {
class AnimatedCursor;
class CpvSlider;
class DcButton;
class Rnd;
class Shell;
}

namespace vorda {

class TextWndProc;

// The design size of the lesson text box Text1 on a screen of the given size, both in twips: the lesson text stays
// large on a small screen and leaves room for the picture beside it.
QSizeF textBoxSize(QSizeF screen);

// The character trainer's window: the toolbar with its pop-ups, the lesson text and picture, the help panel
// and the place of the quiz panel. Speaking runs inside the handlers and pumps window events between clips,
// so handlers nest; the flags of ReadingState keep them in order.
class Form1 : public QWidget, public ReadingState {
    Q_OBJECT
public:
    Form1(ui::Shell& shell, ui::Rnd& rnd, audio::MciControl& mmc1, audio::MixerDevice& mixer,
          audio::WaveInput& waveIn, QWidget* parent = nullptr);
    ~Form1() override;

    // The start-up sequence: full screen, layout, volume, the lesson list, the voice file, the text filter
    // and the pointer images; loadWindow and then openData.
    void Form_Load();
    // What the window's first picture shows: full screen, layout, volume, the panels and pop-ups.
    void loadWindow();
    // What shows nothing until the child acts, and so may follow once the window is on the screen: the pictures of
    // the hidden controls, the lesson database and list, the voice file, the text filter, the pointer images and
    // the quiz score.
    void openData();
    // Shut-down: closes the clip player and gives the pointer back.
    void Form_Unload();

    // Window state.
    bool checkORstudy = false;
    bool introplaying = false;
    float toolbarx = 0;
    float toolbary = 0;
    std::int32_t picwidth = 0;
    std::int32_t picheight = 0;
    bool helptextvisible = false;
    std::int32_t helppicleft = 0;
    std::int32_t helppictop = 0;
    std::int16_t hang = 0;
    std::int32_t volmin() const { return speakerVolume_.volmin(); }

    // The lesson database and the lists of the current lesson.
    LessonLoader lessons;

    // Controls, under their own names.
    QToolBar* Toolbar1;
    // Images of the toolbar buttons, numbered from 1: ImageList1[0] is image 1.
    std::vector<QIcon> ImageList1;
    QFrame* pic4;
    QLabel* Label2;
    QListWidget* List1;
    LessonTextBox* Text1;
    QLabel* Image1;
    QLabel *Picture1, *Picture2, *Picture3, *Picture4;
    QFrame* Picture7;
    QLabel *Label4, *Label5, *Label6, *Label7;
    QLabel* labdatafolder;  // where parents put their own data files
    ui::DcButton* Command6;
    ui::CpvSlider* cpvSlider1;
    ui::DcButton* Command1;
    // The quiz panel and its controls.
    QFrame* pic8;
    QLabel* Label10;
    QLabel *labwordA, *labwordB, *labwordC;
    QLabel *LabpinyinA, *LabpinyinB, *LabpinyinC;
    QLabel *Image4, *Image5, *Image6;
    QLabel *Label13, *Laball, *Label14, *Labright, *Label15, *Labwrong;
    QLabel *ImgJiangLi_1, *ImgJiangLi_2, *ImgJiangLi_3, *ImgJiangLi_4, *ImgJiangLi_5, *ImgJiangLi_6;
    // The badge labels in their order, ImgJiangLi_1 first.
    std::array<QLabel*, kBadgeCount> badgeLabels() const {
        return {ImgJiangLi_1, ImgJiangLi_2, ImgJiangLi_3, ImgJiangLi_4, ImgJiangLi_5, ImgJiangLi_6};
    }
    QLabel* ImgShu;
    ui::DcButton* dcButton5;
    ui::DcButton* exitcheck;
    audio::MciControl& mmc1;

    // The listening quiz (Form1Quiz.cpp). The numbers are 1-based positions in the lesson's wordlist.
    std::int16_t choice_a = 0, choice_b = 0, choice_c = 0;
    // The spoken word of the open question; 0 before the first question.
    std::int16_t target = 0;
    // A left release on a choice counts only while cananswer is set; a replay runs only while canrepeat is.
    bool cananswer = true;
    bool canrepeat = true;
    std::int32_t answerall = 0, answerright = 0, answerwrong = 0;
    // The reward picture last chosen.
    QString jianglitupath;

    void newquestion();
    void praise();
    void jiangli();
    void resetscore();
    void replayquestion();
    // Press, move and release on the choice labwordA, labwordB or labwordC.
    void labword_MouseDown(QLabel* choice);
    void labword_MouseMove(QLabel* choice);
    void labword_MouseUp(QLabel* choice, Qt::MouseButton button);
    // The pointer over Image4, Image5, Image6 or pic8: every choice back to its normal colour.
    void quizPanel_MouseMove();
    void dcButton5_Click();
    // Cuts the quiz's opening clips if they still play and ends the running speech.
    void endIntroAndSpeech();
    void exitcheck_Click();

private:
    // Connects the quiz panel's controls to their handlers, once, when the quiz first opens.
    void connectQuizHandlers();
    void playWordClip(std::int16_t number);
    std::int16_t choiceNumber(const QLabel* choice) const;
    bool showRewardPicture(const QString& path);
    bool quizConnected_ = false;

public:

    // A toolbar button, found by its key ("xuanke", "readword", ..., "quit").
    QAction* Buttons(const QString& key) const;
    // Sets a button's image to image index of ImageList1.
    void setButtonImage(const QString& key, int index);
    int buttonImage(const QString& key) const;

    // Handlers, named after their events. Pointer positions are in twips relative to the control.
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_MouseDown(float x, float y);
    void Toolbar1_MouseMove(float x, float y);
    void Form_MouseMove();
    void Image1_MouseMove();
    void List1_Click();
    void Command1_Click();
    void Command6_Click();
    void cpvSlider1_Change(int value);
    void Text1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);
    void Text1_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float x, float y);
    void startquiz();

    void showhelp();
    // The pick around a GBK byte position of the lesson text; selects it unless a speech is running.
    QString GetWord(LessonTextBox* txt, std::int16_t pos);
    // Plays one clip of the voice file through mmc1 (nine tenths of duration waited out).
    void playclip(std::int32_t from, std::int32_t to, std::int32_t duration);

    // The right-button filter of Text1 (textwndproc); installing it again changes nothing.
    void installTextFilter();
    bool textFilterInstalled() const { return textwndproc_ != nullptr; }
    int textFilterInstalls() const { return textFilterInstalls_; }
    // The animated pointers over the toolbar and over the lesson list; null when their file could not be read.
    const ui::AnimatedCursor* toolbarcursor() const { return toolbarcursor_.get(); }
    const ui::AnimatedCursor* listcursor() const { return listcursor_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void buildToolbar();
    void buildHelpPanel();
    void buildQuizPanel();
    // Draws the pictures of the controls that are hidden at the start (the pointer and default lesson pictures,
    // the quiz panel's), which the first picture of the window does not need.
    void drawHiddenPictures();
    void connectHandlers();
    void layOutTextAndPicture();
    void layOutQuizPanel();
    void closePopups();
    void enableButtons(std::initializer_list<const char*> keys, bool enabled);
    void showLesson(const LessonView& view);
    void openLessons();
    void setReadingMode(std::int16_t mode, QLabel* pointer);
    void setPointerImages();
    void restorePointerImages();
    bool toolbarEvent(QObject* watched, QEvent* event);
    bool textEvent(QEvent* event);
    bool listEvent(QEvent* event);
    void List1_SelectionChanged();

    // The read-aloud switch and the volume slider against the system mixer.
    void createMixerVolume();
    void setSliderFromMixer();
    void openSpeakerVolume();
    void showReadAloud(bool on);
    void toggleReadAloud();

    double windowWidth() const;
    double windowHeight() const;

    ui::Shell& shell_;
    ui::Rnd& rnd_;
    Voice voice_;
    audio::SpeakerVolume speakerVolume_;
    QHash<QString, QAction*> buttons_;
    QHash<QString, int> buttonImages_;
    TextWndProc* textwndproc_ = nullptr;
    int textFilterInstalls_ = 0;
    std::unique_ptr<ui::AnimatedCursor> toolbarcursor_;
    std::unique_ptr<ui::AnimatedCursor> listcursor_;
    ui::TwipsLayout layout_;
};

}  // namespace vorda
