#include "ChinaMap.h"
#include "JigsawGame.h"
#include "JigsawPuzzle.h"
#include "TableFileForTest.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>

namespace {

pinyin::JigsawGame builtGame() {
    QFile file(qEnvironmentVariable("GAME_FILE"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    pinyin::JigsawGame game;
    QString error;
    EXPECT_TRUE(pinyin::readJigsawGame(file.readAll(), game, error)) << error.toStdString();
    return game;
}

QRectF boundsOf(const pinyin::JigsawPiece& piece, QPointF moved) {
    QRectF box;
    for (const auto& outline : piece.outlines)
        for (const QPointF& p : outline) box |= QRectF(p + moved, QSizeF(0.001, 0.001));
    return box;
}

double areaOf(const pinyin::JigsawPiece& piece) {
    double area = 0;
    for (const auto& outline : piece.outlines)
        for (qsizetype i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
            area += (outline[j].x() + outline[i].x()) * (outline[j].y() - outline[i].y()) / 2;
    return std::abs(area);
}

}  // namespace

TEST(ChinaMapGame, IsAGameOfAFewLargePiecesOnTheBoard) {
    const pinyin::JigsawGame game = builtGame();
    EXPECT_EQ(game.board, QSizeF(game::kBoardWidth, game::kBoardHeight));
    ASSERT_GE(game.pieces.size(), 4u);
    ASSERT_LE(game.pieces.size(), 8u);
    const QRectF board(QPointF(), game.board);
    for (const pinyin::JigsawPiece& piece : game.pieces) {
        const QRectF place = boundsOf(piece, QPointF());
        const QRectF start = boundsOf(piece, piece.start);
        EXPECT_TRUE(board.contains(place)) << piece.name.toStdString();
        EXPECT_TRUE(board.contains(start)) << piece.name.toStdString();
        EXPECT_GE(place.left(), game::kTrayWidth) << piece.name.toStdString();
        EXPECT_LT(start.center().x(), game::kTrayWidth) << piece.name.toStdString();
        EXPECT_GT(std::hypot(piece.start.x(), piece.start.y()), 3 * pinyin::JigsawPuzzle::kSnapDistance);
        // Large enough to take hold of with a small hand.
        EXPECT_GT(areaOf(piece), 8000) << piece.name.toStdString();
    }
}

TEST(ChinaMapGame, PiecesDoNotOverlapAtTheirPlaces) {
    const pinyin::JigsawGame game = builtGame();
    pinyin::JigsawPuzzle puzzle(game);
    // Every point of a fine grid over the map lies in at most one piece at its place.
    for (double x = game::kTrayWidth; x < game.board.width(); x += 7)
        for (double y = 0; y < game.board.height(); y += 7) {
            int holders = 0;
            for (const pinyin::JigsawPiece& piece : game.pieces)
                for (const auto& outline : piece.outlines) holders += pinyin::outlineContains(outline, QPointF(x, y));
            EXPECT_LE(holders, 1) << x << "," << y;
        }
}

TEST(ChinaMapGame, PraisesAloudWhenFinished) {
    const QByteArray wav = builtGame().praiseSound;
    ASSERT_GT(wav.size(), 44);
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    const auto* samples = reinterpret_cast<const qint16*>(wav.constData() + 44);
    const qsizetype count = (wav.size() - 44) / 2;
    double sum = 0;
    for (qsizetype i = count / 2; i < count; ++i) sum += double(samples[i]) * samples[i];
    EXPECT_GT(std::sqrt(sum / double(count - count / 2)), 1000.0);
    EXPECT_GT(count, 22050);  // more than a second of sound at the speech engine's rate
}

TEST(ChinaMap, MalformedLinesAreRefusedWithTheirLineNumber) {
    const char* cases[][2] = {
        {"land\t大陆\t1,1 2,2\n", ":1: malformed land line"},
        {"# map\npiece\t东\tnocolour\t1\t2\t3\t4\t1\n", ":2: malformed piece line"},
        {"piece\t东\t#ffffff\t1\t2\t3\t4\n", ":1: malformed piece line"},
        {"piece\t东\t#ffffff\t1\t2\t3\t4\t3\n", ":1: malformed piece line"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = content::writeTableFile(dir, QStringLiteral("map.txt"), c[0]);
        game::ChinaMap map;
        QString error;
        EXPECT_FALSE(game::readChinaMap(path, map, error));
        EXPECT_TRUE(error.endsWith(QString::fromUtf8(c[1]))) << error.toStdString();
    }
}
