#include "Form1.h"
#include "PinyinItems.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace pinyin {

namespace {

struct VolumeItem {
    const char* control;
    const char* caption;
    std::int32_t percent;
};

// The level items of the volume menu; the last passes 99, not 100.
constexpr VolumeItem kVolumeItems[] = {
    {"n0", "0% 大小", 0},    {"n10", "10% 大小", 10}, {"n20", "20% 大小", 20}, {"n30", "30% 大小", 30},
    {"n40", "40% 大小", 40}, {"n50", "50% 大小", 50}, {"n60", "60% 大小", 60}, {"n70", "70% 大小", 70},
    {"n80", "80% 大小", 80}, {"n90", "90% 大小", 90}, {"n100", "100%大小", 99},
};

}  // namespace

void Form1::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menubar"));
    // The menus belong in the window, also on desktops with a global menu bar that would take them out of it.
    bar->setNativeMenuBar(false);
    bar->setStyleSheet(QStringLiteral(
        "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff6d5, stop:1 #ffe08a);"
        " font-size: 13pt; padding: 2px; }"
        "QMenuBar::item { padding: 4px 10px; border-radius: 6px; color: #7a3b00; }"
        "QMenuBar::item:selected { background: #ffb347; }"
        "QMenuBar[compact=\"true\"] { font-size: 11pt; }"
        "QMenuBar[compact=\"true\"]::item { padding: 4px 4px; }"
        "QMenu { background: #fffaf0; font-size: 13pt; border: 2px solid #ffb347; }"
        "QMenu::item { padding: 5px 28px 5px 26px; color: #5a2d00; }"
        "QMenu::item:selected { background: #ffd27f; }"));

    const std::vector<PinyinMenu>& menus = pinyinMenus();
    const char* const spacersAfterPinyin[] = {"kong22", "kong33", "kong44"};

    addSpacer("kong");
    addSpacer("kong5");
    for (std::size_t m = 0; m < menus.size(); ++m) {
        QMenu* menu = addTitledMenu(menus[m].control, menus[m].caption);
        for (const QString& name : menus[m].items) {
            QAction* item = menu->addAction(name);
            item->setObjectName(name);
            connect(item, &QAction::triggered, this, [this, name] {
                if (!heldByModalWindow()) playpinyin(name);
            });
        }
        if (m < std::size(spacersAfterPinyin)) addSpacer(spacersAfterPinyin[m]);
    }
    addSpacer("kong010");
    addSpacer("kong009");

    QMenu* songs = addTitledMenu(QStringLiteral("qsyx"), QStringLiteral("【轻松一下】"));
    for (const SongItem& song : songItems()) {
        QAction* item = songs->addAction(song.caption);
        item->setObjectName(song.control);
        const QString name = song.name;
        connect(item, &QAction::triggered, this, [this, name] {
            if (!heldByModalWindow()) playsong(name);
        });
    }
    addSpacer("kong2");
    addSpacer("kong66");
    addSpacer("kong55");

    buildVolumeMenu(addTitledMenu(QStringLiteral("voice"), QStringLiteral("【音   量】")));
    addSpacer("kong99");
    addSpacer("k999");
    addSpacer("kong4");

    QMenu* help = addTitledMenu(QStringLiteral("help"), QStringLiteral("【帮   助】"));
    QAction* about = help->addAction(QStringLiteral("关于..."));
    about->setObjectName(QStringLiteral("about"));
    connect(about, &QAction::triggered, this, [this] {
        if (!heldByModalWindow()) about_Click();
    });
}

// An inert entry with an empty caption that only separates the titled menus.
void Form1::addSpacer(const char* control) {
    QAction* spacer = menuBar()->addAction(QString());
    spacer->setObjectName(QString::fromLatin1(control));
}

// The spacers only separate the titled menus. On a screen too narrow for all of them (under 1024 pixels) they
// give way, and where the menus alone are still too wide their captions close up in a smaller type, so that no menu
// goes behind the menu bar's overflow button, where a child would not find it.
void Form1::fitMenuBar(int width) {
    QMenuBar* bar = menuBar();
    QList<QAction*> spacers;
    for (QAction* entry : bar->actions())
        if (!entry->menu()) spacers << entry;
    const auto fit = [&](bool spaced, bool compact) {
        for (QAction* spacer : spacers)
            if (spacer->isVisible() != spaced) spacer->setVisible(spaced);
        if (bar->property("compact").toBool() != compact) {
            bar->setProperty("compact", compact);
            bar->style()->unpolish(bar);
            bar->style()->polish(bar);
        }
        return bar->sizeHint().width() <= width;
    };
    if (!fit(true, false) && !fit(false, false)) fit(false, true);
}

QMenu* Form1::addTitledMenu(const QString& control, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(control);
    menu->menuAction()->setObjectName(control);
    return menu;
}

void Form1::buildVolumeMenu(QMenu* menu) {
    QAction* mute = menu->addAction(QStringLiteral("静   音"));
    mute->setObjectName(QStringLiteral("nmute"));
    mute->setCheckable(true);
    connect(mute, &QAction::triggered, this, [this, mute] {
        if (heldByModalWindow()) return undoToggle(mute);
        nmute_Click();
    });
    volumeItems_.append(mute);

    for (const VolumeItem& level : kVolumeItems) {
        QAction* item = menu->addAction(QString::fromUtf8(level.caption));
        item->setObjectName(QString::fromLatin1(level.control));
        item->setCheckable(true);
        const std::int32_t percent = level.percent;
        connect(item, &QAction::triggered, this, [this, percent, item] {
            if (heldByModalWindow()) return undoToggle(item);
            setvolume(percent, item);
        });
        volumeItems_.append(item);
    }
}

// While a modal window is open (the about window, a message) a click cannot reach the main window; an action that
// reaches its controls another way, such as through the accessibility bus, is held back the same way.
bool Form1::heldByModalWindow() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != this;
}

// A held-back volume item keeps the check mark it had before the action toggled it.
void Form1::undoToggle(QAction* item) { item->setChecked(!item->isChecked()); }

}  // namespace pinyin
