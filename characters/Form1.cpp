/*
 * Builds and lays out the main lesson window: a toolbar, a lesson text box with a picture beside
 * it, hidden pointer pictures, a course-choice pop-up, a volume slider, a help panel and a quiz
 * panel. The constructor only creates the widgets and connects handlers. Form_Load then sizes and
 * places everything from the screen size in twips (loadWindow), and only after that opens lessons
 * and voice and sets the reading mode (openData). Every position goes through layout_, which works
 * in twips and converts using the shell's twips-per-pixel. Mouse and other events from the text
 * and list viewports, the picture and the toolbar are routed through eventFilter to their own
 * handlers.
 */
#include "Form1.h"

#include "ChildFont.h"
#include "Controls.h"
#include "CpvSlider.h"
#include "DcButton.h"
#include "AnimatedCursor.h"
#include "Form1Artwork.h"
#include "MciControl.h"
#include "PressableLabel.h"
#include "Rnd.h"
#include "Shell.h"
#include "Twips.h"
#include "UserDataLabel.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QToolBar>
#include <cmath>

namespace vorda {

namespace {

// Colours of the window.
const QColor darkBlue(0, 0, 128);
const QColor ink(50, 60, 110);
const QColor orange(255, 120, 30);

// The Label type parameter lets the quiz panel make its listen pictures as PressableLabel while
// other pictures stay plain QLabel. Scaled contents stretch any pixmap to the label's size. An
// empty accessibleName leaves the accessible name unset.
template <class Label = QLabel>
QLabel* makePicture(QWidget* parent, const QString& accessibleName = {}) {
    auto* picture = new Label(QString(), parent);
    picture->setScaledContents(true);
    if (!accessibleName.isEmpty()) picture->setAccessibleName(accessibleName);
    return picture;
}

// The object-name selector limits the style to this frame. QLabel derives from QFrame, so a bare
// QFrame rule would also draw the border on every label inside the panel. For example, the name
// "pic4" gives "QFrame#pic4 { ... }".
QFrame* makePanel(QWidget* parent, const QString& name, const QString& style) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(name, style));
    return panel;
}

// Buttons get a bold child font, at 16 points unless a size is given, and a hand cursor.
ui::DcButton* makeButton(const QString& caption, QWidget* parent, qreal points = 16) {
    auto* button = new ui::DcButton(caption, parent);
    button->setFont(ui::childFont(points, true));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

int nearestInt(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// Takes 60% of the width and 58% of the height, in whatever unit it is given. For a 19200 x 10800
// twip screen this gives 11520 x 6264.
QSizeF textBoxSize(QSizeF screen) {
    return {std::round(screen.width() * 0.6), std::round(screen.height() * 0.58)};
}

// The shell's twips-per-pixel is fixed into layout_ here, and every later place call depends on
// it. No geometry or data is set up yet; that waits for Form_Load.
Form1::Form1(ui::Shell& shell, ui::Rnd& rnd, audio::MciControl& mmc1, audio::MixerDevice& mixer,
             audio::WaveInput& waveIn, QWidget* parent)
    : QWidget(parent), mmc1(mmc1), shell_(shell), rnd_(rnd), voice_{mmc1, shell}, speakerVolume_(mixer, waveIn),
      layout_(shell.twipsPerPixel()) {
    setWindowTitle(QStringLiteral("Zindle3.0版"));
    setFont(ui::childFont(14));
    // Mouse tracking makes mouseMoveEvent fire even with no button pressed, so Form_MouseMove sees
    // plain hovering over the background.
    setMouseTracking(true);
    buildControls();
    connectHandlers();
}

Form1::~Form1() = default;

// The help and quiz panels must be built before the final loop, because that loop reads Picture7
// and pic8 and would otherwise touch null pointers.
void Form1::buildControls() {
    buildToolbar();

    Image1 = ui::named(makePicture(this, QStringLiteral("课文图片")), "Image1");
    Image1->setMouseTracking(true);

    Text1 = ui::named(new LessonTextBox(this), "Text1");
    Text1->setAccessibleName(QStringLiteral("课文"));
    // The pinyin tip is large and bright, and shows even before the window has been activated.
    Text1->setStyleSheet(QStringLiteral(
        "QTextEdit { background: transparent; }"
        "QToolTip { font: bold 24pt \"Noto Sans CJK SC\"; color: #c0392b; background: #fff8d0;"
        " border: 3px solid #ffb347; border-radius: 8px; }"));
    Text1->setAttribute(Qt::WA_AlwaysShowToolTips);
    Text1->viewport()->setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_AlwaysShowToolTips);

    Picture1 = ui::named(makePicture(this), "Picture1");
    Picture2 = ui::named(makePicture(this), "Picture2");
    Picture3 = ui::named(makePicture(this), "Picture3");
    Picture4 = ui::named(makePicture(this), "Picture4");
    // These four hold the pointer pictures and the default lesson picture that drawHiddenPictures
    // fills in later. They are never shown themselves.
    for (QLabel* hidden : {Picture1, Picture2, Picture3, Picture4}) hidden->hide();

    pic4 = makePanel(this, QStringLiteral("pic4"),
                     QStringLiteral("background: #fff8e6; border: 4px solid #ff9f1a; border-radius: 18px;"));
    Label2 = ui::named(ui::makeLabel(QStringLiteral("请选择课程"), pic4, 16, orange, true), "Label2");
    Label2->setAlignment(Qt::AlignCenter);
    List1 = ui::named(new QListWidget(pic4), "List1");
    List1->setFont(ui::childFont(16, true));
    List1->setAccessibleName(QStringLiteral("课程列表"));
    List1->setStyleSheet(QStringLiteral(
        "QListWidget { background: #fffef8; border: 2px solid #ffd27a; border-radius: 10px; color: #1d3f8a; }"
        "QListWidget::item { padding: 2px 8px; }"
        "QListWidget::item:selected { background: #ffcf5c; color: #8a2b00; border-radius: 8px; }"
        "QListWidget::item:hover { background: #ffe9a8; }"));

    cpvSlider1 = ui::named(new ui::CpvSlider(this), "cpvSlider1");
    cpvSlider1->setMaximum(100);
    cpvSlider1->setToolTip(QStringLiteral("调节音量"));
    cpvSlider1->setAccessibleName(QStringLiteral("调节音量"));
    cpvSlider1->setStyleSheet(QStringLiteral(
        "QSlider { background: #fff3c4; border: 3px solid #ffb347; border-radius: 12px; padding: 4px 10px; }"
        "QSlider::groove:horizontal { height: 10px; background: #ffd27a; border-radius: 5px; }"
        "QSlider::sub-page:horizontal { background: #3fb56b; border-radius: 5px; }"
        "QSlider::handle:horizontal { background: #ff7a1a; width: 22px; margin: -7px 0; border-radius: 11px; }"));

    Command1 = ui::named(makeButton(QStringLiteral("暂  停"), this), "Command1");

    buildHelpPanel();
    buildQuizPanel();

    for (QWidget* popup : std::initializer_list<QWidget*>{pic4, cpvSlider1, Picture7, pic8}) {
        // The pointer over a pop-up or a panel is not over the window background.
        popup->setMouseTracking(true);
        popup->setAttribute(Qt::WA_NoMousePropagation);
    }

}

// Child positions are in twips relative to Picture7, which loadWindow sizes to 9000 x 6000. The
// text spans 600 to 8400, and the 1500-wide button at 3750 ends at 5250, so it is centred on 4500.
void Form1::buildHelpPanel() {
    Picture7 = makePanel(this, QStringLiteral("Picture7"),
                         QStringLiteral("background: #fffaf0; border: 5px solid #ffb347; border-radius: 26px;"));
    Label4 = ui::named(ui::makeLabel(QStringLiteral("Zindle  Ver 3.0"), Picture7, 28, orange, true), "Label4");
    Label4->setAlignment(Qt::AlignCenter);
    Label5 = ui::named(ui::makeLabel(QStringLiteral("    专为幼儿园及小学一年级的小朋友编制，帮助他们认识课文里的汉字。"), Picture7, 15, ink), "Label5");
    Label6 = ui::named(ui::makeLabel(QStringLiteral("    先点“选择课程”选一篇课文，再选“读单个字”、“读一行”或“读全篇”，"
                                      "然后用鼠标点课文，就会听到朗读。鼠标停在字上，还能看到它的拼音。"),
                       Picture7, 15, ink), "Label6");
    Label7 = ui::named(ui::makeLabel(QStringLiteral("    点“本课练习”听一个字，再从三个字中选出听到的字，答对了有奖励哦！"), Picture7, 15, ink), "Label7");
    for (QLabel* text : {Label5, Label6, Label7}) text->setWordWrap(true);
    // Shows the shell's user data folder in small type on the help panel.
    labdatafolder = ui::named(ui::makeUserDataLabel(shell_.userDataFolder(), Picture7, 10), "labdatafolder");
    Command6 = ui::named(makeButton(QStringLiteral("确  定"), Picture7), "Command6");

    layout_.place(Label4, 600, 300, 7800, 800);
    layout_.place(Label5, 600, 1200, 7800, 900);
    layout_.place(Label6, 600, 2100, 7800, 1500);
    layout_.place(Label7, 600, 3700, 7800, 900);
    layout_.place(labdatafolder, 600, 4460, 7800, 520);
    layout_.place(Command6, 3750, 5000, 1500, 640);
}

// Creates the quiz widgets but does not position them; layOutQuizPanel does that from loadWindow.
// There are three choice characters, each with a pinyin label and a listen picture, three counters
// that start at "0", and six badge pictures.
void Form1::buildQuizPanel() {
    pic8 = makePanel(this, QStringLiteral("pic8"),
                     QStringLiteral("background: #f4fbff; border: 4px solid #7cc4ff; border-radius: 24px;"));
    Label10 = ui::named(ui::styleLabel(new PressableLabel(QStringLiteral("当前要选的字是什么？"), pic8), 22, orange, true),
                        "Label10");
    Label10->setAlignment(Qt::AlignCenter);
    Label10->setCursor(Qt::PointingHandCursor);
    const QColor choiceBlue(0, 0, 192);
    labwordA = ui::named(ui::styleLabel(new PressableLabel(QString(), pic8), 60, choiceBlue, true), "labwordA");
    labwordB = ui::named(ui::styleLabel(new PressableLabel(QString(), pic8), 60, choiceBlue, true), "labwordB");
    labwordC = ui::named(ui::styleLabel(new PressableLabel(QString(), pic8), 60, choiceBlue, true), "labwordC");
    LabpinyinA = ui::named(ui::makeLabel(QString(), pic8, 20, ink, true), "LabpinyinA");
    LabpinyinB = ui::named(ui::makeLabel(QString(), pic8, 20, ink, true), "LabpinyinB");
    LabpinyinC = ui::named(ui::makeLabel(QString(), pic8, 20, ink, true), "LabpinyinC");
    for (QLabel* centred : {labwordA, labwordB, labwordC, LabpinyinA, LabpinyinB, LabpinyinC})
        centred->setAlignment(Qt::AlignCenter);
    for (QLabel* choice : {labwordA, labwordB, labwordC}) {
        choice->setMouseTracking(true);
        choice->setCursor(Qt::PointingHandCursor);
        choice->setStyleSheet(QStringLiteral("background: #ffffff; border: 3px solid #ffd27a; border-radius: 16px;"));
    }
    labwordA->setAccessibleName(QStringLiteral("第一个字"));
    labwordB->setAccessibleName(QStringLiteral("第二个字"));
    labwordC->setAccessibleName(QStringLiteral("第三个字"));
    // All three listen pictures share one accessible name.
    Image4 = ui::named(makePicture<PressableLabel>(pic8, QStringLiteral("再听一遍")), "Image4");
    Image5 = ui::named(makePicture<PressableLabel>(pic8, QStringLiteral("再听一遍")), "Image5");
    Image6 = ui::named(makePicture<PressableLabel>(pic8, QStringLiteral("再听一遍")), "Image6");
    for (QLabel* image : {Image4, Image5, Image6}) {
        image->setMouseTracking(true);
        image->setCursor(Qt::PointingHandCursor);
    }
    Label13 = ui::named(ui::makeLabel(QStringLiteral("已答题"), pic8, 15, ink, true), "Label13");
    Laball = ui::named(ui::makeLabel(QStringLiteral("0"), pic8, 18, QColor(40, 70, 160), true), "Laball");
    Label14 = ui::named(ui::makeLabel(QStringLiteral("正 确"), pic8, 15, ink, true), "Label14");
    Labright = ui::named(ui::makeLabel(QStringLiteral("0"), pic8, 18, QColor(30, 140, 70), true), "Labright");
    Label15 = ui::named(ui::makeLabel(QStringLiteral("错 误"), pic8, 15, ink, true), "Label15");
    Labwrong = ui::named(ui::makeLabel(QStringLiteral("0"), pic8, 18, QColor(220, 60, 60), true), "Labwrong");
    ImgJiangLi_1 = ui::named(makePicture(pic8), "ImgJiangLi_1");
    ImgJiangLi_2 = ui::named(makePicture(pic8), "ImgJiangLi_2");
    ImgJiangLi_3 = ui::named(makePicture(pic8), "ImgJiangLi_3");
    ImgJiangLi_4 = ui::named(makePicture(pic8), "ImgJiangLi_4");
    ImgJiangLi_5 = ui::named(makePicture(pic8), "ImgJiangLi_5");
    ImgJiangLi_6 = ui::named(makePicture(pic8), "ImgJiangLi_6");
    ImgShu = ui::named(makePicture(pic8, QStringLiteral("奖励图片")), "ImgShu");
    dcButton5 = ui::named(makeButton(QStringLiteral("开始"), pic8, 18), "dcButton5");
    exitcheck = ui::named(makeButton(QStringLiteral("退 出"), pic8, 18), "exitcheck");

    // Badge pictures start hidden; drawHiddenPictures gives them their pixmaps later.
    for (QLabel* badge : badgeLabels()) badge->hide();
}

// Runs from openData, after construction, so every label it fills already exists. The loop assumes
// badgeLabels returns at least six labels.
void Form1::drawHiddenPictures() {
    Picture1->setPixmap(artwork::pointerPicture(artwork::Pointer::WholeLesson));
    Picture2->setPixmap(artwork::pointerPicture(artwork::Pointer::OneRow));
    Picture3->setPixmap(artwork::pointerPicture(artwork::Pointer::OneCharacter));
    Picture4->setPixmap(artwork::defaultLessonPicture({480, 600}));
    Image4->setPixmap(artwork::listenPicture(96, 0));
    Image5->setPixmap(artwork::listenPicture(96, 1));
    Image6->setPixmap(artwork::listenPicture(96, 2));
    const auto badges = badgeLabels();
    // Label index 0 gets badge 1 and index 5 gets badge 6, each drawn at 96 pixels.
    for (int i = 0; i < 6; ++i) badges[i]->setPixmap(artwork::badge(i + 1, 96));
}

// QTextEdit and QListWidget receive mouse events in their viewports, so the filters go on the
// viewports and not on the widgets themselves.
void Form1::connectHandlers() {
    connect(List1, &QListWidget::itemSelectionChanged, this, &Form1::List1_SelectionChanged);
    connect(Command1, &ui::DcButton::clicked, this, &Form1::Command1_Click);
    connect(Command6, &ui::DcButton::clicked, this, &Form1::Command6_Click);
    connect(cpvSlider1, &ui::CpvSlider::Change, this, &Form1::cpvSlider1_Change);
    Image1->installEventFilter(this);
    Text1->viewport()->installEventFilter(this);
    List1->viewport()->installEventFilter(this);
}

// loadWindow must run first, since openData works on the already sized and placed controls.
void Form1::Form_Load() {
    loadWindow();
    openData();
}

// drawHiddenPictures runs first, so Picture3 already holds the one-character pointer picture when
// it is passed to setReadingMode. The flags are set before the voice is opened.
void Form1::openData() {
    drawHiddenPictures();
    openLessons();
    speaking = false;
    cananswer = true;
    canrepeat = true;
    openvoice(mmc1, shell_.dataPath(vorda::voicePath));
    installTextFilter();
    setReadingMode(readOneWord, Picture3);
    setPointerImages();
    resetscore();
}

// The window's pixel size is the screen's twip size converted back to pixels, so the window covers
// the screen.
void Form1::loadWindow() {
    rnd_.seedFromClock();
    const QSize screen = shell_.screenTwips();
    const double W = screen.width(), H = screen.height();
    const ui::Twips& twips = layout_.twips();
    resize(twips.toPixels(W), twips.toPixels(H));

    createMixerVolume();
    setSliderFromMixer();
    cpvSlider1->hide();

    // The design sizes of the toolbar, the text and the picture follow the screen, so that the lesson
    // text stays large on a small screen and the picture fits beside it.
    Toolbar1->setIconSize(QSize(1, 1) * std::clamp(twips.toPixels(H) / 20, 32, 54));
    // The toolbar's pixel height hint is converted to twips, so that layout_ holds every size in
    // one unit.
    layout_.place(Toolbar1, 0, 0, W, twips.toTwips(Toolbar1->sizeHint().height()));
    const QSizeF textBox = textBoxSize(QSizeF(W, H));
    layout_.place(Text1, 0, 0, textBox.width(), textBox.height());
    // Example: with W = 19200 and H = 10800, the width is 5760 and the height is min(7200, 6480) =
    // 6480.
    layout_.place(Image1, 0, 0, std::round(W * 0.3), std::round(std::min(W * 0.3 * 1.25, H * 0.6)));
    // The picture is drawn at Image1's size, so it must come after the place call above.
    Image1->setPixmap(artwork::welcomePicture(Image1->size()));
    layOutTextAndPicture();

    checkORstudy = false;
    readword = readOneWord;
    for (QWidget* hidden : std::initializer_list<QWidget*>{Picture1, Picture2, Picture3, pic4, cpvSlider1, Picture7})
        hidden->hide();
    enableButtons({"lianxi", "readornot", "readword", "readline", "readall"}, false);

    // pic8 takes Text1's exact rectangle, so this must follow layOutTextAndPicture, which moves
    // Text1.
    layout_.place(pic8, layout_.left(Text1), layout_.top(Text1), layout_.width(Text1), layout_.height(Text1));
    pic8->hide();

    openSpeakerVolume();
    // Pop-ups and panels that depend on the screen only.
    layout_.place(pic4, 0, 0, 3900, std::min(7800.0, H * 0.7));
    layout_.place(Label2, 150, 150, layout_.width(pic4) - 300, 600);
    // The list sits 800 twips down, so subtracting 950 leaves a 150-twip margin at the bottom,
    // matching the sides.
    layout_.place(List1, 150, 800, layout_.width(pic4) - 300, layout_.height(pic4) - 950);
    layout_.place(cpvSlider1, 0, 0, 3300, 600);
    layout_.place(Picture7, 0, 0, 9000, 6000);
    // The pause button sits 400 twips below the text box, aligned with its left edge.
    layout_.place(Command1, layout_.left(Text1), layout_.top(Text1) + layout_.height(Text1) + 400, 1500, 620);
    layOutQuizPanel();
}

// The text box is centred with room left for the picture's width beside it, and it is placed
// hidden. The picture is centred in the window and shown. picwidth and picheight keep the
// picture's size in twips, rounded half-to-even. Example: with W = 19200, Image1 = 5760 and Text1
// = 11520, textLeft = (19200 - 5760 - 11520) / 2 = 960.
void Form1::layOutTextAndPicture() {
    const double W = windowWidth(), H = windowHeight();
    const double textLeft = std::nearbyint((W - layout_.width(Image1) - layout_.width(Text1)) / 2);
    // If the text box does not fit below the toolbar, it goes 10 twips under the toolbar.
    // Otherwise its top is a third of the leftover height.
    const double textTop = H - layout_.height(Toolbar1) - layout_.height(Text1) < 0 ? layout_.height(Toolbar1) + 10
                                                                         : (H - layout_.height(Text1)) / 3;
    layout_.place(Text1, textLeft < 0 ? 0 : textLeft, textTop);
    Text1->hide();
    // When the picture is wider than the window, the other branch gives (W - width/2) / 2. For W =
    // 4000 and width 5000 that is (4000 - 2500) / 2 = 750.
    const double imageLeft = W - layout_.width(Image1) > 0 ? (W - layout_.width(Image1)) / 2 : (W - layout_.width(Image1) / 2) / 2;
    const double imageTop = H - layout_.height(Image1) > 0 ? (H - layout_.height(Image1)) / 2 : (H - layout_.height(Image1) / 2) / 2;
    layout_.place(Image1, imageLeft, imageTop);
    picwidth = nearestInt(layout_.width(Image1));
    picheight = nearestInt(layout_.height(Image1));
    Image1->show();
}

// The close is always accepted after Form_Unload.
void Form1::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void Form1::Form_Unload() {
    // The close command goes to mmc1 before the pointer images are restored.
    mmc1.setCommand("close");
    restorePointerImages();
}

void Form1::mouseMoveEvent(QMouseEvent*) { Form_MouseMove(); }

// The gradient fills the whole window on every paint. The paper behind the lesson text is drawn
// only while Text1 is visible, and it is inset 2 pixels so the 4-pixel pen stays inside the text
// box.
void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::fillVerticalGradient(painter, rect(), QColor(255, 248, 220), QColor(210, 240, 255));
    if (!Text1->isHidden()) {
        // A sheet of paper behind the lesson text.
        painter.setPen(QPen(QColor(255, 196, 110), 4));
        painter.setBrush(QColor(255, 255, 250));
        painter.drawRoundedRect(QRectF(Text1->geometry()).adjusted(2, 2, -2, -2), 24, 24);
    }
}

// Pixel sizes are converted to twips, so layout arithmetic compares like with like.
double Form1::windowWidth() const { return layout_.twips().toTwips(width()); }
double Form1::windowHeight() const { return layout_.twips().toTwips(height()); }

// For the text and list viewports, the handler's result decides whether the event is consumed.
// Mouse moves over Image1 are reported but never consumed. Any other watched object is passed to
// toolbarEvent.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1->viewport()) return textEvent(event);
    if (watched == List1->viewport()) return listEvent(event);
    if (watched == Image1) {
        if (event->type() == QEvent::MouseMove) Image1_MouseMove();
        return false;
    }
    return toolbarEvent(watched, event);
}

}  // namespace vorda
