/*
 * Shows a lesson in vorda's own text box, at the size that box has on a 1024×768 screen, and
 * reports the rows that are too wide for it. The constructor fixes the box's size, type and
 * colours once. Each showLesson call then refills the box, measures every odd line, tints the ones
 * that overflow and records their row numbers in tooWide_. It also rewrites the warning label,
 * replacing whatever the previous call left.
 */
#include "TextPreview.h"

#include "EditorMessages.h"
#include "Form1.h"
#include "Form1TextView.h"
#include "Module1.h"
#include "Twips.h"

#include <QLabel>
#include <QTextBlock>
#include <QVBoxLayout>

namespace editor {

namespace {

const QSize smallScreen{1024, 768};

}  // namespace

QString lessonBoxText(const QString& name, const QStringList& rows) {
    const QString crlf = QStringLiteral("\r\n");
    return crlf + vorda::layouttext(name) + crlf + crlf + vorda::layouttext(rows.join(QString()));
}

// The screen size is converted to twips, vorda's layout sizes the box in twips, and the result
// goes back to pixels with the same ratio, so the preview matches vorda on a screen with this
// twips-per-pixel.
QSize TextPreview::boxSize(QSize screen, double twipsPerPixel) {
    const ui::Twips twips(twipsPerPixel);
    const QSizeF box = vorda::textBoxSize(QSizeF(twips.toTwips(screen.width()), twips.toTwips(screen.height())));
    return {twips.toPixels(box.width()), twips.toPixels(box.height())};
}

TextPreview::TextPreview(double twipsPerPixel, QWidget* parent) : QWidget(parent) {
    box_ = new vorda::LessonTextBox(this);
    box_->setObjectName(QStringLiteral("preview"));
    box_->setAccessibleName(QStringLiteral("识字练习里的样子"));
    box_->setFixedSize(boxSize(smallScreen, twipsPerPixel));
    box_->setFont(vorda::lessonFont());
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    palette.setColor(QPalette::Base, QColor(0xff, 0xfd, 0xf5));
    box_->setPalette(palette);
    box_->setFrameShape(QFrame::Box);
    warnings_ = new QLabel(this);
    warnings_->setObjectName(QStringLiteral("fitWarnings"));
    warnings_->setAccessibleName(QStringLiteral("排版提醒"));
    warnings_->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(box_);
    column->addWidget(warnings_);
    column->addStretch();
}

void TextPreview::showLesson(const QString& name, const QStringList& rows) {
    box_->setLessonText(lessonBoxText(name, rows));
    tooWide_.clear();
    QList<QTextEdit::ExtraSelection> tints;
    // Row r of the lesson stands on line 2r + 1 of the box; its width is measured in the type vorda starts from.
    int line = 0;
    for (QTextBlock block = box_->document()->begin(); block.isValid(); block = block.next(), ++line) {
        if (line % 2 == 0 || block.text().trimmed().isEmpty()) continue;
        if (vorda::LessonTextBox::rowWidth(vorda::lessonFont(), block.text()) <= box_->lineRoom()) continue;
        tooWide_.append((line - 1) / 2);
        QTextEdit::ExtraSelection tint;
        tint.cursor = QTextCursor(block);
        tint.format.setBackground(QColor(0xff, 0xd6, 0xd6));
        tint.format.setProperty(QTextFormat::FullWidthSelection, true);
        tints.append(tint);
    }
    // Setting the whole list replaces the tints of the previous lesson, so rows that now fit lose
    // theirs.
    box_->setExtraSelections(tints);
    QStringList lines;
    for (int row : tooWide_) lines << say::rowTooWide(row);
    warnings_->setText(lines.isEmpty() ? say::allRowsFit() : lines.join(QLatin1Char('\n')));
    warnings_->setAccessibleDescription(warnings_->text());
    QPalette palette = warnings_->palette();
    // Green when every row fits, red as soon as one warning is listed.
    palette.setColor(QPalette::WindowText, lines.isEmpty() ? QColor(0x1e, 0x8c, 0x45) : QColor(0xc0, 0x39, 0x2b));
    warnings_->setPalette(palette);
}

}  // namespace editor
