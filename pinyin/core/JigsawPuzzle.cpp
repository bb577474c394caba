#include "JigsawPuzzle.h"

#include <algorithm>
#include <cmath>

namespace pinyin {

JigsawPuzzle::JigsawPuzzle(const JigsawGame& game) : game_(game) {
    for (int i = 0; i < static_cast<int>(game_.pieces.size()); ++i) {
        offsets_.push_back(game_.pieces[i].start);
        placed_.push_back(false);
        pile_.push_back(i);
    }
}

int JigsawPuzzle::pieceAt(QPointF point) const {
    for (auto it = pile_.rbegin(); it != pile_.rend(); ++it) {
        if (placed_[*it]) continue;
        const QPointF atPlace = point - offsets_[*it];
        for (const QList<QPointF>& outline : game_.pieces[*it].outlines)
            if (outlineContains(outline, atPlace)) return *it;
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
    if (std::hypot(offsets_[piece].x(), offsets_[piece].y()) > kSnapDistance) return false;
    offsets_[piece] = QPointF();
    placed_[piece] = true;
    // A piece in place lies under the loose ones.
    pile_.erase(std::find(pile_.begin(), pile_.end(), piece));
    pile_.insert(pile_.begin(), piece);
    return true;
}

bool JigsawPuzzle::completed() const { return std::all_of(placed_.begin(), placed_.end(), [](bool p) { return p; }); }

}  // namespace pinyin
