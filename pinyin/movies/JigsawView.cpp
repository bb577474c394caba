#include "JigsawView.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace pinyin {

namespace {

QPainterPath pathOf(const JigsawPiece& piece) {
    QPainterPath path;
    for (const QList<QPointF>& outline : piece.outlines) path.addPolygon(QPolygonF(outline));
    path.closeSubpath();
    return path;
}

}  // namespace

JigsawView::JigsawView(std::unique_ptr<WaveSound> sound, QWidget* parent) : QWidget(parent), sound_(std::move(sound)) {
    setObjectName(QStringLiteral("jigsaw"));
    setAccessibleName(QStringLiteral("拼图游戏"));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::black, QColor(120, 190, 240)));
    setMouseTracking(true);
}

bool JigsawView::play(const QString& path) {
    unload();
    QFile file(path);
    JigsawGame game;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !readJigsawGame(file.readAll(), game, error)) return false;
    puzzle_.emplace(game);
    describeProgress();
    update();
    return true;
}

void JigsawView::unload() {
    sound_->stop();
    puzzle_.reset();
    dragging_ = -1;
    unsetCursor();
    describeProgress();
    update();
}

void JigsawView::describeProgress() {
    if (!puzzle_) {
        setAccessibleDescription(QString());
        return;
    }
    const int count = static_cast<int>(puzzle_->game().pieces.size());
    int placed = 0;
    for (int i = 0; i < count; ++i) placed += puzzle_->placed(i);
    setAccessibleDescription(QStringLiteral("已拼好 %1/%2 块").arg(placed).arg(count));
}

double JigsawView::scale() const {
    const QSizeF board = puzzle_->game().board;
    return std::min(width() / board.width(), height() / board.height());
}

QPointF JigsawView::toView(QPointF board) const {
    const QSizeF size = puzzle_->game().board * scale();
    return QPointF((width() - size.width()) / 2, (height() - size.height()) / 2) + board * scale();
}

QPointF JigsawView::toBoard(QPointF view) const {
    const QSizeF size = puzzle_->game().board * scale();
    return (view - QPointF((width() - size.width()) / 2, (height() - size.height()) / 2)) / scale();
}

void JigsawView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!puzzle_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(toView(QPointF()));
    painter.scale(scale(), scale());
    const JigsawGame& game = puzzle_->game();

    // The places, as grey shapes with dashed edges.
    for (const JigsawPiece& piece : game.pieces) {
        painter.setPen(QPen(QColor(110, 110, 120), 2, Qt::DashLine));
        painter.setBrush(QColor(225, 228, 232));
        painter.drawPath(pathOf(piece));
    }
    for (const int index : puzzle_->pile()) {
        const JigsawPiece& piece = game.pieces[index];
        const QPainterPath path = pathOf(piece).translated(puzzle_->offset(index));
        if (!puzzle_->placed(index)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 60));
            painter.drawPath(path.translated(6, 6));
        }
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(QColor(piece.colour));
        painter.drawPath(path);
    }
    if (puzzle_->completed()) {
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(static_cast<int>(game.board.height() / 9));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(230, 50, 40));
        painter.drawText(QRectF(QPointF(), game.board), Qt::AlignHCenter | Qt::AlignBottom, game.praise);
    }
}

void JigsawView::mousePressEvent(QMouseEvent* event) {
    if (!puzzle_ || event->button() != Qt::LeftButton) return;
    lastBoardPoint_ = toBoard(event->position());
    dragging_ = puzzle_->pieceAt(lastBoardPoint_);
    if (dragging_ < 0) return;
    puzzle_->pickUp(dragging_);
    setCursor(Qt::ClosedHandCursor);
    update();
}

void JigsawView::mouseMoveEvent(QMouseEvent* event) {
    if (!puzzle_) return;
    // A piece held beyond the board's edge stops there, so it is never lost out of sight.
    const QSizeF board = puzzle_->game().board;
    const QPointF pointer = toBoard(event->position());
    const QPointF point(std::clamp(pointer.x(), 0.0, board.width()), std::clamp(pointer.y(), 0.0, board.height()));
    if (dragging_ < 0) {
        setCursor(puzzle_->pieceAt(point) >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    puzzle_->moveBy(dragging_, point - lastBoardPoint_);
    lastBoardPoint_ = point;
    update();
}

void JigsawView::mouseReleaseEvent(QMouseEvent* event) {
    if (!puzzle_ || dragging_ < 0 || event->button() != Qt::LeftButton) return;
    const bool snapped = puzzle_->drop(std::exchange(dragging_, -1));
    setCursor(Qt::ArrowCursor);
    describeProgress();
    update();
    if (snapped && puzzle_->completed()) {
        sound_->play(puzzle_->game().praiseSound);
        emit completed();
    }
}

}  // namespace pinyin
