#pragma once

#include "Picking.h"
#include "Speaking.h"

#include <QTextEdit>
#include <cstdint>
#include <vector>

namespace vorda {

// The type a lesson's text is shown in, before the box shrinks it to fit its longest row.
QFont lessonFont();

// The lesson text box Text1: a read-only, centred text view that keeps the text exactly as given (CR LF line
// ends included) and answers in the positions that picking and highlighting use: GBK bytes and visual lines
// for the character under a point, characters and bytes for selections.
class LessonTextBox : public QTextEdit, public MarkableText {
    Q_OBJECT
public:
    explicit LessonTextBox(QWidget* parent = nullptr);

    void setLessonText(const QString& text);
    QString text() const override { return gbk_.text(); }
    const GbkText& gbk() const { return gbk_; }

    // Character from point: the point in pixels relative to the box, packed as y * 65536 + x; the answer holds
    // the byte position of the character under it (or nearest to it) in the low 16 bits and its 0-based visual
    // line in the high 16 bits.
    std::int32_t charFromPos(std::int32_t packedPoint) const;
    // Selects bytes [first, last).
    void selectBytes(int first, int last);
    void select(int start, int length) override;
    void takeFocus() override;

    // The last selection made, in characters of the text.
    int selectionStart() const { return selStart_; }
    int selectionLength() const { return selLength_; }

    // The type size of the text: the box's own size, or smaller where the longest row would not fit its width.
    qreal rowPointSize() const { return document()->defaultFont().pointSizeF(); }
    // The room of one line: the box less its margins and the scroll bar that a tall text brings.
    qreal lineRoom() const;
    // How wide a row stands in a type: its characters up to the last one, without the spaces after it.
    static qreal rowWidth(const QFont& font, QString row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every row stays on one line of the box, since picking counts rows by lines: the type keeps the box's
    // size unless the longest row is wider than the box, and then shrinks until that row fits.
    void fitRowsToWidth();
    // Puts the text in the middle of the box from top to bottom.
    void centreVertically();
    int docOfUnit(int unit) const;
    int unitOfDoc(int doc) const;

    GbkText gbk_{QString()};
    std::vector<int> docOfUnit_;
    std::vector<int> unitOfDoc_;
    int selStart_ = 0;
    int selLength_ = 0;
};

}  // namespace vorda
