/*
 * Builds and runs the arithmetic trainer's window. The constructor starts the pictures drawing on
 * another thread and then creates, names and places every control, hiding those not shown at
 * first. It then wires clicks, slider changes and key filtering to handlers. Form_Load later sizes
 * the window to the screen, places the main panel and the buttons around it, collects the
 * pictures, sets the practice state and opens the sound devices. Positions are given in twips to
 * layout_, so the same numbers fit any pixel density. Closing the window closes the sound through
 * Form_Unload.
 */
#include "Form1.h"

#include "Artwork.h"
#include "ChildFont.h"
#include "Controls.h"
#include "CpvSlider.h"
#include "DcButton.h"
#include "DigitBox.h"
#include "MciControl.h"
#include "OptionAccessibility.h"
#include "WholeAreaOption.h"
#include "ReadIt.h"
#include "Rnd.h"
#include "Shell.h"
#include "UserDataLabel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace kalvo {

namespace {

// Sizes of the controls that the start-up sequence does not compute, in twips.
constexpr double pic1Width = 12600, pic1Height = 7800;
constexpr double titleWidth = 7000, titleHeight = 1000;
constexpr double buttonWidth = 1500, buttonHeight = 620;
constexpr double sliderWidth = 2600, sliderHeight = 420;
constexpr double optionHeight = 440;
// The four option rows are 480 twips apart. Each row is optionHeight (440) tall, which leaves a
// 40-twip gap between rows.
constexpr double optionRows[] = {560, 1040, 1520, 2000};

// The style sheet is scoped by object name. Without the #name selector it would also reach the
// labels inside the group, since QLabel derives from QFrame, and give each of them the white
// background and border.
QFrame* makeGroup(QWidget* parent, const QString& name) {
    auto* group = new QFrame(parent);
    group->setObjectName(name);
    group->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: rgba(255,255,255,215); border: 3px solid #ffd27a; border-radius: 16px; }")
            .arg(name));
    return group;
}

// The hint becomes the tooltip. It becomes the accessible name only when the caption is empty, as
// for the range options, so a screen reader still has words to read.
QRadioButton* makeOption(const QString& caption, const QString& hint, QWidget* parent) {
    auto* option = new ui::WholeAreaOption(caption, parent);
    option->setFont(ui::childFont(15, true));
    option->setCursor(Qt::PointingHandCursor);
    if (!hint.isEmpty()) {
        option->setToolTip(hint);
        if (caption.isEmpty()) option->setAccessibleName(hint);
    }
    return option;
}

// Each box is a DigitBox, so input methods stay off. It has a centred bold font and an accessible
// name for screen readers.
QLineEdit* makeBox(const QString& text, QWidget* parent, qreal points, const QString& name) {
    auto* box = new DigitBox(text, parent);
    box->setFont(ui::childFont(points, true));
    box->setAlignment(Qt::AlignCenter);
    box->setAccessibleName(name);
    box->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #fffef5; border: 3px solid #7cc4ff; border-radius: 10px; color: #1d3f8a; }"
        "QLineEdit:focus { border-color: #ff9f1a; }"
        "QLineEdit:disabled { background: #f2f2f2; color: #8a8a8a; }"));
    return box;
}

// Scaled contents stretch whatever pixmap is set to the label's placed size, so the fixed-size
// artwork fills each picture slot.
QLabel* makePicture(QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setScaledContents(true);
    return picture;
}

}  // namespace

// Drawing is started before buildControls, so the painting overlaps control creation. The panel's
// pixel size comes from the same twips conversion layout_ uses, so it matches pic1 as placed
// later.
Form1::Form1(ui::Shell& shell, ui::Rnd& rnd, audio::MciControl& mmc1, audio::MixerDevice& mixer,
             audio::WaveInput& waveIn, QWidget* parent)
    : QWidget(parent), shell_(shell), rnd_(rnd), speech_{mmc1, shell, rnd}, speakerVolume_(mixer, waveIn),
      layout_(shell.twipsPerPixel()) {
    const ui::Twips& twips = layout_.twips();
    pictures_ = artwork::drawInBackground(QSize(twips.toPixels(pic1Width), twips.toPixels(pic1Height)));
    setWindowTitle(QStringLiteral("幼儿加减法练习"));
    setFont(ui::childFont(14));
    installOptionAccessibility();
    buildControls();
    connectHandlers();
}

Form1::~Form1() = default;

void Form1::buildControls() {
    const QColor ink(50, 60, 110);
    Label21 = ui::named(ui::makeLabel(QStringLiteral("Q  u  e  n  b  y"), this, 40, QColor(255, 120, 30), true), "Label21");
    Label21->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Auto-fill makes pic1 paint its palette's Window brush, which showPictures later sets to the
    // panel picture.
    pic1 = ui::named(new QFrame(this), "pic1");
    pic1->setAutoFillBackground(true);

    Picture1 = makeGroup(pic1, QStringLiteral("Picture1"));
    Label12 = ui::named(ui::makeLabel(QStringLiteral(" 请选择计算类型："), Picture1, 15, ink, true), "Label12");
    Option1 = ui::named(makeOption(QStringLiteral("加 法"), QStringLiteral("加法"), Picture1), "Option1");
    Option2 = ui::named(makeOption(QStringLiteral("减法一"), QStringLiteral("减法一：被减数大于减数"), Picture1), "Option2");
    Option9 = ui::named(makeOption(QStringLiteral("减法二"), QStringLiteral("减法二："), Picture1), "Option9");
    Option3 = ui::named(makeOption(QStringLiteral("乘 法"), QStringLiteral("乘法"), Picture1), "Option3");
    Option4 = ui::named(makeOption(QStringLiteral("除 法"), QString(), Picture1), "Option4");
    Label19 = ui::named(ui::makeLabel(QStringLiteral("加法运算"), Picture1, 13, QColor(230, 90, 20), true), "Label19");

    Picture2 = makeGroup(pic1, QStringLiteral("Picture2"));
    Label13 = ui::named(ui::makeLabel(QStringLiteral(" 请选择数值范围："), Picture2, 15, ink, true), "Label13");
    // The four range options have no captions, so their hints double as accessible names.
    Option5 = ui::named(makeOption(QString(), QStringLiteral("在0与5之间"), Picture2), "Option5");
    Option6 = ui::named(makeOption(QString(), QStringLiteral("在0与10之间"), Picture2), "Option6");
    Option7 = ui::named(makeOption(QString(), QStringLiteral("在0与100之间"), Picture2), "Option7");
    Option8 = ui::named(makeOption(QString(), QStringLiteral("自定义"), Picture2), "Option8");
    Label15 = ui::named(ui::makeLabel(QString(), Picture2, 13, QColor(230, 90, 20), true), "Label15");
    const QString frameWords[] = {QStringLiteral("在"), QStringLiteral("与"), QStringLiteral("之间")};
    for (int i = 0; i < 3; ++i) {
        Label14[i] = ui::makeLabel(frameWords[i], Picture2, 14, ink, true);
        Label14[i]->setObjectName(QStringLiteral("Label14_%1").arg(i));
    }
    // The custom bounds start at 1 and 200 and stay hidden until the custom range is chosen.
    // loadWindow resets them to the same values.
    Text2 = ui::named(makeBox(QStringLiteral("1"), Picture2, 14, QStringLiteral("最小的数")), "Text2");
    Text3 = ui::named(makeBox(QStringLiteral("200"), Picture2, 14, QStringLiteral("最大的数")), "Text3");

    Picture5 = makeGroup(pic1, QStringLiteral("Picture5"));
    Label18 = ui::named(ui::makeLabel(QStringLiteral(" 发 音"), Picture5, 15, ink, true), "Label18");
    Option10 = ui::named(makeOption(QStringLiteral("女 声"), QStringLiteral("女声发音"), Picture5), "Option10");
    Option11 = ui::named(makeOption(QStringLiteral("男 声"), QStringLiteral("男声发音"), Picture5), "Option11");

    const QColor number(40, 70, 160);
    labbeijia = ui::named(ui::makeLabel(QStringLiteral("0"), pic1, 42, number, true), "labbeijia");
    labbeijia->setAlignment(Qt::AlignCenter);
    labfuhao = ui::named(ui::makeLabel(QStringLiteral("+"), pic1, 42, QColor(230, 80, 40), true), "labfuhao");
    labfuhao->setAlignment(Qt::AlignCenter);
    Label5 = ui::named(ui::makeLabel(QStringLiteral("0"), pic1, 42, number, true), "Label5");
    Label5->setAlignment(Qt::AlignCenter);
    Label6 = ui::named(ui::makeLabel(QStringLiteral("="), pic1, 42, QColor(230, 80, 40), true), "Label6");
    Label6->setAlignment(Qt::AlignCenter);
    textanswer = ui::named(makeBox(QString(), pic1, 36, QStringLiteral("答案")), "textanswer");
    okorbad = ui::named(ui::makeLabel(QString(), pic1, 40, QColor(220, 40, 40), true), "okorbad");
    okorbad->setAlignment(Qt::AlignCenter);
    // okorbad overlaps the right end of textanswer (x 11800–12600 against 8850–12500, y 60–860
    // against 500–1440). Passing mouse events through lets a click on the overlap reach the answer
    // box.
    okorbad->setAttribute(Qt::WA_TransparentForMouseEvents);

    Picture3 = ui::named(new QFrame(pic1), "Picture3");
    Picture3->setStyleSheet(QStringLiteral(
        "QFrame#Picture3 { background: #fffdf0; border: 3px dashed #9fd3ff; border-radius: 14px; }"));
    Label1 = ui::named(ui::makeLabel(QStringLiteral("0"), Picture3, 28, number, true), "Label1");
    Label2 = ui::named(ui::makeLabel(QStringLiteral("+"), Picture3, 28, QColor(230, 80, 40), true), "Label2");
    Label3 = ui::named(ui::makeLabel(QStringLiteral("0"), Picture3, 28, number, true), "Label3");
    Label4 = ui::named(ui::makeLabel(QStringLiteral("0"), Picture3, 28, QColor(30, 140, 70), true), "Label4");
    // Right alignment lines the digits of the two numbers and the answer up by place value in the
    // worked column.
    for (QLabel* column : {Label1, Label3, Label4}) column->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setAlignment(Qt::AlignCenter);
    Line2 = ui::named(new QFrame(Picture3), "Line2");
    Line2->setStyleSheet(QStringLiteral("background: #3a4a8a; border-radius: 2px;"));

    const QString countWords[] = {QStringLiteral("已答题"), QStringLiteral("正确"), QStringLiteral("错误")};
    for (int i = 0; i < 3; ++i) {
        Label7[i] = ui::makeLabel(countWords[i], pic1, 16, ink, true);
        Label7[i]->setObjectName(QStringLiteral("Label7_%1").arg(i));
    }
    Label8 = ui::named(ui::makeLabel(QStringLiteral("0"), pic1, 20, QColor(40, 70, 160), true), "Label8");
    Label9 = ui::named(ui::makeLabel(QStringLiteral("0"), pic1, 20, QColor(30, 140, 70), true), "Label9");
    Label10 = ui::named(ui::makeLabel(QStringLiteral("0"), pic1, 20, QColor(220, 60, 60), true), "Label10");
    // Each count is described by the word beside it, so a screen reader tells the three apart.
    const std::array<QLabel*, 3> countLabels{Label8, Label9, Label10};
    for (int i = 0; i < 3; ++i) countLabels[i]->setAccessibleDescription(countWords[i]);
    Image1 = ui::named(makePicture(pic1), "Image1");
    Image2 = ui::named(makePicture(pic1), "Image2");

    dcButton2 = ui::named(new ui::DcButton(QStringLiteral("出 题"), pic1), "dcButton2");
    dcButton1 = ui::named(new ui::DcButton(QStringLiteral("答 题"), pic1), "dcButton1");
    for (ui::DcButton* button : {dcButton2, dcButton1}) button->setFont(ui::childFont(18, true));

    dcButton7 = ui::named(new ui::DcButton(QStringLiteral("朗  读"), this), "dcButton7");
    dcButton8 = ui::named(new ui::DcButton(QStringLiteral("不用朗读"), this), "dcButton8");
    cpvSlider1 = ui::named(new ui::CpvSlider(this), "cpvSlider1");
    cpvSlider1->setToolTip(QStringLiteral("调节音量"));
    cpvSlider1->setAccessibleName(QStringLiteral("调节音量"));
    dcButton3 = ui::named(new ui::DcButton(QStringLiteral(" 帮助 "), this), "dcButton3");
    dcButton4 = ui::named(new ui::DcButton(QStringLiteral(" 退  出 "), this), "dcButton4");
    for (ui::DcButton* button : {dcButton7, dcButton8, dcButton3, dcButton4}) button->setFont(ui::childFont(14, true));

    Picture6 = ui::named(new QFrame(this), "Picture6");
    Picture6->setStyleSheet(QStringLiteral(
        "QFrame#Picture6 { background: #fffaf0; border: 4px solid #ffb347; border-radius: 24px; }"));
    Label22 = ui::named(ui::makeLabel(QStringLiteral("Quenby"), Picture6, 30, QColor(255, 120, 30), true), "Label22");
    Label23 = ui::named(ui::makeLabel(QStringLiteral("版本：3.00   "), Picture6, 13, ink), "Label23");
    Label24 = ui::named(ui::makeLabel(QStringLiteral("    专为幼儿园及小学一年级的小朋友编制，愿他们尽早掌握简单数字的算术计算。"),
                        Picture6, 14, ink), "Label24");
    Label30 = ui::named(ui::makeLabel(QStringLiteral("    选择计算类型与数值范围后，在练习的过程中只要用数字键及回车键即可操作，"
                                       "不须用鼠标点击“答题”按钮与“出题”按钮，以加快练习的速度。"),
                        Picture6, 14, ink), "Label30");
    for (QLabel* text : {Label24, Label30}) text->setWordWrap(true);
    labdatafolder = ui::named(ui::makeUserDataLabel(shell_.userDataFolder(), Picture6, 10), "labdatafolder");
    Image3 = ui::named(makePicture(Picture6), "Image3");
    Image4 = ui::named(makePicture(Picture6), "Image4");
    cmdhelp = ui::named(new ui::DcButton(QStringLiteral("确  定"), Picture6), "cmdhelp");
    cmdhelp->setFont(ui::childFont(14, true));

    Option1->setChecked(true);
    Option5->setChecked(true);
    Option10->setChecked(true);
    // The division option is disabled as well as hidden, so it can neither be seen nor chosen.
    Option4->setEnabled(false);
    Option4->hide();
    // Hidden at start: the custom-range words and boxes, the help panel and the "不用朗读" button,
    // which shares dcButton7's place once Form_Load runs.
    for (QWidget* hidden : {static_cast<QWidget*>(Label14[0]), static_cast<QWidget*>(Label14[1]),
                            static_cast<QWidget*>(Label14[2]), static_cast<QWidget*>(Text2),
                            static_cast<QWidget*>(Text3), static_cast<QWidget*>(Picture6),
                            static_cast<QWidget*>(dcButton8)})
        hidden->hide();

    // Places inside the panels, in twips; the panels themselves are placed by Form_Load.
    layout_.place(Picture1, 240, 240, 3720, 2520);
    layout_.place(Label12, 60, 80, 3600, 440);
    layout_.place(Option1, 240, optionRows[0], 1500, optionHeight);
    layout_.place(Option2, 240, optionRows[1], 1500, optionHeight);
    layout_.place(Option9, 240, optionRows[2], 1500, optionHeight);
    layout_.place(Option3, 240, optionRows[3], 1500, optionHeight);
    // One row below the last option row, where the hidden division option would sit.
    layout_.place(Option4, 240, optionRows[3] + 480, 1500, optionHeight);
    layout_.place(Label19, 1800, optionRows[0], 1860, 400);

    layout_.place(Picture2, 240, 2880, 3720, 2640);
    layout_.place(Label13, 60, 80, 3600, 440);
    layout_.place(Option5, 240, optionRows[0], 420, optionHeight);
    layout_.place(Option6, 240, optionRows[1], 420, optionHeight);
    layout_.place(Option7, 240, optionRows[2], 420, optionHeight);
    layout_.place(Option8, 240, optionRows[3], 420, optionHeight);
    layout_.place(Label15, 720, optionRows[0], 2900, 400);
    layout_.place(Label14[0], 720, optionRows[3], 300, 440);
    // The bound boxes start 40 twips above their row and are 520 tall, so they stick out 40 twips
    // above and below the 440-twip words beside them.
    layout_.place(Text2, 1000, optionRows[3] - 40, 760, 520);
    layout_.place(Label14[1], 1820, optionRows[3], 300, 440);
    layout_.place(Text3, 2100, optionRows[3] - 40, 760, 520);
    layout_.place(Label14[2], 2920, optionRows[3], 700, 440);

    layout_.place(Picture5, 240, 5640, 3720, 1200);
    layout_.place(Label18, 60, 80, 3600, 440);
    layout_.place(Option10, 240, 600, 1500, optionHeight);
    layout_.place(Option11, 1980, 600, 1500, optionHeight);

    layout_.place(labbeijia, 4000, 420, 1900, 1100);
    layout_.place(labfuhao, 5900, 420, 500, 1100);
    layout_.place(Label5, 6400, 420, 1900, 1100);
    layout_.place(Label6, 8300, 420, 500, 1100);
    // Wide enough for the longest answer, "99980001.0", at the box's smaller type.
    layout_.place(textanswer, 8850, 500, 3650, 940);
    layout_.place(okorbad, 11800, 60, 800, 800);

    // Picture3 holds the worked column: the first number, then the sign and second number, then a
    // rule, then the answer row in Label4.
    layout_.place(Picture3, 4400, 1920, 3900, 3240);
    layout_.place(Label1, 600, 200, 2900, 700);
    layout_.place(Label2, 200, 900, 600, 700);
    layout_.place(Label3, 800, 900, 2700, 700);
    layout_.place(Line2, 200, 1700, 3500, 70);
    // The answer column takes the longest answer whole.
    layout_.place(Label4, 200, 1900, 3300, 700);

    // The count rows are 700 twips apart. Each word sits at x 8760 with its number right beside it
    // at 10200.
    const double countRows[] = {2000, 2700, 3400};
    for (int i = 0; i < 3; ++i) layout_.place(Label7[i], 8760, countRows[i], 1400, 600);
    layout_.place(Label8, 10200, countRows[0], 1200, 600);
    layout_.place(Label9, 10200, countRows[1], 1200, 600);
    layout_.place(Label10, 10200, countRows[2], 1200, 600);
    layout_.place(Image1, 11420, 2000, 900, 900);
    layout_.place(Image2, 11420, 3000, 900, 900);

    layout_.place(dcButton2, 8760, 4500, 1700, 760);
    layout_.place(dcButton1, 10620, 4500, 1700, 760);

    layout_.place(Label22, 2800, 500, 3600, 900);
    layout_.place(Label23, 4400, 1400, 2400, 400);
    layout_.place(Label24, 600, 2000, 6800, 1200);
    layout_.place(Label30, 600, 3200, 6800, 1400);
    layout_.place(labdatafolder, 600, 4440, 6800, 540);
    layout_.place(Image3, 600, 400, 1500, 1500);
    layout_.place(Image4, 6000, 300, 1600, 1600);
    layout_.place(cmdhelp, 3250, 5000, 1500, 640);
}

void Form1::connectHandlers() {
    // Each lambda captures the option it was connected to, so one handler serves a whole group and
    // learns which option was clicked.
    for (QRadioButton* option : {Option1, Option2, Option9, Option3})
        connect(option, &QRadioButton::clicked, this, [this, option] { OperationClick(option); });
    for (QRadioButton* option : {Option5, Option6, Option7})
        connect(option, &QRadioButton::clicked, this, [this, option] { PresetRangeClick(option); });
    connect(Option8, &QRadioButton::clicked, this, &Form1::Option8_Click);
    for (QRadioButton* option : {Option10, Option11})
        connect(option, &QRadioButton::clicked, this, [this, option] { VoiceClick(option); });
    connect(dcButton2, &ui::DcButton::clicked, this, &Form1::dcButton2_Click);
    connect(dcButton1, &ui::DcButton::clicked, this, [this] {
        dcButton1_Click();
        // After a check by click the keyboard goes on at "出 题", as after a check by Enter.
        if (focusHeld()) dcButton2->setFocus();
    });
    connect(dcButton7, &ui::DcButton::clicked, this, &Form1::dcButton7_Click);
    connect(dcButton8, &ui::DcButton::clicked, this, &Form1::dcButton8_Click);
    connect(dcButton3, &ui::DcButton::clicked, this, &Form1::dcButton3_Click);
    connect(dcButton4, &ui::DcButton::clicked, this, &Form1::dcButton4_Click);
    connect(cmdhelp, &ui::DcButton::clicked, this, &Form1::cmdhelp_Click);
    connect(cpvSlider1, &ui::CpvSlider::Change, this, &Form1::cpvSlider1_Change);
    // Every edit of the answer box is copied straight into the answer row of the worked column.
    connect(textanswer, &QLineEdit::textChanged, Label4, &QLabel::setText);
    // Key presses in the answer box and the two bound boxes reach this window's eventFilter before
    // the boxes get them.
    for (QLineEdit* box : {textanswer, Text2, Text3}) box->installEventFilter(this);
}

// The images are moved into the pixmaps. The panel becomes pic1's Window brush, painted because of
// the auto-fill set in buildControls.
void Form1::showPictures(artwork::Pictures pictures) {
    QPalette palette = pic1->palette();
    palette.setBrush(QPalette::Window, QPixmap::fromImage(std::move(pictures.panel)));
    pic1->setPalette(palette);
    Image1->setPixmap(QPixmap::fromImage(std::move(pictures.star)));
    Image2->setPixmap(QPixmap::fromImage(std::move(pictures.apple)));
    Image3->setPixmap(QPixmap::fromImage(std::move(pictures.pencil)));
    Image4->setPixmap(QPixmap::fromImage(std::move(pictures.balloons)));
}

// Layout and start values come first, then the devices, matching the split described for
// loadWindow and openDevices.
void Form1::Form_Load() {
    loadWindow();
    openDevices();
}

void Form1::loadWindow() {
    const QSize screen = shell_.screenTwips();
    const double screenWidth = screen.width(), screenHeight = screen.height();
    // The window takes the whole screen's size, converted from twips to pixels.
    resize(layout_.twips().toPixels(screenWidth), layout_.twips().toPixels(screenHeight));

    rnd_.seedFromClock();
    // pic1 is centred across and placed 40% of the way down the spare height. On a
    // 15360x11520-twip screen, x = (15360 − 12600)/2 = 1380 and y = 0.4 × (11520 − 7800) = 1488.
    layout_.place(pic1, (screenWidth - pic1Width) / 2, 0.4 * (screenHeight - pic1Height), pic1Width, pic1Height);
    // The title's top is 0.8 of its own height above pic1 (1488 − 800 = 688 in that example). Its
    // bottom 200 twips therefore overlap pic1, which is why it is raised next.
    layout_.place(Label21, (screenWidth - titleWidth) / 2, layout_.top(pic1) - 0.8 * titleHeight, titleWidth, titleHeight);
    Label21->raise();
    // get() blocks until drawing ends and leaves the future invalid, so a later call skips the
    // pictures instead of calling get() on an empty future.
    if (pictures_.valid()) showPictures(pictures_.get());
    Picture3->show();

    // The exit button's left edge sits two button widths in from pic1's right edge, and its top is
    // 0.2 of a button height below pic1. In the example: left 1380 + 12600 − 3000 = 10980, top
    // 1488 + 7800 + 124 = 9412.
    layout_.place(dcButton4, layout_.left(pic1) + layout_.width(pic1) - 2 * buttonWidth, layout_.top(pic1) + layout_.height(pic1) + 0.2 * buttonHeight,
          buttonWidth, buttonHeight);
    // The help button goes two button widths further left on the same row: 7980 in the example.
    layout_.place(dcButton3, layout_.left(dcButton4) - 2 * buttonWidth, layout_.top(dcButton4), buttonWidth, buttonHeight);

    layout_.place(dcButton7, layout_.left(pic1) + buttonWidth / 4, layout_.top(pic1) + layout_.height(pic1) + buttonHeight / 5, buttonWidth,
          buttonHeight);
    // The two reading buttons share one place, and only one shows at a time: "朗  读" at start.
    layout_.place(dcButton8, layout_.left(dcButton7), layout_.top(dcButton7), buttonWidth, buttonHeight);
    dcButton7->show();
    dcButton8->hide();

    // canspeak is set before the mixer volume is created and before the slider and switch are read
    // from the mixer.
    canspeak = true;
    createMixerVolume();

    // The slider starts one and a half button widths right of the reading button's left edge. It
    // is lowered a third of the height difference: (620 − 420)/3 ≈ 67 twips.
    layout_.place(cpvSlider1, layout_.left(dcButton7) + 1.5 * layout_.width(dcButton7), layout_.top(dcButton7) + (layout_.height(dcButton7) - sliderHeight) / 3,
          sliderWidth, sliderHeight);
    setSliderFromMixer();
    showSwitchForMute();

    // The help panel is 8000x6200 twips, centred on the screen, and stays hidden until asked for.
    layout_.place(Picture6, (screenWidth - 8000) / 2, (screenHeight - 6200) / 2, 8000, 6200);
    Picture6->hide();

    // The practice state goes back to the start choices each load: addition, range 0 to 5, female
    // voice, answer box open, no mark.
    opsign = QStringLiteral("+");
    lownum = QStringLiteral("0");
    highnum = QStringLiteral("5");
    caninput = true;
    girlspeak = true;
    okorbad->clear();
    answersecendpress = false;
    FirstNumBigThanSecNum = true;
    okorbad->raise();

    Label15->setText(QStringLiteral("数字在0与5之间"));
    // Label15 keeps its left edge and moves so its bottom lines up with Option5's bottom. Its top
    // becomes 560 + 440 − 400 = 600.
    layout_.place(Label15, layout_.left(Label15), layout_.top(Option5) + layout_.height(Option5) - layout_.height(Label15));
    // The custom-range words and boxes are hidden and refilled with their defaults, matching the
    // preset range checked at start.
    for (QLabel* word : Label14) word->hide();
    Text2->hide();
    Text3->hide();
    Text2->setText(QStringLiteral("1"));
    Text3->setText(QStringLiteral("200"));
}

void Form1::openDevices() {
    openSpeakerVolume();
    opensound(speech_);
    // Option4 is hidden again after the devices open.
    Option4->hide();
}

void Form1::closeEvent(QCloseEvent* event) {
    // Sound is closed before the close is accepted.
    Form_Unload();
    event->accept();
}

void Form1::Form_Unload() { closesound(speech_); }

void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The window background is a warm vertical gradient over its whole rectangle, behind the panel
    // and buttons.
    ui::fillVerticalGradient(painter, rect(), QColor(255, 246, 214), QColor(255, 226, 190));
}

}  // namespace kalvo
