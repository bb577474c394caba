// Feeds arbitrary bytes to the jigsaw game reader, and plays what it accepts: it must refuse or read them, never
// crash, and a game it reads has a board and, in every level, pieces and outlines to draw.
#include "JigsawGame.h"
#include "JigsawPuzzle.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pinyin::JigsawGame game;
    QString error;
    if (!pinyin::readJigsawGame(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), game, error))
        return 0;
    if (game.board.isEmpty() || !std::isfinite(game.board.width()) || game.levels.empty()) __builtin_trap();
    for (int level = 0; level < static_cast<int>(game.levels.size()); ++level) {
        const auto& pieces = game.levels[level].pieces;
        if (pieces.empty()) __builtin_trap();
        pinyin::JigsawPuzzle puzzle(game, level);
        for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
            if (pieces[i].outlines.isEmpty()) __builtin_trap();
            for (const auto& outline : pieces[i].outlines)
                if (outline.size() < 3) __builtin_trap();
            const int found = puzzle.pieceAt(pieces[i].outlines[0][0] + pieces[i].start);
            if (found >= static_cast<int>(pieces.size())) __builtin_trap();
            if (!std::isfinite(pinyin::nameSpot(pieces[i]).x())) __builtin_trap();
            puzzle.pickUp(i);
            puzzle.moveBy(i, -puzzle.offset(i));
            if (!puzzle.drop(i)) __builtin_trap();
        }
        if (!puzzle.completed()) __builtin_trap();
    }
    return 0;
}
