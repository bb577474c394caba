/*
 * Shows a lesson's characters in a wrapping list and, beside it, the readings of the current
 * character. setCharacters replaces the list, and showReadings refills the readings from shown_.
 * filling_ is raised during both refills, so the row changes they cause are not announced as
 * picks. Only a reading row chosen by the person that differs from the character's present reading
 * emits readingPicked. Activating a character emits listenWanted.
 */
#include "ReadingPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace editor {

ReadingPicker::ReadingPicker(QWidget* parent) : QWidget(parent) {
    characters = new QListWidget(this);
    characters->setObjectName(QStringLiteral("readingCharacters"));
    characters->setAccessibleName(QStringLiteral("生字"));
    characters->setFlow(QListView::LeftToRight);
    characters->setWrapping(true);
    characters->setResizeMode(QListView::Adjust);
    characters->setSpacing(4);
    characters->setMinimumHeight(100);
    // Both lists share this font, 1.3 times the list's own point size.
    QFont big = characters->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    characters->setFont(big);
    characters->setToolTip(QStringLiteral("双击一个字或按回车，听它在识字练习里的读音"));
    readings = new QListWidget(this);
    readings->setObjectName(QStringLiteral("readingChoices"));
    readings->setAccessibleName(QStringLiteral("读音"));
    readings->setFixedWidth(130);
    readings->setMinimumHeight(100);
    readings->setFont(big);

    auto* labels = new QVBoxLayout(this);
    labels->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(QStringLiteral("拼音（★ 多音字：请选本课的读音）"), this);
    labels->addWidget(heading);
    auto* lists = new QHBoxLayout;
    lists->addWidget(characters, 1);
    lists->addWidget(readings);
    labels->addLayout(lists);

    connect(characters, &QListWidget::currentRowChanged, this, [this] { showReadings(); });
    connect(characters, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // value() on an unknown row gives an empty character instead of reading out of range.
        emit listenWanted(shown_.value(characters->row(item)).character);
    });
    connect(readings, &QListWidget::currentRowChanged, this, [this](int row) {
        const int at = characters->currentRow();
        // Changes made while refilling, an empty selection and a character row outside shown_ are
        // all ignored.
        if (filling_ || row < 0 || at < 0 || at >= shown_.size()) return;
        const QString reading = readings->item(row)->text();
        // Reselecting the reading the lesson already has is no change, so nothing is announced.
        if (reading == shown_[at].reading) return;
        emit readingPicked(shown_[at].character, reading);
    });
}

QString ReadingPicker::itemText(const PickerCharacter& c) {
    // Example: 行 with reading xíng, marked polyphonic, gives "行 xíng ★"; with no reading yet it
    // gives "行 ？".
    const QString reading = c.reading.isEmpty() ? QStringLiteral("？") : c.reading;
    return c.character + QLatin1Char(' ') + reading + (c.polyphonic ? QStringLiteral(" ★") : QString());
}

void ReadingPicker::setCharacters(const QVector<PickerCharacter>& list) {
    filling_ = true;
    // The selection is remembered by character, not by row, so it follows that character to its
    // new place. When the character is absent, the first row is chosen; an empty list selects
    // nothing.
    const QString current = shown_.value(characters->currentRow()).character;
    shown_ = list;
    characters->clear();
    int keep = list.isEmpty() ? -1 : 0;
    for (int i = 0; i < list.size(); ++i) {
        auto* item = new QListWidgetItem(itemText(list[i]), characters);
        // The background marks a polyphonic character and the text colour marks one without a
        // reading; an item can have both.
        if (list[i].polyphonic) item->setBackground(QColor(0xff, 0xe0, 0xa8));
        if (list[i].reading.isEmpty()) item->setForeground(QColor(0xc0, 0x39, 0x2b));
        item->setToolTip(list[i].polyphonic ? QStringLiteral("多音字：%1").arg(list[i].readings.join(QStringLiteral("、")))
                                            : list[i].readings.join(QStringLiteral("、")));
        if (list[i].character == current) keep = i;
    }
    characters->setCurrentRow(keep);
    filling_ = false;
    // Refills the readings even when setCurrentRow announced no change of row.
    showReadings();
}

void ReadingPicker::showReadings() {
    filling_ = true;
    readings->clear();
    const int at = characters->currentRow();
    if (at >= 0 && at < shown_.size()) {
        const PickerCharacter& c = shown_[at];
        QStringList choices = c.readings;
        // A present reading missing from the choices is put first so it can still be checked. An
        // empty reading is not added, so indexOf gives -1 and no reading is checked.
        if (!c.reading.isEmpty() && !choices.contains(c.reading)) choices.prepend(c.reading);
        readings->addItems(choices);
        readings->setCurrentRow(static_cast<int>(choices.indexOf(c.reading)));
    }
    filling_ = false;
}

}  // namespace editor
