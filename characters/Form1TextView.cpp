/*
 * A read-only QTextEdit that shows a lesson and translates between three kinds of position:
 * QString units of the given text, document positions where CR LF counts as one separator, and GBK
 * byte offsets from GbkText. setLessonText builds the unit/document maps, centres and formats the
 * text, then shrinks the type until the widest row fits and centres the block vertically; resizes
 * and font changes redo those last two steps. charFromPos turns a packed pixel point into a packed
 * line and byte, and selectBytes and select go the other way to highlight text.
 */
#include "Form1TextView.h"

#include "ChildFont.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

namespace vorda {

QFont lessonFont() { return ui::childFont(30, true); }

LessonTextBox::LessonTextBox(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(16);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextInteractionFlags(Qt::NoTextInteraction);
    viewport()->setMouseTracking(true);
    setMouseTracking(true);
    // The highlight shows the pick and the spoken character whether or not the box has the focus.
    QPalette palette = this->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    setPalette(palette);
    // Starting from an empty text gives both maps one entry, so the clamped lookups never index an
    // empty vector.
    setLessonText(QString());
}

void LessonTextBox::setLessonText(const QString& text) {
    gbk_ = GbkText(text);
    // The document holds one block separator where the text has CR LF, a lone CR or a lone LF.
    const int units = static_cast<int>(text.size());
    // For example, "ab\r\nc" (5 units) gives docOfUnit_ = [0,1,2,2,3,4] and unitOfDoc_ =
    // [0,1,2,4,5]. Each map has one extra end entry for the position after the text.
    docOfUnit_.assign(static_cast<size_t>(units) + 1, 0);
    unitOfDoc_.clear();
    int doc = 0;
    for (int unit = 0; unit < units;) {
        const bool crlf = text.at(unit) == QLatin1Char('\r') && unit + 1 < units && text.at(unit + 1) == QLatin1Char('\n');
        const int width = crlf ? 2 : 1;
        for (int k = 0; k < width; ++k) docOfUnit_[static_cast<size_t>(unit + k)] = doc;
        unitOfDoc_.push_back(unit);
        ++doc;
        unit += width;
    }
    docOfUnit_[static_cast<size_t>(units)] = doc;
    unitOfDoc_.push_back(units);

    selStart_ = 0;
    selLength_ = 0;
    setPlainText(text);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    // With NoWrap, each row of the text is exactly one visual line, which charFromPos relies on
    // when it counts lines.
    option.setWrapMode(QTextOption::NoWrap);
    document()->setDefaultTextOption(option);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    // The empty lines between rows are kept low, so that a whole lesson fits the box in large type.
    QTextBlockFormat low;
    // Empty blocks get 25% of their normal line height.
    low.setLineHeight(25, QTextBlockFormat::ProportionalHeight);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty()) continue;
        QTextCursor line(block);
        line.mergeBlockFormat(low);
    }
    // Fitting comes first, because centring measures the document's height at the final type size.
    fitRowsToWidth();
    centreVertically();
}

void LessonTextBox::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    fitRowsToWidth();
    centreVertically();
}

void LessonTextBox::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    fitRowsToWidth();
    centreVertically();
}

qreal LessonTextBox::lineRoom() const {
    // The scroll bar's width is always subtracted, even when it is hidden, so a bar appearing
    // cannot push the widest row out of the room.
    return width() - 2 * frameWidth() - 2 * document()->documentMargin() - verticalScrollBar()->sizeHint().width();
}

qreal LessonTextBox::rowWidth(const QFont& font, QString row) {
    while (row.endsWith(QLatin1Char(' '))) row.chop(1);
    return QFontMetricsF(font).horizontalAdvance(row);
}

void LessonTextBox::fitRowsToWidth() {
    // Always starts from the widget's own font, so the type grows back when the box widens. It
    // shrinks in 1-point steps while above 6 points and wider than the room; for example, a
    // 30-point row 900 px wide in 700 px of room steps down until it fits.
    constexpr qreal smallest = 6;
    const qreal room = lineRoom();
    QFont type = font();
    const auto widest = [this](const QFont& font) {
        qreal widest = 0;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            widest = std::max(widest, rowWidth(font, block.text()));
        return widest;
    };
    while (type.pointSizeF() > smallest && widest(type) > room) type.setPointSizeF(type.pointSizeF() - 1);
    // The document is set only on a real change, avoiding a relayout on every resize.
    if (document()->defaultFont() != type) document()->setDefaultFont(type);
}

// The root frame's top margin is first zeroed so the height measured is the text's own. The margin
// is then set so that it plus documentMargin makes half the spare room: a 600 px viewport with a
// 400 px document gives 200 spare, a margin of 84, and text starting at 100. A taller document
// gets 0.
void LessonTextBox::centreVertically() {
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const double margin = document()->documentMargin();
    format.setTopMargin(0);
    root->setFrameFormat(format);
    document()->setTextWidth(viewport()->width());
    const double room = viewport()->height() - document()->size().height();
    format.setTopMargin(std::max(0.0, room / 2 - margin));
    root->setFrameFormat(format);
}

// Out-of-range positions clamp to the first or last entry, the last being the end of the text.
int LessonTextBox::docOfUnit(int unit) const {
    return docOfUnit_[static_cast<size_t>(std::clamp(unit, 0, static_cast<int>(docOfUnit_.size()) - 1))];
}

int LessonTextBox::unitOfDoc(int doc) const {
    return unitOfDoc_[static_cast<size_t>(std::clamp(doc, 0, static_cast<int>(unitOfDoc_.size()) - 1))];
}

std::int32_t LessonTextBox::charFromPos(std::int32_t packedPoint) const {
    const auto bits = static_cast<std::uint32_t>(packedPoint);
    const QPointF point(static_cast<double>(static_cast<std::int16_t>(bits & 0xFFFFu)) + horizontalScrollBar()->value(),
                        static_cast<double>(static_cast<std::int16_t>(bits >> 16)) + verticalScrollBar()->value());
    // The line under the point is the last visual line that starts at or above it (the empty lines between
    // rows are lower than their font, so line boxes overlap and cannot be searched by their height).
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    QTextBlock found = document()->begin();
    int foundIndex = 0;
    int line = 0;
    int count = 0;
    bool first = true;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* text = block.layout();
        if (!text) continue;
        // count numbers visual lines across all blocks, empty rows included.
        for (int index = 0; index < text->lineCount(); ++index, ++count) {
            const double top = text->position().y() + text->lineAt(index).y();
            if (first || top <= point.y()) {
                found = block;
                foundIndex = index;
                line = count;
                first = false;
            }
        }
    }
    int docPos = 0;
    if (!first) {
        const QTextLine visual = found.layout()->lineAt(foundIndex);
        const QRectF box = layout->blockBoundingRect(found);
        docPos = found.position() + visual.xToCursor(point.x() - box.left(), QTextLine::CursorOnCharacter);
    }
    const int byte = gbk_.byteOfUnit(unitOfDoc(docPos));
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(line & 0xFFFF) << 16) |
                                     static_cast<std::uint32_t>(byte & 0xFFFF));
}

// Byte offsets become text units through GbkText before select maps them to the document.
void LessonTextBox::selectBytes(int first, int last) {
    const int start = gbk_.unitOfByte(first);
    select(start, gbk_.unitOfByte(last) - start);
}

// The selection is remembered in text units, and docOfUnit turns its ends into document positions,
// so a CR LF inside it counts as one.
void LessonTextBox::select(int start, int length) {
    selStart_ = start;
    selLength_ = length;
    QTextCursor cursor(document());
    cursor.setPosition(docOfUnit(start));
    cursor.setPosition(docOfUnit(start + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void LessonTextBox::takeFocus() { setFocus(Qt::OtherFocusReason); }

}  // namespace vorda
