/*
 * Checks the built game file named by the GAME_FILE environment variable, and the map reader's
 * refusals. builtGame reads and parses that file afresh for each test. The helpers find pieces by
 * name, measure them by shoelace area, test points at a given offset, and call pieces neighbours
 * when they share corners rounded to a tenth of a unit. The last test writes small map texts to a
 * temporary directory and checks the end of readChinaMap's error.
 */
#include "ChinaMap.h"
#include "JigsawGame.h"
#include "JigsawPuzzle.h"
#include "TableFileForTest.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Failures are only recorded, and a game is still returned, possibly empty, so the level-count
// ASSERT in the first test is what stops on a bad file.
pinyin::JigsawGame builtGame() {
    QFile file(qEnvironmentVariable("GAME_FILE"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    pinyin::JigsawGame game;
    QString error;
    EXPECT_TRUE(pinyin::readJigsawGame(file.readAll(), game, error)) << error.toStdString();
    return game;
}

QSet<QString> namesOf(const pinyin::JigsawLevel& level) {
    QSet<QString> names;
    for (const pinyin::JigsawPiece& piece : level.pieces) names << piece.name;
    return names;
}

// On a missing name it records a failure and returns the first piece so the test can go on; the
// level must not be empty.
const pinyin::JigsawPiece& pieceNamed(const pinyin::JigsawLevel& level, const QString& name) {
    for (const pinyin::JigsawPiece& piece : level.pieces)
        if (piece.name == name) return piece;
    ADD_FAILURE() << "no piece " << name.toStdString();
    return level.pieces.front();
}

// Shoelace sum over each edge from the previous corner: the square (0,0),(10,0),(10,10),(0,10)
// sums to −100, giving 100. The signed sums of all outlines are added before abs is taken.
double areaOf(const pinyin::JigsawPiece& piece) {
    double area = 0;
    for (const auto& outline : piece.outlines)
        for (qsizetype i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
            area += (outline[j].x() + outline[i].x()) * (outline[j].y() - outline[i].y()) / 2;
    return std::abs(area);
}

// Testing point − moved against the outline at its place is the same as testing point against the
// piece moved by moved.
bool containsAt(const pinyin::JigsawPiece& piece, QPointF moved, QPointF point) {
    for (const auto& outline : piece.outlines)
        if (pinyin::outlineContains(outline, point - moved)) return true;
    return false;
}

// Two pieces are neighbours when their outlines share a stretch of border: at least two corners.
bool neighbours(const pinyin::JigsawPiece& a, const pinyin::JigsawPiece& b) {
    // Corners are keyed at a tenth of a unit: (12.34, 5.06) becomes (123, 51), so corners printed
    // from the same map point match. A corner repeated in b counts each time.
    QSet<QPair<qint64, qint64>> corners;
    for (const auto& outline : a.outlines)
        for (const QPointF& p : outline) corners.insert({qRound64(p.x() * 10), qRound64(p.y() * 10)});
    int shared = 0;
    for (const auto& outline : b.outlines)
        for (const QPointF& p : outline) shared += corners.contains({qRound64(p.x() * 10), qRound64(p.y() * 10)});
    return shared >= 2;
}

QSet<QString> neighboursOf(const pinyin::JigsawLevel& level, const QString& name) {
    QSet<QString> found;
    for (const pinyin::JigsawPiece& piece : level.pieces)
        if (piece.name != name && neighbours(pieceNamed(level, name), piece)) found << piece.name;
    return found;
}

// Turns the UTF-8 literals into QStrings.
QSet<QString> set(std::initializer_list<const char*> names) {
    QSet<QString> result;
    for (const char* name : names) result << QString::fromUtf8(name);
    return result;
}

}  // namespace

TEST(ChinaMapGame, HasTheSevenRegionsThenThe34ProvincialDivisionsEachSayingItsName) {
    const pinyin::JigsawGame game = builtGame();
    ASSERT_EQ(game.levels.size(), 2u);
    EXPECT_EQ(game.levels[0].name, QStringLiteral("简单"));
    EXPECT_EQ(game.levels[1].name, QStringLiteral("难一点"));
    EXPECT_EQ(namesOf(game.levels[0]), set({"华北", "东北", "华东", "华中", "华南", "西南", "西北"}));
    EXPECT_EQ(namesOf(game.levels[1]),
              set({"北京", "天津", "河北", "山西", "内蒙古", "辽宁", "吉林", "黑龙江", "上海", "江苏", "浙江", "安徽",
                   "福建", "江西", "山东", "台湾", "河南", "湖北", "湖南", "广东", "广西", "海南", "香港", "澳门",
                   "重庆", "四川", "贵州", "云南", "西藏", "陕西", "甘肃", "青海", "宁夏", "新疆"}));
    for (const pinyin::JigsawLevel& level : game.levels)
        for (const pinyin::JigsawPiece& piece : level.pieces) {
            EXPECT_TRUE(piece.voice.startsWith("RIFF")) << piece.name.toStdString();
            // A WAV header plus half a second of 16-bit samples, assuming the stated rate, is
            // about 16 kB.
            EXPECT_GT(piece.voice.size(), 16000) << piece.name.toStdString();  // half a second at 16 kHz or more
            EXPECT_TRUE(piece.tag) << piece.name.toStdString();
        }
}

TEST(ChinaMapGame, ShowsTheSouthChinaSeaIslandsTheDashedLineAndTheIsletsOf台湾) {
    const pinyin::JigsawGame game = builtGame();
    for (const pinyin::JigsawLevel& level : game.levels) {
        QSet<QString> texts;
        QRectF frame;
        int dashes = 0;
        for (const pinyin::JigsawPrint& print : level.prints) {
            if (print.kind == pinyin::JigsawPrint::Kind::Text) texts << print.text;
            // The inset's frame: the one closed line of five points.
            if (print.kind == pinyin::JigsawPrint::Kind::Line && print.shapes[0].size() == 5)
                frame = QPolygonF(print.shapes[0]).boundingRect();
        }
        EXPECT_TRUE(texts.contains(set({"南海诸岛", "东沙群岛", "西沙群岛", "中沙群岛", "南沙群岛", "曾母暗沙", "钓鱼岛",
                                        "赤尾屿"})));
        for (const pinyin::JigsawPrint& print : level.prints)
            if (print.kind == pinyin::JigsawPrint::Kind::Line && print.shapes[0].size() == 2)
                dashes += frame.contains(print.shapes[0][0]) && frame.contains(print.shapes[0][1]);
        EXPECT_EQ(dashes, 10) << "the dashed line in the inset";
    }
    // 台湾 is its island and the islets 钓鱼岛 and 赤尾屿, each written beside its islet.
    const pinyin::JigsawLevel& provinces = game.levels[1];
    const pinyin::JigsawPiece& taiwan = pieceNamed(provinces, QStringLiteral("台湾"));
    // At least the island and the two islets, each an outline of its own.
    ASSERT_GE(taiwan.outlines.size(), 3);
    for (const pinyin::JigsawPrint& print : provinces.prints)
        if (print.text == QStringLiteral("钓鱼岛") || print.text == QStringLiteral("赤尾屿")) {
            double nearest = INFINITY;
            for (const auto& outline : taiwan.outlines) {
                const QPointF gap = QPolygonF(outline).boundingRect().center() - print.at;
                nearest = std::min(nearest, std::hypot(gap.x(), gap.y()));
            }
            // Each islet's name is centred within 30 units of the centre of some outline of 台湾.
            EXPECT_LT(nearest, 30) << print.text.toStdString();
        }
}

TEST(ChinaMapGame, NeighboursOnTheMapAreNeighboursOnTheBoardAndTheLargestAreLargest) {
    const pinyin::JigsawGame game = builtGame();
    const pinyin::JigsawLevel& provinces = game.levels[1];
    EXPECT_EQ(neighboursOf(provinces, QStringLiteral("北京")), set({"天津", "河北"}));
    EXPECT_EQ(neighboursOf(provinces, QStringLiteral("四川")),
              set({"重庆", "贵州", "云南", "西藏", "青海", "甘肃", "陕西"}));
    EXPECT_EQ(neighboursOf(provinces, QStringLiteral("江西")), set({"安徽", "浙江", "福建", "广东", "湖南", "湖北"}));
    EXPECT_EQ(neighboursOf(provinces, QStringLiteral("海南")), QSet<QString>());
    EXPECT_EQ(neighboursOf(provinces, QStringLiteral("台湾")), QSet<QString>());
    EXPECT_EQ(neighboursOf(game.levels[0], QStringLiteral("华中")), set({"华北", "华东", "华南", "西南", "西北"}));
    // The four largest provincial divisions, as on any map.
    std::vector<std::pair<double, QString>> sizes;
    for (const pinyin::JigsawPiece& piece : provinces.pieces) sizes.push_back({areaOf(piece), piece.name});
    // Reverse iterators sort from largest to smallest, so the first four entries are the largest
    // areas.
    std::sort(sizes.rbegin(), sizes.rend());
    EXPECT_EQ(QSet<QString>({sizes[0].second, sizes[1].second, sizes[2].second, sizes[3].second}),
              set({"新疆", "西藏", "内蒙古", "青海"}));
}

TEST(ChinaMapGame, TheMapStandsInTheMiddleAndThePiecesStartAroundItOnTheBoard) {
    const pinyin::JigsawGame game = builtGame();
    EXPECT_EQ(game.board, QSizeF(game::kBoardWidth, game::kBoardHeight));
    const QRectF board(QPointF(), game.board);
    for (const pinyin::JigsawLevel& level : game.levels) {
        SCOPED_TRACE(level.name.toStdString());
        QRectF map;
        for (const pinyin::JigsawPiece& piece : level.pieces) map |= pinyin::boundsOf(piece);
        // Within 5% of the board: 80 units across and 60 units up or down.
        EXPECT_NEAR(map.center().x(), board.center().x(), 0.05 * board.width());
        EXPECT_NEAR(map.center().y(), board.center().y(), 0.05 * board.height());
        const QRectF stopCorner(game::kBoardWidth - game::kStopCornerWidth, game::kBoardHeight - game::kStopCornerHeight,
                                game::kStopCornerWidth, game::kStopCornerHeight);
        for (const pinyin::JigsawPiece& piece : level.pieces) {
            // A piece's start is its box at its map place, moved by start.
            const QRectF start = pinyin::boundsOf(piece).translated(piece.start);
            EXPECT_TRUE(board.contains(start)) << piece.name.toStdString();
            EXPECT_FALSE(start.intersects(stopCorner)) << piece.name.toStdString() << " under the stop button";
            // The move from a piece's place to its start must be longer than three times
            // kSnapDistance.
            EXPECT_GT(std::hypot(piece.start.x(), piece.start.y()), 3 * pinyin::JigsawPuzzle::kSnapDistance);
            // Large enough to take hold of with a small hand, or given a handle.
            EXPECT_TRUE(areaOf(piece) > 600 || pinyin::JigsawPuzzle::hasHandle(piece)) << piece.name.toStdString();
        }
        // Every point of a fine grid lies in at most one piece at its place and at most one where the pieces
        // start, and never in both: the loose pieces lie clear of the map and of each other.
        for (double x = 0; x < board.width(); x += 6)
            for (double y = 0; y < board.height(); y += 6) {
                int places = 0, starts = 0;
                for (const pinyin::JigsawPiece& piece : level.pieces) {
                    places += containsAt(piece, QPointF(), QPointF(x, y));
                    starts += containsAt(piece, piece.start, QPointF(x, y));
                }
                ASSERT_LE(places + starts, 1) << x << "," << y;
            }
    }
}

TEST(ChinaMapGame, PraisesAloudWhenFinished) {
    const QByteArray wav = builtGame().praiseSound;
    ASSERT_GT(wav.size(), 44);
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    // Skips a 44-byte header, the size the ASSERT above requires, and reads the rest as 16-bit
    // samples.
    const auto* samples = reinterpret_cast<const qint16*>(wav.constData() + 44);
    const qsizetype count = (wav.size() - 44) / 2;
    double sum = 0;
    for (qsizetype i = count / 2; i < count; ++i) sum += double(samples[i]) * samples[i];
    // The root mean square of the second half of the samples must be above 1000, so the end of the
    // sound is not silent.
    EXPECT_GT(std::sqrt(sum / double(count - count / 2)), 1000.0);
    EXPECT_GT(count, 22050);  // more than a second of sound at the speech engine's rate
}

TEST(ChinaMap, MalformedLinesAreRefusedWithTheirLineNumber) {
    const char* cases[][2] = {
        {"province\t北京\tbei3 jing1\t华北\t#ffffff\t1,1 2,2\n", ":1: malformed province line"},
        {"# map\nregion\t华北\thua2 bei3\t-\tnocolour\t1,1 2,2 3,1\n", ":2: malformed region line"},
        {"province\t北京\t\t华北\t#ffffff\t1,1 2,2 3,1\n", ":1: malformed province line"},
        {"islet\t钓鱼岛\t123.5\tleft\n", ":1: malformed islet line"},
        {"islet\t钓鱼岛\t123.5,25.7\tsouth\n", ":1: malformed islet line"},
        {"inset\t南海诸岛\t120\t105\t2\t24\n", ":1: malformed inset line"},
        {"dash\t1,1 2,2 3,3\n", ":1: malformed dash line"},
        {"river\t长江\t1,1\n", ":1: malformed river line"},
        {"sea\t东海\t125,29\n", "the map needs its provinces, regions and inset"},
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
