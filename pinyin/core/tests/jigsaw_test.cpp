/*
 * Tests the jigsaw reader and writer, the puzzle state and WAV joining against small games held in
 * memory. Two fixtures drive most tests. kTwoSquares is a one-level game with two 100-unit squares
 * moved off their places. kTwoLevels is a two-level game with prints, a spoken and tagged piece,
 * and one small piece. The puzzle tests move pieces by known deltas and check hits, snapping and
 * pile order by traced coordinates. The wave helper builds minimal PCM files so that joined sounds
 * can be compared byte for byte.
 */
#include "JigsawGame.h"
#include "JigsawPuzzle.h"
#include "JoinedWaves.h"

#include <QtEndian>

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

// Records a test failure with the reader's message if the fixture is refused, but returns the game
// either way.
JigsawGame twoSquares() {
    JigsawGame game;
    QString error;
    EXPECT_TRUE(pinyin::readJigsawGame(kTwoSquares, game, error)) << error.toStdString();
    return game;
}

}  // namespace

// The second piece has two outlines, a square and a three-point run at (500, 500). Without say or
// tag lines its tag is empty and its voice is empty.
TEST(JigsawGame, ReadsBoardPraiseSoundAndPieces) {
    const JigsawGame game = twoSquares();
    EXPECT_EQ(game.board, QSizeF(1000, 600));
    EXPECT_EQ(game.praise, QStringLiteral("真棒！"));
    EXPECT_EQ(game.praiseSound, QByteArray("RIFF"));
    ASSERT_EQ(game.levels.size(), 1u);
    const auto& pieces = game.levels[0].pieces;
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].name, QStringLiteral("右"));
    EXPECT_EQ(pieces[1].colour, QStringLiteral("#0000ff"));
    EXPECT_EQ(pieces[1].start, QPointF(0, 300));
    ASSERT_EQ(pieces[1].outlines.size(), 2);
    EXPECT_EQ(pieces[1].outlines[1].size(), 3);
    EXPECT_FALSE(pieces[1].tag);
    EXPECT_TRUE(pieces[1].voice.isEmpty());
}

TEST(JigsawGame, RefusesWhatIsNoGameWithTheLineAtFault) {
    // Each case pairs the input with the exact message expected. A numbered message names the
    // 1-based line at fault. The last three kinds are checked after the whole file is read and
    // carry no number: no pieces, a level left empty, and a 50-high text on a 10 by 10 board.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"\x1a\x45\xdf\xa3", "1: not a jigsaw game"},
        {"PIMBRA-JIGSAW 2\n", "1: not a jigsaw game"},
        {"PIMBRA-JIGSAW 1\nboard\t0\t600\n", "2: malformed board line"},
        {"PIMBRA-JIGSAW 1\nboard\tnan\t600\n", "2: malformed board line"},
        {"PIMBRA-JIGSAW 1\nboard\t1000\t1e300\n", "2: malformed board line"},
        {"PIMBRA-JIGSAW 1\nboard\t100001\t600\n", "2: malformed board line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\npiece\ta\t#ff0000\t0,0\t0,0 inf,0 1,1\n", "3: malformed piece line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\npiece\ta\tred\t0,0\t0,0 1,0 1,1\n", "3: malformed piece line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\npiece\ta\t#ff0000\t0,0\t0,0 1,0\n", "3: malformed piece line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\npiece\ta\t#ff0000\t0;0\t0,0 1,0 1,1\n", "3: malformed piece line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\ncolour\tred\n", "3: malformed colour line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\n", "the game has no board or a level without pieces"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\nlevel\ta\npiece\ta\t#ff0000\t0,0\t0,0 1,0 1,1\nlevel\tb\n",
         "the game has no board or a level without pieces"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\nlevel\t\n", "3: malformed level line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\nsay\ta\tUklGRg==\n", "3: malformed say line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\npiece\ta\t#ff0000\t0,0\t0,0 1,0 1,1\nsay\ta\t\n", "4: malformed say line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\npiece\ta\t#ff0000\t0,0\t0,0 1,0 1,1\ntag\ta\t1,nan\n", "4: malformed tag line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\nland\t#ff0000\t0,0 1,0\n", "3: malformed land line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\nline\t#ff0000\t-1\t0,0 1,0\n", "3: malformed line line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\nline\t#ff0000\t1\t0,0\n", "3: malformed line line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\ntext\t#ff0000\t5\t1,1\t\n", "3: malformed text line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\ntext\t#gg0000\t5\t1,1\t海\n", "3: malformed text line"},
        {"PIMBRA-JIGSAW 1\nboard\t10\t10\ntext\t#ff0000\t50\t1,1\t海\npiece\ta\t#ff0000\t0,0\t0,0 1,0 1,1\n",
         "a line or text is larger than the board"},
    };
    // Every case must fail and give exactly its message, so any change to a message's wording or
    // line counting has to be made here as well.
    for (const auto& c : cases) {
        JigsawGame game;
        QString error;
        EXPECT_FALSE(pinyin::readJigsawGame(c.text, game, error)) << c.text;
        EXPECT_EQ(error, QString::fromUtf8(c.message)) << c.text;
    }
}

// Piece 0 now covers (300..400, 0..100) and piece 1 covers (100..200, 300..400). Piece 0's place
// at (50, 50) is empty, since only current positions are hit.
TEST(JigsawPuzzle, APieceIsFoundWhereItLiesNowNotAtItsPlace) {
    JigsawPuzzle puzzle(twoSquares(), 0);
    EXPECT_EQ(puzzle.pieceAt(QPointF(350, 50)), 0);
    EXPECT_EQ(puzzle.pieceAt(QPointF(50, 50)), -1);
    EXPECT_EQ(puzzle.pieceAt(QPointF(150, 350)), 1);
    // The three-point outline moves from (500, 500) to (500, 800); (515, 805) lies 5 down and 15
    // across inside it.
    EXPECT_EQ(puzzle.pieceAt(QPointF(515, 805)), 1);  // its second outline
}

TEST(JigsawPuzzle, ADropNearItsPlaceSnapsInAndAFarOneDoesNot) {
    JigsawPuzzle puzzle(twoSquares(), 0);
    puzzle.moveBy(0, QPointF(-200, 0));
    // An offset of 300 less 200 leaves (100, 0), twice kSnapDistance, so the piece stays loose.
    EXPECT_FALSE(puzzle.drop(0));
    EXPECT_EQ(puzzle.offset(0), QPointF(100, 0));
    EXPECT_FALSE(puzzle.placed(0));
    puzzle.moveBy(0, QPointF(-70, 20));
    // (100, 0) + (-70, 20) gives (30, 20), about 36 units from the place, so it snaps and is reset
    // to (0, 0).
    EXPECT_TRUE(puzzle.drop(0));
    EXPECT_TRUE(puzzle.placed(0));
    EXPECT_EQ(puzzle.offset(0), QPointF(0, 0));
    // In place it no longer moves and is no longer picked.
    puzzle.moveBy(0, QPointF(10, 10));
    EXPECT_EQ(puzzle.offset(0), QPointF(0, 0));
    // Placed pieces are skipped, so its own square no longer answers.
    EXPECT_EQ(puzzle.pieceAt(QPointF(50, 50)), -1);
    EXPECT_FALSE(puzzle.completed());
}

TEST(JigsawPuzzle, IsCompletedWhenEveryPieceIsInPlace) {
    JigsawPuzzle puzzle(twoSquares(), 0);
    puzzle.moveBy(0, QPointF(-300, 0));
    puzzle.moveBy(1, QPointF(0, -300));
    // Dropping piece 1 first shows that the drop order does not matter; completion needs every
    // piece placed.
    EXPECT_TRUE(puzzle.drop(1));
    EXPECT_FALSE(puzzle.completed());
    EXPECT_TRUE(puzzle.drop(0));
    EXPECT_TRUE(puzzle.completed());
}

TEST(JigsawPuzzle, APickedUpPieceLiesOnTop) {
    JigsawPuzzle puzzle(twoSquares(), 0);
    // Offset (0, 300) + (200, -300) gives (200, 0), moving the square from (100..200) to
    // (300..400) across, exactly over piece 0. The pile starts {0, 1}, so piece 1 is on top.
    puzzle.moveBy(1, QPointF(200, -300));  // now right over piece 0
    EXPECT_EQ(puzzle.pieceAt(QPointF(350, 50)), 1);
    puzzle.pickUp(0);
    EXPECT_EQ(puzzle.pieceAt(QPointF(350, 50)), 0);
    // pickUp moves piece 0 to the end of the pile, the top.
    EXPECT_EQ(puzzle.pile(), (std::vector<int>{1, 0}));
}

namespace {

// Two levels: the first with prints, a spoken piece and a tag, the second with one small piece.
const QByteArray kTwoLevels = "PIMBRA-JIGSAW 1\n"
                              "board\t1000\t600\n"
                              "praise\t真棒！\n"
                              "sound\tUklGRg==\n"
                              "level\t简单\t七大地区\n"
                              "land\t#eeeeee\t600,400 700,400 700,500\n"
                              "line\t#cc0000\t3\t610,410 650,450\n"
                              "text\t#333333\t20\t650,380\t南 海\n"
                              "piece\t左\t#ff0000\t300,0\t0,0 100,0 100,100 0,100\n"
                              "say\t左\tUklGRg==\n"
                              "tag\t左\t40,60\n"
                              "level\t难一点\n"
                              "piece\t小\t#00ff00\t0,300\t10,10 30,10 30,30 10,30\n";

}  // namespace

// Prints keep file order, and a level line without a caption leaves the caption empty.
TEST(JigsawGame, ReadsEachLevelWithItsPiecesAndPrints) {
    JigsawGame game;
    QString error;
    ASSERT_TRUE(pinyin::readJigsawGame(kTwoLevels, game, error)) << error.toStdString();
    ASSERT_EQ(game.levels.size(), 2u);
    const pinyin::JigsawLevel& first = game.levels[0];
    EXPECT_EQ(first.name, QStringLiteral("简单"));
    EXPECT_EQ(first.caption, QStringLiteral("七大地区"));
    ASSERT_EQ(first.pieces.size(), 1u);
    EXPECT_EQ(first.pieces[0].voice, QByteArray("RIFF"));
    // The tag line wins over the piece's middle.
    EXPECT_EQ(pinyin::nameSpot(first.pieces[0]), QPointF(40, 60));
    ASSERT_EQ(first.prints.size(), 3u);
    EXPECT_EQ(first.prints[0].kind, pinyin::JigsawPrint::Kind::Land);
    EXPECT_EQ(first.prints[1].kind, pinyin::JigsawPrint::Kind::Line);
    EXPECT_EQ(first.prints[1].size, 3);
    EXPECT_EQ(first.prints[1].shapes, (QList<QList<QPointF>>{{QPointF(610, 410), QPointF(650, 450)}}));
    EXPECT_EQ(first.prints[2].kind, pinyin::JigsawPrint::Kind::Text);
    EXPECT_EQ(first.prints[2].text, QStringLiteral("南 海"));
    EXPECT_EQ(first.prints[2].at, QPointF(650, 380));
    const pinyin::JigsawLevel& second = game.levels[1];
    EXPECT_EQ(second.name, QStringLiteral("难一点"));
    EXPECT_EQ(second.caption, QString());
    ASSERT_EQ(second.pieces.size(), 1u);
    EXPECT_TRUE(second.prints.empty());
    // Without a tag the name goes to the middle of the piece.
    EXPECT_EQ(pinyin::nameSpot(second.pieces[0]), QPointF(20, 20));
}

TEST(JigsawPuzzle, PlaysTheLevelItIsGivenAndASmallPieceIsTakenByItsHandle) {
    JigsawGame game;
    QString error;
    ASSERT_TRUE(pinyin::readJigsawGame(kTwoLevels, game, error)) << error.toStdString();
    JigsawPuzzle puzzle(game, 1);
    EXPECT_EQ(puzzle.level().name, QStringLiteral("难一点"));
    // The 20-unit square is below kSmallPiece on both sides, while the 100-unit square of the
    // first level is not.
    EXPECT_TRUE(JigsawPuzzle::hasHandle(game.levels[1].pieces[0]));
    EXPECT_FALSE(JigsawPuzzle::hasHandle(game.levels[0].pieces[0]));
    // The small square lies at (10..30, 310..330); its handle reaches kHandleRadius around its middle (20, 320).
    EXPECT_EQ(puzzle.pieceAt(QPointF(20, 320 - JigsawPuzzle::kHandleRadius + 1)), 0);
    // At 291 the point is 29 from the middle and hits the handle; at 289 it is 31 away and misses.
    // Both points lie above the square itself, which starts at y 310.
    EXPECT_EQ(puzzle.pieceAt(QPointF(20, 320 - JigsawPuzzle::kHandleRadius - 1)), -1);
    EXPECT_EQ(puzzle.placedCount(), 0);
    // Cancelling the start offset exactly leaves distance 0, which always snaps.
    puzzle.moveBy(0, QPointF(0, -300));
    EXPECT_TRUE(puzzle.drop(0));
    EXPECT_EQ(puzzle.placedCount(), 1);
    EXPECT_TRUE(puzzle.completed());
}

namespace {

// Builds a PCM WAV with only a fmt and a data chunk: a 16-byte format with tag 1, the given
// channel count and a 16000 sample rate, the rest zero. The RIFF length is patched in last as the
// total size less 8. With this layout, joinedWaves' output for equal formats can equal wave() of
// the joined samples byte for byte.
QByteArray wave(quint16 channels, const QByteArray& samples) {
    QByteArray format(16, '\0');
    qToLittleEndian<quint16>(1, format.data());
    qToLittleEndian<quint16>(channels, format.data() + 2);
    qToLittleEndian<quint32>(16000, format.data() + 4);
    QByteArray bytes = "RIFF" + QByteArray(4, '\0') + "WAVE" + "fmt " + QByteArray("\x10\0\0\0", 4) + format;
    QByteArray length(4, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(samples.size()), length.data());
    bytes += "data" + length + samples;
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size() - 8), bytes.data() + 4);
    return bytes;
}

}  // namespace

TEST(JoinedWaves, PlaysTheFirstThenTheSecondWhenTheirFormatsAgree) {
    const QByteArray name = wave(1, "ABCD"), praise = wave(1, "wxyz");
    // Both sounds share one format, so the result has a single header and the eight sample bytes
    // in order.
    EXPECT_EQ(pinyin::joinedWaves(name, praise), wave(1, "ABCDwxyz"));
    // Different formats, a damaged first sound or none: the second alone.
    EXPECT_EQ(pinyin::joinedWaves(wave(2, "ABCD"), praise), praise);
    // Cut at 30 bytes, the fmt chunk claims 16 bytes from byte 20 and runs past the end, so the
    // first sound is refused.
    EXPECT_EQ(pinyin::joinedWaves(name.left(30), praise), praise);
    EXPECT_EQ(pinyin::joinedWaves(QByteArray(), praise), praise);
    // An empty second sound returns the first unchanged, without parsing it.
    EXPECT_EQ(pinyin::joinedWaves(name, QByteArray()), name);
}

TEST(JigsawGame, WrittenGameReadsBackAsTheSameGame) {
    JigsawGame game;
    QString error;
    ASSERT_TRUE(pinyin::readJigsawGame(kTwoLevels, game, error)) << error.toStdString();
    JigsawGame again;
    ASSERT_TRUE(pinyin::readJigsawGame(pinyin::writeJigsawGame(game), again, error)) << error.toStdString();
    // The second write must equal the first, so a game read from written bytes writes the same
    // bytes again.
    EXPECT_EQ(pinyin::writeJigsawGame(again), pinyin::writeJigsawGame(game));
    ASSERT_EQ(again.levels.size(), 2u);
    EXPECT_EQ(again.levels[0].caption, QStringLiteral("七大地区"));
    EXPECT_EQ(again.levels[0].prints.size(), 3u);
    EXPECT_EQ(again.levels[0].pieces[0].voice, QByteArray("RIFF"));
    EXPECT_EQ(again.levels[0].pieces[0].tag, QPointF(40, 60));
    EXPECT_EQ(again.levels[1].pieces[0].start, QPointF(0, 300));
    // The header sound, a level caption, a voice, a tag and a start offset all survive the round
    // trip.
    EXPECT_EQ(again.praiseSound, QByteArray("RIFF"));
}
