#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace vorda {
class LessonTextBox;
}

namespace editor {

// vorda's lesson text as it will look: the text laid out by vorda's own rules in vorda's own text box, at the size
// and in the type the box has on a 1024 x 768 screen, and a warning for every row that is wider than that box
// (vorda then shrinks the type of the whole lesson). The rows that do not fit are tinted in the preview too.
class TextPreview : public QWidget {
    Q_OBJECT
public:
    // twipsPerPixel: the screen's, as vorda converts its layout with it.
    explicit TextPreview(double twipsPerPixel, QWidget* parent = nullptr);

    void showLesson(const QString& name, const QStringList& rows);

    // The text box, which the listening also highlights as it speaks.
    vorda::LessonTextBox* textBox() const { return box_; }
    // The displayed rows (0 = the title) that do not fit.
    const QList<int>& tooWide() const { return tooWide_; }
    QLabel* warnings() const { return warnings_; }

    // The size of vorda's text box on a screen of `screen` pixels.
    static QSize boxSize(QSize screen, double twipsPerPixel);

private:
    vorda::LessonTextBox* box_;
    QLabel* warnings_;
    QList<int> tooWide_;
};

// The text vorda puts in its text box for a lesson: an empty line, the laid-out name, an empty line and the
// laid-out text.
QString lessonBoxText(const QString& name, const QStringList& rows);

}  // namespace editor
