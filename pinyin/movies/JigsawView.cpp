/*
 * Runs a jigsaw game inside a widget: play reads the file into a JigsawGame and makes one button
 * per level when there are several, and startLevel builds a JigsawPuzzle for the chosen level. All
 * drawing happens in board units: paintEvent maps the painter through toView and scale, and mouse
 * positions come back through toBoard. A press picks up the piece under the pointer, a move shifts
 * it by the pointer's change, and a release drops it, then plays its voice or, on the last piece,
 * the praise, and shows the level buttons again. describeProgress keeps the accessible description
 * in step after each load, level start and drop.
 */
#include "JigsawView.h"

#include "JoinedWaves.h"
#include "WholeMovie.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace pinyin {

namespace {

// Every outline becomes a subpath of one path, so a shape of several parts is filled and
// translated as a whole.
QPainterPath pathOf(const QList<QList<QPointF>>& outlines) {
    QPainterPath path;
    for (const QList<QPointF>& outline : outlines) path.addPolygon(QPolygonF(outline));
    path.closeSubpath();
    return path;
}

QFont boardFont(double pixels) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    // Sizes below one pixel are raised to one, and any fraction is dropped.
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    font.setBold(true);
    return font;
}

// A text with a white rim, readable on any colour, its middle on the point.
void drawRimmedText(QPainter& painter, QPointF middle, const QString& text, double size, QColor ink) {
    const QFont font = boardFont(size);
    const QFontMetricsF metrics(font);
    QPainterPath path;
    // Starts half the advance to the left, with the baseline set so the glyphs' middle lands on
    // the point: an advance of 80, ascent 20 and descent 6 at (100, 50) start the text at x 60 on
    // baseline y 57.
    path.addText(middle.x() - metrics.horizontalAdvance(text) / 2, middle.y() + (metrics.ascent() - metrics.descent()) / 2,
                 font, text);
    // The rim is a round-joined stroke a fifth of the size wide, drawn first; the fill over it
    // hides its inner half and leaves a white border round the letters.
    painter.setPen(QPen(QColor(255, 255, 255, 220), size / 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(path);
}

// How large a placed piece's name is written: by the piece's size, within what a child can read.
double nameSize(const JigsawPiece& piece) {
    const QRectF bounds = boundsOf(piece);
    // The square root of the bounds' area over 4.5, kept within 20 and 36: a 90×90 piece gives 20,
    // 135×135 gives 30, and 300×300 is held at 36.
    return std::clamp(std::sqrt(bounds.width() * bounds.height()) / 4.5, 20.0, 36.0);
}

}  // namespace

// Takes ownership of the sound. Mouse tracking sends move events with no button held, so the
// cursor can turn to an open hand over a piece.
JigsawView::JigsawView(std::unique_ptr<WaveSound> sound, QWidget* parent) : QWidget(parent), sound_(std::move(sound)) {
    setObjectName(QStringLiteral("jigsaw"));
    setAccessibleName(QStringLiteral("拼图游戏"));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::black, QColor(120, 190, 240)));
    setMouseTracking(true);
}

bool JigsawView::play(const QString& path) {
    // Unloading first means a failed read leaves the view empty, with nothing of the previous game
    // left.
    unload();
    const std::optional<QByteArray> bytes = readWholeMovie(path);
    JigsawGame game;
    QString error;
    if (!bytes || !readJigsawGame(*bytes, game, error)) return false;
    game_ = std::move(game);
    // The size check inside the condition skips the loop for a single-level game, so levelButtons_
    // stays empty and that level starts at once.
    for (int i = 0; i < static_cast<int>(game_->levels.size()) && game_->levels.size() > 1; ++i) {
        const JigsawLevel& level = game_->levels[i];
        auto* button = new QPushButton(level.caption.isEmpty() ? level.name : level.name + u'\n' + level.caption, this);
        button->setAccessibleName(level.name);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        // The index is captured by value, so each button starts its own level.
        connect(button, &QPushButton::clicked, this, [this, i] { startLevel(i); });
        levelButtons_.push_back(button);
    }
    if (levelButtons_.empty()) {
        startLevel(0);
    } else {
        showLevelButtons(true);
        describeProgress();
        update();
    }
    return true;
}

void JigsawView::startLevel(int level) {
    // Requests with no game or an index out of range are ignored. The new puzzle replaces any
    // earlier one with its progress, and the old drag index no longer means anything.
    if (!game_ || level < 0 || level >= static_cast<int>(game_->levels.size())) return;
    sound_->stop();
    puzzle_.emplace(*game_, level);
    dragging_ = -1;
    showLevelButtons(false);
    describeProgress();
    update();
}

void JigsawView::unload() {
    sound_->stop();
    puzzle_.reset();
    game_.reset();
    for (QPushButton* button : levelButtons_) button->deleteLater();
    levelButtons_.clear();
    dragging_ = -1;
    unsetCursor();
    describeProgress();
    update();
}

void JigsawView::showLevelButtons(bool show) {
    // Placed before being shown, since where they go depends on whether a puzzle exists.
    placeLevelButtons();
    for (QPushButton* button : levelButtons_) button->setVisible(show);
}

// Before a level is chosen the buttons stand large in the middle of the board; once a level is done they wait,
// smaller, in its top left corner, clear of the finished map and its praise.
void JigsawView::placeLevelButtons() {
    if (!game_ || levelButtons_.empty()) return;
    const double unit = scale();
    const bool choosing = !puzzle_;
    // Sizes are in board units times the scale, so the buttons grow with the view. With two
    // buttons while choosing at scale 1, the row is 2·420 + 80 = 920 wide and starts at the
    // board's middle minus (460, 110).
    const QSizeF size = choosing ? QSizeF(420, 220) * unit : QSizeF(250, 120) * unit;
    const double gap = (choosing ? 80 : 30) * unit;
    const double rowWidth = levelButtons_.size() * size.width() + (levelButtons_.size() - 1) * gap;
    const QPointF first = choosing ? toView(QPointF(game_->board.width() / 2, game_->board.height() / 2)) -
                                         QPointF(rowWidth / 2, size.height() / 2)
                                   : toView(QPointF(30, 30));
    for (std::size_t i = 0; i < levelButtons_.size(); ++i) {
        QPushButton* button = levelButtons_[i];
        button->setGeometry(QRectF(first + QPointF(i * (size.width() + gap), 0), size).toRect());
        // At a height of 220 this gives a radius of 44, a border of 7 and a font of 52 pixels. The
        // first button is green and the others orange, each with a lighter hover colour.
        const int radius = static_cast<int>(size.height() / 5);
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: %2px solid white;"
                                             " border-radius: %3px; font-family: 'Noto Sans CJK SC'; font-weight: bold;"
                                             " font-size: %4px; }"
                                             "QPushButton:hover { background: %5; }")
                                  .arg(i == 0 ? QStringLiteral("#3fae5a") : QStringLiteral("#e8743b"))
                                  .arg(std::max(2, radius / 6))
                                  .arg(radius)
                                  .arg(std::max(8, static_cast<int>(size.height() / 4.2)))
                                  .arg(i == 0 ? QStringLiteral("#52c46e") : QStringLiteral("#f78c55")));
    }
}

void JigsawView::describeProgress() {
    if (!game_) {
        setAccessibleDescription(QString());
        return;
    }
    if (!puzzle_) {
        QStringList names;
        for (const JigsawLevel& level : game_->levels) names << level.name;
        setAccessibleDescription(QStringLiteral("请选一关：") + names.join(QStringLiteral("、")));
        return;
    }
    setAccessibleDescription(QStringLiteral("已拼好 %1/%2 块")
                                 .arg(puzzle_->placedCount())
                                 .arg(puzzle_->level().pieces.size()));
}

// The smaller of the two ratios, so the whole board fits: a 1600×900 board in an 800×600 view
// gives min(0.5, 0.667) = 0.5. A game must be loaded.
double JigsawView::scale() const {
    const QSizeF board = game_->board;
    return std::min(width() / board.width(), height() / board.height());
}

QPointF JigsawView::toView(QPointF board) const {
    const QSizeF size = game_->board * scale();
    // The spare space is split evenly on both sides: in that example the board is drawn 800×450,
    // starting at (0, 75).
    return QPointF((width() - size.width()) / 2, (height() - size.height()) / 2) + board * scale();
}

QPointF JigsawView::toBoard(QPointF view) const {
    const QSizeF size = game_->board * scale();
    // The exact inverse of toView.
    return (view - QPointF((width() - size.width()) / 2, (height() - size.height()) / 2)) / scale();
}

void JigsawView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The buttons' geometry is in view pixels, so it is worked out again at each resize.
    placeLevelButtons();
}

// Layers are painted bottom up: the prints, then every piece's place in grey, then the pieces in
// pile order, each covering those before it, and the names of placed pieces last, above every
// piece.
void JigsawView::paintLevel(QPainter& painter, const JigsawLevel& level, bool withPieces) {
    for (const JigsawPrint& print : level.prints) {
        switch (print.kind) {
        case JigsawPrint::Kind::Land:
            painter.setPen(QPen(QColor(print.colour).darker(130), 1));
            painter.setBrush(QColor(print.colour));
            painter.drawPath(pathOf(print.shapes));
            break;
        case JigsawPrint::Kind::Line:
            painter.setPen(QPen(QColor(print.colour), print.size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            // A line print draws only its first shape; value(0) gives an empty polyline when it
            // has none.
            painter.drawPolyline(QPolygonF(print.shapes.value(0)));
            break;
        case JigsawPrint::Kind::Text:
            drawRimmedText(painter, print.at, print.text, print.size, QColor(print.colour));
            break;
        }
    }
    // The places, as grey shapes with dashed edges.
    painter.setPen(QPen(QColor(110, 110, 120), 2, Qt::DashLine));
    painter.setBrush(QColor(225, 228, 232));
    for (const JigsawPiece& piece : level.pieces) painter.drawPath(pathOf(piece.outlines));
    if (!withPieces) return;

    for (const int index : puzzle_->pile()) {
        const JigsawPiece& piece = level.pieces[index];
        const QPointF offset = puzzle_->offset(index);
        const QPainterPath path = pathOf(piece.outlines).translated(offset);
        // A piece not yet placed gets a shadow six units down and right. When it has a handle, a
        // ring is drawn at its bounds' centre plus its offset, before the piece, which is painted
        // over it.
        if (!puzzle_->placed(index)) {
            if (JigsawPuzzle::hasHandle(piece)) {
                painter.setPen(QPen(QColor(piece.colour).darker(120), 3));
                painter.setBrush(QColor(255, 255, 255, 170));
                painter.drawEllipse(boundsOf(piece).center() + offset, JigsawPuzzle::kHandleRadius,
                                    JigsawPuzzle::kHandleRadius);
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 60));
            painter.drawPath(path.translated(6, 6));
        }
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(QColor(piece.colour));
        painter.drawPath(path);
    }
    for (int index = 0; index < static_cast<int>(level.pieces.size()); ++index)
        if (puzzle_->placed(index)) {
            const JigsawPiece& piece = level.pieces[index];
            drawRimmedText(painter, nameSpot(piece), piece.name, nameSize(piece), QColor(40, 40, 60));
        }
}

void JigsawView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // With no game loaded there is nothing to paint, and scale would need the board.
    if (!game_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(toView(QPointF()));
    painter.scale(scale(), scale());
    if (!puzzle_) {
        // Waiting for a level: the first level's empty board, faint, behind the buttons.
        painter.setOpacity(0.5);
        paintLevel(painter, game_->levels.front(), false);
        return;
    }
    paintLevel(painter, puzzle_->level(), true);
    if (puzzle_->completed()) {
        // The praise is written at a height of one eleventh of the board, centred at its bottom.
        painter.setFont(boardFont(game_->board.height() / 11));
        painter.setPen(QColor(230, 50, 40));
        painter.drawText(QRectF(QPointF(), game_->board), Qt::AlignHCenter | Qt::AlignBottom, game_->praise);
    }
}

void JigsawView::mousePressEvent(QMouseEvent* event) {
    if (!puzzle_ || event->button() != Qt::LeftButton) return;
    lastBoardPoint_ = toBoard(event->position());
    // pieceAt gives a negative index where no piece is hit; the press point is kept anyway.
    dragging_ = puzzle_->pieceAt(lastBoardPoint_);
    if (dragging_ < 0) return;
    puzzle_->pickUp(dragging_);
    setCursor(Qt::ClosedHandCursor);
    update();
}

void JigsawView::mouseMoveEvent(QMouseEvent* event) {
    if (!puzzle_) return;
    // A piece held beyond the board's edge stops there, so it is never lost out of sight.
    const QSizeF board = game_->board;
    const QPointF pointer = toBoard(event->position());
    const QPointF point(std::clamp(pointer.x(), 0.0, board.width()), std::clamp(pointer.y(), 0.0, board.height()));
    if (dragging_ < 0) {
        setCursor(puzzle_->pieceAt(point) >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    // Moving by the change since the last event keeps the piece's offset from the pointer. Because
    // the point is clamped, a pointer beyond the edge adds no further movement.
    puzzle_->moveBy(dragging_, point - lastBoardPoint_);
    lastBoardPoint_ = point;
    update();
}

void JigsawView::mouseReleaseEvent(QMouseEvent* event) {
    if (!puzzle_ || dragging_ < 0 || event->button() != Qt::LeftButton) return;
    // The drag is cleared before the drop, so no later event still counts this piece as held.
    const int piece = std::exchange(dragging_, -1);
    const bool snapped = puzzle_->drop(piece);
    setCursor(Qt::ArrowCursor);
    describeProgress();
    update();
    if (!snapped) return;
    // The voice may be empty. On completion it is joined ahead of the praise sound, so the last
    // piece says its name and then the praise follows.
    const QByteArray& name = puzzle_->level().pieces[piece].voice;
    if (puzzle_->completed()) {
        sound_->play(joinedWaves(name, game_->praiseSound));
        // This shows the buttons only in a game of several levels, since the list is empty
        // otherwise.
        showLevelButtons(true);
        emit completed();
    } else if (!name.isEmpty()) {
        sound_->play(name);
    }
}

}  // namespace pinyin
