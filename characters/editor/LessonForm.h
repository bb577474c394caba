#pragma once

#include "LessonBook.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace editor {

// The fields of one lesson: number, name, text rows (one a line), picture number and picture, and how the
// lesson gets its voice. Every change the person makes is announced with the field it changed; what the window
// puts in (setLesson) is not.
class LessonForm : public QWidget {
    Q_OBJECT
public:
    enum class Field { Number, Name, Rows, PictureNumber, Voice };

    explicit LessonForm(QWidget* parent = nullptr);

    // Shows a lesson; previewOf is the picture to show (the chosen file, else the lesson's present one).
    void setLesson(const Lesson& lesson, const QString& previewOf);
    // The lesson as the fields have it, on top of `base` (its readings, spans and stored characters).
    Lesson lesson(const Lesson& base) const;
    void clear();

    QLineEdit* number;
    QLineEdit* name;
    QPlainTextEdit* rows;
    QLineEdit* pictureNumber;
    QPushButton* choosePicture;
    QLabel* picture;
    QRadioButton* espeakVoice;
    QRadioButton* micVoice;
    // The picture file chosen for the lesson, empty to keep its present one.
    QString chosenPicture;

signals:
    void edited(editor::LessonForm::Field field);
    void pictureWanted();

protected:
    // Undo and redo keys in a field undo the lesson's edits, not the field's own typing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPicture(const QString& path);

    QButtonGroup* voices_;
    bool filling_ = false;
};

}  // namespace editor
