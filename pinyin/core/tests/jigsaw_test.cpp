#include "JigsawGame.h"
#include "JigsawPuzzle.h"

#include <gtest/gtest.h>

using pinyin::JigsawGame;
using pinyin::JigsawPuzzle;

namespace {

// Two square pieces side by side, the left one starting 300 units to the right of its place, the right one 300
// units below its place.
const QByteArray kTwoSquares = "PIMBRA-JIGSAW 1\n"
                               "board\t1000\t600\n"
                               "praise\t真棒！\n"
                               "sound\tUklGRg==\n"
                               "piece\t左\t#ff0000\t300,0\t0,0 100,0 100,100 0,100\n"
                               "piece\t右\t#0000ff\t0,300\t100,0 200,0 200,100 100,100\t500,500 520,500 520,520\n";

JigsawGame twoSquares() {
    JigsawGame game;
    QString error;
    EXPECT_TRUE(pinyin::readJigsawGame(kTwoSquares, game, error)) << error.toStdString();
    return game;
}

}  // namespace

TEST(JigsawGame, ReadsBoardPraiseSoundAndPieces) {
    const JigsawGame game = twoSquares();
    EXPECT_EQ(game.board, QSizeF(1000, 600));
    EXPECT_EQ(game.praise, QStringLiteral("真棒！"));
    EXPECT_EQ(game.praiseSound, QByteArray("RIFF"));
    ASSERT_EQ(game.pieces.size(), 2u);
    EXPECT_EQ(game.pieces[1].name, QStringLiteral("右"));
    EXPECT_EQ(game.pieces[1].colour, QStringLiteral("#0000ff"));
    EXPECT_EQ(game.pieces[1].start, QPointF(0, 300));
    ASSERT_EQ(game.pieces[1].outlines.size(), 2);
    EXPECT_EQ(game.pieces[1].outlines[1].size(), 3);
}

TEST(JigsawGame, RefusesWhatIsNoGameWithTheLineAtFault) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"\x1a\x45\xdf\xa3", "1: not a jigsaw game"},
        {"PIMBRA-JIGSAW 2\n", "1: not a jigsaw game"},
        {"PIMBRA-JIGSAW 1\nboard\t0\t600\n", "2: malformed board line"},
        {"PIMBRA-JIGSAW 1\nboard\tnan\t600\n", "2: malformed board line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\npiece\ta\t#ff0000\t0,0\t0,0 inf,0 1,1\n", "3: malformed piece line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\npiece\ta\tred\t0,0\t0,0 1,0 1,1\n", "3: malformed piece line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\npiece\ta\t#ff0000\t0,0\t0,0 1,0\n", "3: malformed piece line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\npiece\ta\t#ff0000\t0;0\t0,0 1,0 1,1\n", "3: malformed piece line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\ncolour\tred\n", "3: malformed colour line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\n", "the game has no board or no pieces"},
    };
    for (const auto& c : cases) {
        JigsawGame game;
        QString error;
        EXPECT_FALSE(pinyin::readJigsawGame(c.text, game, error)) << c.text;
        EXPECT_EQ(error, QString::fromUtf8(c.message)) << c.text;
    }
}

TEST(JigsawPuzzle, APieceIsFoundWhereItLiesNowNotAtItsPlace) {
    JigsawPuzzle puzzle(twoSquares());
    EXPECT_EQ(puzzle.pieceAt(QPointF(350, 50)), 0);
    EXPECT_EQ(puzzle.pieceAt(QPointF(50, 50)), -1);
    EXPECT_EQ(puzzle.pieceAt(QPointF(150, 350)), 1);
    EXPECT_EQ(puzzle.pieceAt(QPointF(515, 805)), 1);  // its second outline
}

TEST(JigsawPuzzle, ADropNearItsPlaceSnapsInAndAFarOneDoesNot) {
    JigsawPuzzle puzzle(twoSquares());
    puzzle.moveBy(0, QPointF(-200, 0));
    EXPECT_FALSE(puzzle.drop(0));
    EXPECT_EQ(puzzle.offset(0), QPointF(100, 0));
    EXPECT_FALSE(puzzle.placed(0));
    puzzle.moveBy(0, QPointF(-70, 20));
    EXPECT_TRUE(puzzle.drop(0));
    EXPECT_TRUE(puzzle.placed(0));
    EXPECT_EQ(puzzle.offset(0), QPointF(0, 0));
    // In place it no longer moves and is no longer picked.
    puzzle.moveBy(0, QPointF(10, 10));
    EXPECT_EQ(puzzle.offset(0), QPointF(0, 0));
    EXPECT_EQ(puzzle.pieceAt(QPointF(50, 50)), -1);
    EXPECT_FALSE(puzzle.completed());
}

TEST(JigsawPuzzle, IsCompletedWhenEveryPieceIsInPlace) {
    JigsawPuzzle puzzle(twoSquares());
    puzzle.moveBy(0, QPointF(-300, 0));
    puzzle.moveBy(1, QPointF(0, -300));
    EXPECT_TRUE(puzzle.drop(1));
    EXPECT_FALSE(puzzle.completed());
    EXPECT_TRUE(puzzle.drop(0));
    EXPECT_TRUE(puzzle.completed());
}

TEST(JigsawPuzzle, APickedUpPieceLiesOnTop) {
    JigsawPuzzle puzzle(twoSquares());
    puzzle.moveBy(1, QPointF(200, -300));  // now right over piece 0
    EXPECT_EQ(puzzle.pieceAt(QPointF(350, 50)), 1);
    puzzle.pickUp(0);
    EXPECT_EQ(puzzle.pieceAt(QPointF(350, 50)), 0);
    EXPECT_EQ(puzzle.pile(), (std::vector<int>{1, 0}));
}
