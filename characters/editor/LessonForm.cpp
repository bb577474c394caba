/*
 * Builds the form for one lesson and converts between its widgets and a Lesson. It has fields for
 * number, title, text rows and picture number, a picture preview, and two exclusive voice options.
 * Edits made by the person are reported as edited(Field). setLesson and clear raise filling_ while
 * they change the widgets, so their own changes are not reported as edits. lesson(base) reads the
 * widgets back onto a copy of base, keeping whatever the form does not show. Undo and redo keys
 * are kept away from the fields so the window's undo stack alone handles them.
 */
#include "LessonForm.h"

#include "LessonText.h"
#include "WholeAreaOption.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace editor {

namespace {

// Sets both names and returns the same pointer, so a widget can be created, named and stored in
// one expression.
template <typename W>
W* named(W* widget, const char* objectName, const QString& accessibleName) {
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setAccessibleName(accessibleName);
    return widget;
}

}  // namespace

LessonForm::LessonForm(QWidget* parent) : QWidget(parent) {
    number = named(new QLineEdit(this), "number", QStringLiteral("课号"));
    number->setPlaceholderText(QStringLiteral("数字，例如 13"));
    name = named(new QLineEdit(this), "name", QStringLiteral("课题"));
    rows = named(new QPlainTextEdit(this), "rows", QStringLiteral("课文"));
    rows->setPlaceholderText(QStringLiteral("在这里写课文：每行一句，用“，”或“。”结尾。"));
    rows->setTabChangesFocus(true);
    rows->setMinimumHeight(140);
    pictureNumber = named(new QLineEdit(this), "pictureNumber", QStringLiteral("图片编号"));
    choosePicture = named(new QPushButton(QStringLiteral("选择图片…"), this), "choosePicture",
                          QStringLiteral("选择图片…"));
    picture = named(new QLabel(this), "picture", QStringLiteral("课文图片"));
    picture->setFixedSize(120, 150);
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::StyledPanel);
    espeakVoice = named(new ui::WholeAreaOption(QStringLiteral("电脑朗读"), this), "espeakVoice", QStringLiteral("电脑朗读"));
    micVoice = named(new ui::WholeAreaOption(QStringLiteral("话筒录音"), this), "micVoice", QStringLiteral("话筒录音"));
    // A button group is exclusive by default, so exactly one voice is checked, starting with the
    // computer voice.
    voices_ = new QButtonGroup(this);
    voices_->addButton(espeakVoice);
    voices_->addButton(micVoice);
    espeakVoice->setChecked(true);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("课号(&U)："), number);
    form->addRow(QStringLiteral("课题(&T)："), name);
    form->addRow(QStringLiteral("课文(&W)："), rows);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(pictureNumber);
    pictureRow->addWidget(choosePicture);
    auto* pictureLabel = new QLabel(QStringLiteral("图片编号(&P)："), this);
    // The picture row's field is a layout, not a widget, so the label is made by hand and given
    // the line edit as buddy for its &P mnemonic.
    pictureLabel->setBuddy(pictureNumber);
    form->addRow(pictureLabel, pictureRow);
    // An empty label puts the picture under the field column, beneath the picture number.
    form->addRow(QString(), picture);
    auto* voiceRow = new QHBoxLayout;
    voiceRow->addWidget(espeakVoice);
    voiceRow->addWidget(micVoice);
    voiceRow->addStretch();
    form->addRow(QStringLiteral("朗读："), voiceRow);

    // The text edit's own undo is switched off so it keeps no history of its own and the window's
    // stack is the only undo for the rows.
    rows->setUndoRedoEnabled(false);
    // The filter goes on the four text fields only; the voice buttons take no undo keys.
    for (QWidget* field : std::initializer_list<QWidget*>{number, name, rows, pictureNumber}) field->installEventFilter(this);

    // Builds one slot per field, which is silent while filling_ is set. This matters mostly for
    // the rows. Its textChanged signal also fires on setPlainText, whereas textEdited and
    // buttonClicked fire only on the person's own input.
    const auto announce = [this](Field field) {
        return [this, field] {
            if (!filling_) emit edited(field);
        };
    };
    connect(number, &QLineEdit::textEdited, this, announce(Field::Number));
    connect(name, &QLineEdit::textEdited, this, announce(Field::Name));
    connect(rows, &QPlainTextEdit::textChanged, this, announce(Field::Rows));
    connect(pictureNumber, &QLineEdit::textEdited, this, announce(Field::PictureNumber));
    connect(voices_, &QButtonGroup::buttonClicked, this, announce(Field::Voice));
    connect(choosePicture, &QPushButton::clicked, this, &LessonForm::pictureWanted);
}

// A focused text field accepts ShortcutOverride for Ctrl+Z and similar keys and would then handle
// them itself. Ignoring the event and returning true keeps the field from claiming the key, so the
// window's undo and redo actions fire instead. Ctrl+Shift+Z is checked explicitly because the
// platform's Redo binding may not include it.
bool LessonForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) {
            // Left to the window's shortcuts.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Each field is written only when its text differs, so the field being typed in keeps its cursor
// and selection when the window refills the form. previewOf is the picture to show and may differ
// from lesson.picturePath.
void LessonForm::setLesson(const Lesson& lesson, const QString& previewOf) {
    filling_ = true;
    if (number->text() != lesson.idText) number->setText(lesson.idText);
    if (name->text() != lesson.name) name->setText(lesson.name);
    const QString text = lesson.rows.join(QLatin1Char('\n'));
    if (rows->toPlainText() != text) rows->setPlainText(text);
    if (pictureNumber->text() != lesson.num) pictureNumber->setText(lesson.num);
    (lesson.voice == Lesson::Voice::Microphone ? micVoice : espeakVoice)->setChecked(true);
    chosenPicture = lesson.picturePath;
    showPicture(previewOf);
    // The form is re-enabled here because clear() disables it when no lesson is open.
    setEnabled(true);
    filling_ = false;
}

void LessonForm::clear() {
    filling_ = true;
    number->clear();
    name->clear();
    rows->clear();
    pictureNumber->clear();
    chosenPicture.clear();
    picture->clear();
    setEnabled(false);
    filling_ = false;
}

// Every field passes through typedField. The rows are split on newlines and rows that typedField
// leaves empty are dropped, so a text of "a", a blank line and "b" gives two rows. Lesson members
// the form does not show keep their values from base.
Lesson LessonForm::lesson(const Lesson& base) const {
    Lesson lesson = base;
    lesson.idText = typedField(number->text());
    lesson.name = typedField(name->text());
    lesson.rows.clear();
    for (const QString& row : rows->toPlainText().split(QLatin1Char('\n')))
        if (const QString kept = typedField(row); !kept.isEmpty()) lesson.rows << kept;
    lesson.num = typedField(pictureNumber->text());
    lesson.picturePath = chosenPicture;
    lesson.voice = micVoice->isChecked() ? Lesson::Voice::Microphone : Lesson::Voice::Espeak;
    return lesson;
}

// The format is read from the file's content rather than its extension. An empty path is not read
// at all. An unreadable image shows the no-picture text, and a readable one is scaled to fit the
// label's fixed 120×150 box, keeping its aspect ratio.
void LessonForm::showPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = path.isEmpty() ? QImage() : reader.read();
    if (image.isNull()) {
        picture->setText(QStringLiteral("（没有图片）"));
        return;
    }
    picture->setPixmap(QPixmap::fromImage(image).scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace editor
