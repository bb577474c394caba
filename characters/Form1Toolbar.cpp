/*
 * Builds the main toolbar from a fixed table, one action per key in table order, and keeps the
 * actions and their image indexes in keyed maps. An event filter on the bar and its buttons
 * records the pointer in twips, which positions the lesson list and volume popups, closes them on
 * movement, and suppresses tips for buttons without one. Clicks are dispatched by key. The
 * reading-mode buttons show the active mode through a style-sheet property, and showhelp saves the
 * visible panel and Image1's position for Command6_Click to restore.
 */
#include "Form1.h"

#include "ChildFont.h"
#include "CpvSlider.h"
#include "DcButton.h"
#include "Form1Artwork.h"
#include "MciControl.h"
#include "Shell.h"
#include "ToolbarIconEngine.h"
#include "Twips.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolBar>
#include <QStyle>
#include <QToolButton>

namespace vorda {

namespace {

// image is a 1-based index into ImageList1. An empty tip means the button shows none.
struct ToolbarButton {
    const char* key;
    const char16_t* caption;
    const char16_t* tip;  // empty: the button shows no tip
    int image;
};

// Buttons appear in this order, with a separator after vol.
constexpr ToolbarButton toolbarButtons[] = {
    {"xuanke", u"选择课程", u"选择一篇课文学习", 1},
    {"readword", u"读单个字", u"每次点击读出一个字", 2},
    {"readline", u"读一行", u"每次点击读出一行字", 3},
    {"readall", u"读全篇", u"朗读全文", 4},
    {"lianxi", u"本课练习", u"随机从本课中选字练习", 5},
    {"readornot", u"朗  读", u"是否可朗读", 6},
    {"vol", u"音 量", u"调整音量大小", 8},
    {"help", u"帮 助", u"", 9},
    {"quit", u"退 出", u"", 10},
};

// The buttons of the three reading modes, one of which shows the mode that is on.
constexpr const char* readingModeKeys[] = {"readword", "readline", "readall"};

// Any key other than readline or readall maps to readOneWord.
std::int16_t readingModeOfKey(QLatin1String key) {
    if (key == QLatin1String("readline")) return readLine;
    if (key == QLatin1String("readall")) return readAll;
    return readOneWord;
}

}  // namespace

void Form1::buildToolbar() {
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setFont(ui::childFont(13, true));
    Toolbar1->setMouseTracking(true);
    // The readingModeOn rule is what lights the active mode's button; setReadingMode sets that
    // property.
    Toolbar1->setStyleSheet(QStringLiteral(
        "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe27a, stop:1 #ffb938);"
        " border-bottom: 3px solid #f08a00; spacing: 6px; padding: 3px 8px; }"
        "QToolButton { color: #5a2a00; border: 2px solid transparent; border-radius: 12px; padding: 2px 10px; }"
        "QToolButton:hover { background: rgba(255,255,255,150); border-color: #ffffff; }"
        "QToolButton:pressed { background: rgba(255,255,255,220); }"
        "QToolButton[readingModeOn=\"true\"] { background: #ffffff; border-color: #f08a00; }"
        "QToolButton:disabled { color: #b08a50; }"));
    // One icon engine per image number, so image n sits at ImageList1[n - 1].
    for (int index = 1; index <= artwork::imageCount; ++index) ImageList1.emplace_back(new ToolbarIconEngine(index));
    for (const ToolbarButton& button : toolbarButtons) {
        const QString key = QString::fromLatin1(button.key);
        auto* action = Toolbar1->addAction(QString::fromUtf16(button.caption));
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf16(button.tip));
        // The tip is also stored as a property because QAction::toolTip falls back to the caption
        // when empty, and toolbarEvent must know whether a real tip exists.
        action->setProperty("tip", QString::fromUtf16(button.tip));
        buttons_.insert(key, action);
        setButtonImage(key, button.image);
        QWidget* widget = Toolbar1->widgetForAction(action);
        widget->setObjectName(QStringLiteral("Toolbar1_") + key);
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
        // The key is captured by value, so each action keeps its own key after the loop ends.
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        if (key == QLatin1String("vol")) Toolbar1->addSeparator();
    }
    Toolbar1->installEventFilter(this);
}

QAction* Form1::Buttons(const QString& key) const { return buttons_.value(key, nullptr); }

// A missing key or an index outside 1..ImageList1.size() changes nothing. buttonImage answers 0
// for a key never set.
void Form1::setButtonImage(const QString& key, int index) {
    QAction* action = Buttons(key);
    if (!action || index < 1 || index > static_cast<int>(ImageList1.size())) return;
    action->setIcon(ImageList1[static_cast<size_t>(index - 1)]);
    buttonImages_.insert(key, index);
}

int Form1::buttonImage(const QString& key) const { return buttonImages_.value(key, 0); }

// Keys with no action are skipped.
void Form1::enableButtons(std::initializer_list<const char*> keys, bool enabled) {
    for (const char* key : keys)
        if (QAction* action = Buttons(QString::fromLatin1(key))) action->setEnabled(enabled);
}

bool Form1::toolbarEvent(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the toolbar and its direct children are handled; every other widget's events pass
    // through.
    if (!widget || (widget != Toolbar1 && widget->parentWidget() != Toolbar1)) return false;
    if (event->type() == QEvent::ToolTip) {
        // Buttons without a tip of their own show none (not their caption).
        auto* button = qobject_cast<QToolButton*>(widget);
        // Returning true swallows the tooltip event, which is how a button with an empty tip shows
        // nothing.
        return button && button->defaultAction() && button->defaultAction()->property("tip").toString().isEmpty();
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The position is mapped to toolbar coordinates and scaled from pixels to twips. Returning
    // false lets the buttons still receive the press.
    const QPointF at = widget->mapTo(Toolbar1, mouse->position());
    const ui::Twips& twips = layout_.twips();
    const auto x = static_cast<float>(at.x() * twips.perPixel());
    const auto y = static_cast<float>(at.y() * twips.perPixel());
    if (event->type() == QEvent::MouseButtonPress)
        Toolbar1_MouseDown(x, y);
    else
        Toolbar1_MouseMove(x, y);
    return false;
}

void Form1::Toolbar1_MouseDown(float x, float y) {
    toolbarx = x;
    toolbary = y;
}

void Form1::Toolbar1_MouseMove(float x, float y) {
    // Any pointer move over the toolbar closes the list and volume popups, as moves over the form
    // and Image1 do.
    closePopups();
    toolbarx = x;
    toolbary = y;
}

void Form1::Form_MouseMove() { closePopups(); }

void Form1::Image1_MouseMove() { closePopups(); }

void Form1::closePopups() {
    if (!pic4->isHidden()) pic4->hide();
    if (!cpvSlider1->isHidden()) cpvSlider1->hide();
}

void Form1::Toolbar1_ButtonClick(const QString& key) {
    if (key == QLatin1String("xuanke")) {
        if (speaking) return;
        // The lesson list opens offset by 100 and 90 from the last pointer position on the
        // toolbar. It is refused while speaking.
        layout_.place(pic4, toolbarx - 100, toolbary - 90);
        pic4->show();
        pic4->raise();
        List1->setFocus();
    } else if (key == QLatin1String("readword")) {
        setReadingMode(readOneWord, Picture3);
    } else if (key == QLatin1String("readline")) {
        setReadingMode(readLine, Picture2);
    } else if (key == QLatin1String("readall")) {
        setReadingMode(readAll, Picture1);
    } else if (key == QLatin1String("lianxi")) {
        startquiz();
    } else if (key == QLatin1String("readornot")) {
        toggleReadAloud();
    } else if (key == QLatin1String("vol")) {
        layout_.place(cpvSlider1, toolbarx - 100, toolbary - 90);
        cpvSlider1->show();
        cpvSlider1->raise();
    } else if (key == QLatin1String("help")) {
        if (speaking) return;
        enableButtons({"xuanke", "help"}, false);
        showhelp();
    } else if (key == QLatin1String("quit")) {
        // Form_Unload runs before the shell quits.
        Form_Unload();
        shell_.quit();
    }
}

// Setting a new mode also halts any speech: speaking is cleared and stopspeak raised.
void Form1::setReadingMode(std::int16_t mode, QLabel* pointer) {
    readword = mode;
    // The button of the mode that is on stays lit in the toolbar. It stays a plain button, not a checkable one: an
    // accessibility "Toggle" would switch a checkable button's state without running its handler.
    for (const char* key : readingModeKeys) {
        QWidget* button = Toolbar1->widgetForAction(Buttons(QString::fromLatin1(key)));
        button->setProperty("readingModeOn", readingModeOfKey(QLatin1String(key)) == mode);
        // A changed dynamic property is only picked up by the style sheet after the widget is
        // unpolished and polished again.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
    // The text box's pointer becomes the mode's picture, using the shared hot spot.
    Text1->viewport()->setCursor(QCursor(pointer->pixmap(), artwork::pointerHotSpot().x(), artwork::pointerHotSpot().y()));
    if (speaking) {
        speaking = false;
        stopspeak = true;
    }
}

void Form1::Command1_Click() { mmc1.setCommand("Pause"); }

// Saves Text1's visibility and Image1's rounded position, then centres Picture7 in the window. It
// hides the quiz panel or the lesson text, according to checkORstudy.
void Form1::showhelp() {
    endIntroAndSpeech();
    Image1->hide();
    helptextvisible = !Text1->isHidden();
    helppicleft = static_cast<std::int32_t>(std::nearbyint(layout_.left(Image1)));
    helppictop = static_cast<std::int32_t>(std::nearbyint(layout_.top(Image1)));
    layout_.place(Picture7, (windowWidth() - layout_.width(Picture7)) / 2, (windowHeight() - layout_.height(Picture7)) / 2);
    Picture7->show();
    Picture7->raise();
    if (checkORstudy)
        pic8->hide();
    else
        Text1->hide();
}

// Undoes showhelp: it shows the mode's panel, puts Image1 back, and then sets Text1 to the saved
// visibility, which overrides the branch above. It also re-enables xuanke and help.
void Form1::Command6_Click() {
    Image1->show();
    Picture7->hide();
    if (checkORstudy)
        pic8->show();
    else
        Text1->show();
    layout_.place(Image1, helppicleft, helppictop);
    Text1->setVisible(helptextvisible);
    enableButtons({"xuanke", "help"}, true);
}

}  // namespace vorda
