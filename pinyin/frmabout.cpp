/*
 * Builds the about dialog: the constructor creates the title label, the two picture labels, the
 * data-folder label, the song-folder label and the OK button, and stacks them in a vertical
 * layout. The pictures are left empty at first. The setVisible override draws them and fixes the
 * dialog's size the first time it is shown, using drawn_ so this happens once only. OK only hides
 * the dialog, so the same instance can be shown again with its drawing kept.
 */
#include "frmabout.h"

#include "AboutPictures.h"
#include "ChildFont.h"
#include "DcButton.h"
#include "UserDataLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pinyin {

namespace {

// Makes an empty picture label with its object and accessible names; its pixmap is set later by
// drawAndSize.
QLabel* pictureLabel(const QString& objectName, const QString& accessibleName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAccessibleName(accessibleName);
    return label;
}

}  // namespace

frmabout::frmabout(const QString& userDataFolder, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmabout"));
    setWindowTitle(QStringLiteral("关于  Pimbra2.0"));
    setModal(true);
    setAutoFillBackground(true);
    // The ID selector gives the gradient to the dialog alone, so child widgets do not inherit it
    // as their background.
    setStyleSheet(QStringLiteral("QDialog#frmabout { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                 " stop:0 #fffaf0, stop:1 #ffe8b0); }"));

    Image1 = pictureLabel(QStringLiteral("Image1"), QStringLiteral("拼音图画"), this);
    Image2 = pictureLabel(QStringLiteral("Image2"), QStringLiteral("星星图画"), this);

    Label2 = new QLabel(QStringLiteral("Pimbra 2.0版"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(ui::childFont(22, true));
    Label2->setStyleSheet(QStringLiteral("color: #c0501e;"));
    Label2->setAlignment(Qt::AlignCenter);

    labdatafolder = ui::makeUserDataLabel(userDataFolder, this, 10);
    // The song path is appended as given, with forward slashes, and the label is made
    // mouse-selectable so the path can be copied.
    labsongfolder =
        new QLabel(QStringLiteral("    没带来的歌曲，请按歌名放在：\n    ") + userDataFolder + QStringLiteral("/song/歌名.mv"), this);
    labsongfolder->setObjectName(QStringLiteral("labsongfolder"));
    labsongfolder->setFont(ui::childFont(10));
    labsongfolder->setWordWrap(true);
    labsongfolder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Command1 = new ui::DcButton(QStringLiteral("确  定"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(ui::childFont(13));
    Command1->setMinimumSize(110, 38);
    connect(Command1, &QPushButton::clicked, this, &frmabout::Command1_Click);

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(Image1);
    pictures->addStretch();
    pictures->addWidget(Image2);
    auto* button = new QHBoxLayout;
    button->addStretch();
    button->addWidget(Command1);
    button->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 20);
    layout->setSpacing(16);
    layout->addLayout(pictures);
    layout->addWidget(Label2);
    layout->addWidget(labdatafolder);
    layout->addWidget(labsongfolder);
    layout->addLayout(button);
}

// The drawing runs before QDialog::setVisible, so the first show already has its final pictures
// and size.
void frmabout::setVisible(bool visible) {
    if (visible && !drawn_) drawAndSize();
    QDialog::setVisible(visible);
}

// The flag is set first, so any later show skips the drawing.
void frmabout::drawAndSize() {
    drawn_ = true;
    Image1->setPixmap(pinyinBubblePicture(128));
    Image2->setPixmap(smilingStarPicture(128));
    // The size hint already includes the new 128-pixel pictures; the width is raised to at least
    // 380, and the height follows the hint.
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

void frmabout::Command1_Click() { hide(); }

}  // namespace pinyin
