#pragma once

#include "JigsawGame.h"

#include <vector>

namespace pinyin {

// The state of one level of a jigsaw being played: where each piece lies, which are in place and which lies on
// top. A piece dropped near enough to its place snaps into it and stays there.
class JigsawPuzzle {
public:
    // How near, in board units, a dropped piece must be to its place to snap into it: generous, for small hands.
    static constexpr double kSnapDistance = 50.0;
    // A piece narrower and lower than this, in board units, is too small for a small hand to take hold of: it
    // gets a round handle of kHandleRadius around its middle while it is loose.
    static constexpr double kSmallPiece = 40.0;
    static constexpr double kHandleRadius = 30.0;

    JigsawPuzzle(const JigsawGame& game, int level);

    // The topmost piece not yet in place under the board point (on the piece or its handle), or -1.
    int pieceAt(QPointF point) const;
    // Brings the piece to the top of the pile.
    void pickUp(int piece);
    void moveBy(int piece, QPointF delta);
    // Lets go of the piece; returns true when it snapped into its place.
    bool drop(int piece);

    // How far the piece lies from its place; (0, 0) once in place.
    QPointF offset(int piece) const { return offsets_[piece]; }
    bool placed(int piece) const { return placed_[piece]; }
    int placedCount() const;
    bool completed() const;
    // The pieces from the bottom of the pile to the top.
    const std::vector<int>& pile() const { return pile_; }
    const JigsawGame& game() const { return game_; }
    const JigsawLevel& level() const { return game_.levels[level_]; }
    int levelIndex() const { return level_; }

    static bool hasHandle(const JigsawPiece& piece);

private:
    JigsawGame game_;
    int level_;
    std::vector<QPointF> offsets_;
    std::vector<bool> placed_;
    std::vector<int> pile_;
};

}  // namespace pinyin
