#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <vector>

namespace game {

// The map as its text draws it: outlines of land and the bounds that cut it into pieces, in degrees.
struct MapPieceBounds {
    QString name;
    QColor colour;
    QRectF degrees;  // x: longitude west to east, y: latitude south to north
    int trayColumn = 1;
};

struct ChinaMap {
    std::vector<QPainterPath> land;  // in degrees, x longitude, y latitude
    std::vector<MapPieceBounds> pieces;
};

// Reads the map text; false with a message naming the line at fault when a line is malformed.
bool readChinaMap(const QString& path, ChinaMap& map, QString& error);

// One jigsaw piece on the board: its land as outlines in board units at its place, and how far from its place it
// starts.
struct BoardPiece {
    QString name;
    QColor colour;
    std::vector<QPolygonF> outlines;
    QPointF start;
};

// The board of the game: the map on its right, drawn to kMapWidth board units, and a tray of two columns on its
// left where the pieces start, stacked in their column with even room between them, and lying wholly on the board.
inline constexpr double kBoardWidth = 1300;
inline constexpr double kBoardHeight = 640;
inline constexpr double kTrayWidth = 580;
inline constexpr double kMapWidth = 700;

std::vector<BoardPiece> cutIntoPieces(const ChinaMap& map);

// The game file: the signature line, the board, the praise and its sound, and every piece.
QByteArray gameFile(const std::vector<BoardPiece>& pieces, const QString& praise, const QByteArray& praiseWav);

}  // namespace game
