/*
 * Keeps the state of one level's play in three vectors indexed by a piece's position in the level:
 * each piece's offset from its place, whether it is placed, and the pile order from bottom to top.
 * pieceAt walks the pile from the top down. moveBy shifts only loose pieces. drop either snaps a
 * piece to offset zero and sends it to the bottom of the pile, or leaves it where it is.
 */
#include "JigsawPuzzle.h"

#include <algorithm>
#include <cmath>

namespace pinyin {

// Each piece starts at its file offset, loose, and the pile follows file order, so the last piece
// in the file lies on top.
JigsawPuzzle::JigsawPuzzle(const JigsawGame& game, int level) : game_(game), level_(level) {
    for (int i = 0; i < static_cast<int>(this->level().pieces.size()); ++i) {
        offsets_.push_back(this->level().pieces[i].start);
        placed_.push_back(false);
        pile_.push_back(i);
    }
}

bool JigsawPuzzle::hasHandle(const JigsawPiece& piece) {
    const QRectF bounds = boundsOf(piece);
    return bounds.width() < kSmallPiece && bounds.height() < kSmallPiece;
}

int JigsawPuzzle::pieceAt(QPointF point) const {
    for (auto it = pile_.rbegin(); it != pile_.rend(); ++it) {
        // Placed pieces are never hit, so a click on them falls through to whatever lies under
        // them.
        if (placed_[*it]) continue;
        const JigsawPiece& piece = level().pieces[*it];
        // Outlines are given at the piece's place, so the point is moved back by the offset
        // instead of moving every outline forward.
        const QPointF atPlace = point - offsets_[*it];
        for (const QList<QPointF>& outline : piece.outlines)
            if (outlineContains(outline, atPlace)) return *it;
        // A small piece also counts as hit within kHandleRadius of its bounds' centre, even
        // outside its outlines.
        const QPointF fromMiddle = atPlace - boundsOf(piece).center();
        if (hasHandle(piece) && std::hypot(fromMiddle.x(), fromMiddle.y()) <= kHandleRadius) return *it;
    }
    return -1;
}

void JigsawPuzzle::pickUp(int piece) {
    pile_.erase(std::find(pile_.begin(), pile_.end(), piece));
    pile_.push_back(piece);
}

void JigsawPuzzle::moveBy(int piece, QPointF delta) {
    if (!placed_[piece]) offsets_[piece] += delta;
}

bool JigsawPuzzle::drop(int piece) {
    if (placed_[piece]) return false;
    // A piece snaps only within kSnapDistance of its place: an offset of (30, 40) is exactly 50
    // away and still snaps.
    if (std::hypot(offsets_[piece].x(), offsets_[piece].y()) > kSnapDistance) return false;
    offsets_[piece] = QPointF();
    placed_[piece] = true;
    // A piece in place lies under the loose ones.
    pile_.erase(std::find(pile_.begin(), pile_.end(), piece));
    pile_.insert(pile_.begin(), piece);
    return true;
}

// Counts the true flags, so it is the same whatever order the pieces were dropped in.
int JigsawPuzzle::placedCount() const { return static_cast<int>(std::count(placed_.begin(), placed_.end(), true)); }

bool JigsawPuzzle::completed() const { return placedCount() == static_cast<int>(placed_.size()); }

}  // namespace pinyin
