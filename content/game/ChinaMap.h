#pragma once

#include "JigsawGame.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

namespace game {

// The map as its text (china_map.txt) describes it, in degrees: x longitude west to east, y latitude south to north.
struct MapArea {
    QString name;
    QString said;    // the name in pinyin with tone numbers, for the speech engine
    QString region;  // the region a province lies in
    QString colour;  // "#rrggbb"
    std::vector<QPolygonF> outlines;
};

struct MapName {
    QString name;
    QPointF at;
    QString side;  // where the name is written beside the point: left, right, above or below; empty: on it
};

// The 南海诸岛 inset: the part of the world it shows, its land, its island groups and the dashed line.
struct MapInset {
    QString name;
    QRectF degrees;
    std::vector<MapArea> land;  // named 中国 or 邻国
    std::vector<MapName> islandGroups;
    std::vector<QLineF> dashes;
};

struct ChinaMap {
    std::vector<MapArea> provinces;
    std::vector<MapArea> regions;
    std::vector<MapName> islets;
    std::vector<MapName> seas;
    MapInset inset;
};

// Reads the map text; false with a message naming the line at fault when a line is malformed.
bool readChinaMap(const QString& path, ChinaMap& map, QString& error);

// The board of the game: the map in its middle, kMapWidth board units wide, with the inset at its lower right; the
// pieces start around it, on the part of the board the map leaves free.
inline constexpr double kBoardWidth = 1600;
inline constexpr double kBoardHeight = 1200;
inline constexpr double kMapWidth = 1000;
inline constexpr double kInsetWidth = 260;
// Pimbra's stop button lies over the lower right corner of the movie area, and so of the board: no piece starts
// in that corner, where a child could not take hold of it.
inline constexpr double kStopCornerWidth = 230;
inline constexpr double kStopCornerHeight = 110;

// One level of the game: the areas as pieces at their places on the board, what the map prints around them (the
// inset, the names of islets and seas), and each piece's start in the free part of the board, clear of the map and
// of every other piece. Each piece's voice is left empty.
pinyin::JigsawLevel mapLevel(const ChinaMap& map, const std::vector<MapArea>& areas, const QString& name,
                             const QString& caption);

// The rectangle of the board that the map, its inset and its names take.
QRectF mapBox(const ChinaMap& map);

}  // namespace game
