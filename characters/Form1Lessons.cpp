#include "Form1.h"

#include "LessonMessages.h"
#include "PictureLayout.h"
#include "Shell.h"

#include <QAction>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace vorda {

void Form1::openLessons() {
    const LessonListing listing = lessons.open(shell_.dataPath(vorda::lessonDatabasePath));
    List1->clear();
    List1->addItems(listing.items);
    for (const QString& text : listing.notices) shell_.message(text, notice::title);
}

bool Form1::listEvent(QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || mouse->flags().testFlag(Qt::MouseEventCreatedDoubleClick)) return false;
    // A press on the lesson that is already selected changes no selection, yet it is a click on that lesson:
    // it loads it again. A press on any other item loads it through the change of selection.
    const QListWidgetItem* item = List1->itemAt(mouse->position().toPoint());
    if (item && item == List1->currentItem() && item->isSelected()) List1_Click();
    return false;
}

void Form1::List1_SelectionChanged() {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.isEmpty()) {
        // Only the accessible Toggle action (or Ctrl with a click) takes the selection off this one-choice list.
        // A click on the selected lesson keeps it and loads it again: so does the action.
        if (QListWidgetItem* current = List1->currentItem()) current->setSelected(true);
        return;
    }
    // An item selected without a click (the accessible Toggle action) becomes the current one, as a click makes it.
    if (List1->currentItem() != selected.front()) {
        const QSignalBlocker quiet(List1);
        List1->setCurrentItem(selected.front());
    }
    List1_Click();
}

void Form1::List1_Click() {
    if (speaking) return;
    // The selected item, not the current one: assistive tools select an item without making it current.
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.isEmpty()) return;
    const QListWidgetItem* item = selected.first();
    const QString itemText = item->text();
    const QString trimmed = trimSpaces(itemText);
    if (!trimmed.isEmpty()) {
        // The text takes its reading size and colour, and the picture moves beside it.
        Text1->setFont(lessonFont());
        QPalette palette = Text1->palette();
        palette.setColor(QPalette::Text, QColor(0, 0, 128));
        Text1->setPalette(palette);
        Text1->show();
        const PicturePlacement where = placePicture(
            windowWidth(), TextBox{layout_.left(Text1), layout_.top(Text1), layout_.width(Text1), layout_.height(Text1)}, picwidth, picheight);
        switch (where.kind) {
        case PicturePlacement::Kind::Beside: layout_.place(Image1, where.left, where.top, where.width, where.height); break;
        case PicturePlacement::Kind::Hidden:
            layout_.place(Image1, where.left, layout_.top(Image1));
            Image1->hide();
            break;
        case PicturePlacement::Kind::Scaled:
            Image1->show();
            layout_.place(Image1, where.left, where.top, where.width, where.height);
            break;
        }
        update();
    }
    stopspeak = true;
    if (trimmed.isEmpty()) return;
    if (!pic8->isHidden()) {
        labwordA->clear();
        labwordB->clear();
        labwordC->clear();
    }
    enableButtons({"readword", "readline", "readall", "lianxi", "readornot"}, true);
    const LessonSelection selection = lessons.select(itemText);
    if (selection.view) showLesson(*selection.view);
    for (const QString& text : selection.notices) shell_.message(text, notice::title);
    if (selection.completed) resetscore();
}

void Form1::showLesson(const LessonView& view) {
    Text1->setLessonText(view.text);
    QPixmap picture;
    if (!view.picture.isEmpty()) {
        const QString path = shell_.dataPath(view.picture);
        // Pictures are recognised by their content, whatever the extension says.
        if (shell_.fileExists(path)) {
            QImageReader reader(path);
            reader.setDecideFormatFromContent(true);
            picture = QPixmap::fromImage(reader.read());
            if (picture.isNull()) picture = Picture4->pixmap();
        } else {
            picture = Picture4->pixmap();
        }
    } else {
        picture = Picture4->pixmap();
    }
    Image1->setPixmap(picture);
}

}  // namespace vorda
