#include "Form1.h"

#include "ChildFont.h"
#include "LessonMessages.h"
#include "PictureLayout.h"
#include "Shell.h"

#include <QAction>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>

namespace vorda {

void Form1::openLessons() {
    const LessonListing listing = lessons.open(shell_.dataPath(QStringLiteral("\\zimbrel.dat")));
    List1->clear();
    List1->addItems(listing.items);
    for (const QString& text : listing.notices) shell_.message(text, notice::title);
}

void Form1::List1_Click() {
    if (speaking) return;
    const QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    const QString itemText = item->text();
    const QString trimmed = trimSpaces(itemText);
    if (!trimmed.isEmpty()) {
        // The text takes its reading size and colour, and the picture moves beside it.
        Text1->setFont(ui::childFont(30, true));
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
