/*
 * Reads the map text into a ChinaMap and turns it into jigsaw levels on a fixed board.
 * readChinaMap hands each table line to readLine, which fills provinces, regions, islets, seas and
 * the inset by keyword and refuses any line it cannot parse. mapLevel projects degrees to board
 * units through projectionOf and gathers the printed names and inset from mapPrints. It then uses
 * a Tray to mark the space taken by the stop corner, those prints and every piece at its place,
 * and places each piece's start in what is left, largest first. mapBox measures the same
 * projection and prints.
 */
#include "ChinaMap.h"

#include "JigsawPuzzle.h"
#include "TextTable.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Degrees of longitude shrink towards the north; the middle of each map sets one factor for the whole of it.
constexpr double kMainLongitudeFactor = 0.82;   // about 35° north
// Both factors enter projectionOf twice: in the scale, and again in the horizontal scale. The two
// cancel, so the main map comes out exactly kMapWidth wide and the inset exactly kInsetWidth wide.
constexpr double kInsetLongitudeFactor = 0.97;  // about 13° north

// What the map prints, in its colours and sizes (board units).
const QString kSeaBlue = QStringLiteral("#1d5f9e");
const QString kInk = QStringLiteral("#333344");
const QString kDashRed = QStringLiteral("#c0392b");
const QString kInsetSea = QStringLiteral("#a9d6f5");
const QString kInsetChina = QStringLiteral("#f4e4b0");
const QString kInsetAbroad = QStringLiteral("#dedede");
// Islets are named at 0.8 of this size (16) and island groups at 0.7 (14); the inset's title uses
// it whole, and nameSpotOf uses it to estimate a name's width.
constexpr double kNameSize = 20;
constexpr double kSeaSize = 22;

// Room kept around the map and between the pieces on the board, and the step of the grid the tray is laid on.
constexpr double kClearance = 12;
// Four board units a cell, so the 1600 by 1200 board gives a tray of 400 by 300 cells.
constexpr double kTrayCell = 4;

// Takes "lon,lat" as exactly two comma fields that are both numbers: "123.5,25.7" gives (123.5,
// 25.7), while "123.5" splits into one field and fails. point may already be written when false is
// returned.
bool readPoint(const QString& text, QPointF& point) {
    const QStringList lonLat = text.split(QLatin1Char(','));
    bool okLon = false, okLat = false;
    if (lonLat.size() != 2) return false;
    point = QPointF(lonLat[0].toDouble(&okLon), lonLat[1].toDouble(&okLat));
    return okLon && okLat;
}

// Points are separated by spaces, and runs of spaces are skipped. The first bad point fails the
// outline, and so does a valid list of fewer than three points, such as "1,1 2,2". Points are
// appended, so polygon is expected to be empty on entry.
bool readOutline(const QString& text, QPolygonF& polygon) {
    for (const QString& written : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QPointF point;
        if (!readPoint(written, point)) return false;
        polygon << point;
    }
    return polygon.size() >= 3;
}

// Each field from index from to the end is one outline, and any bad one fails the whole line. A
// line with no outline fields leaves outlines empty and so returns false.
bool readOutlines(const QStringList& fields, qsizetype from, std::vector<QPolygonF>& outlines) {
    for (qsizetype i = from; i < fields.size(); ++i) {
        QPolygonF polygon;
        if (!readOutline(fields[i], polygon)) return false;
        outlines.push_back(polygon);
    }
    return !outlines.empty();
}

// The fields are keyword, name, said, region, colour, then one or more outlines. The colour must
// be a name QColor accepts, so "nocolour" is refused. An empty name or an empty pinyin field is
// refused too.
bool readArea(const QStringList& fields, MapArea& area) {
    if (fields.size() < 6 || !QColor::isValidColorName(fields[4])) return false;
    area = {fields[1], fields[2], fields[3], fields[4], {}};
    return !area.name.isEmpty() && !area.said.isEmpty() && readOutlines(fields, 5, area.outlines);
}

// A name with its point, and with the side it is written on when withSide.
bool readName(const QStringList& fields, std::vector<MapName>& names, bool withSide) {
    // Exactly the four sides nameBeside knows how to shift.
    static const QStringList sides{QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("above"),
                                   QStringLiteral("below")};
    // value() is used because it gives an empty string past the end, so a short line is built
    // safely before the size check below refuses it. The side is read only when withSide.
    MapName name{fields.value(1), {}, withSide ? fields.value(3) : QString()};
    // Islets and island groups need exactly four fields (keyword, name, point, side); seas need
    // exactly three.
    if (fields.size() != (withSide ? 4 : 3) || name.name.isEmpty() || !readPoint(fields[2], name.at)) return false;
    if (withSide && !sides.contains(name.side)) return false;
    names.push_back(name);
    return true;
}

// Dispatches on the first field. An unknown keyword, or a known one with the wrong number of
// fields, returns false, and readChinaMap reports that as a malformed line.
bool readLine(const QString& keyword, const QStringList& fields, ChinaMap& map) {
    if (keyword == QLatin1String("province") || keyword == QLatin1String("region")) {
        MapArea area;
        if (!readArea(fields, area)) return false;
        (keyword == QLatin1String("province") ? map.provinces : map.regions).push_back(area);
        return true;
    }
    if (keyword == QLatin1String("islet")) return readName(fields, map.islets, true);
    if (keyword == QLatin1String("sea")) return readName(fields, map.seas, false);
    if (keyword == QLatin1String("island-group")) return readName(fields, map.inset.islandGroups, true);
    // The four numbers are west, east, south and north: bounds[0..1] are longitudes and
    // bounds[2..3] are latitudes. "120 105 2 24" has its west beyond its east and is refused at
    // the return below.
    if (keyword == QLatin1String("inset") && fields.size() == 6) {
        double bounds[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            bounds[i] = fields[2 + i].toDouble(&ok);
            if (!ok) return false;
        }
        map.inset.name = fields[1];
        // With y as latitude, top() of this rect is the southern edge and bottom() the northern
        // one. projectionOf and the dash test in mapPrints rely on that.
        map.inset.degrees = QRectF(QPointF(bounds[0], bounds[2]), QPointF(bounds[1], bounds[3]));
        return bounds[0] < bounds[1] && bounds[2] < bounds[3];
    }
    // The land's name is the only other field kept; mapPrints picks its colour from that name, not
    // from the text.
    if (keyword == QLatin1String("inset-land") && fields.size() >= 3) {
        MapArea land{fields[1], {}, {}, {}, {}};
        if (!readOutlines(fields, 2, land.outlines)) return false;
        map.inset.land.push_back(land);
        return true;
    }
    // One field holding exactly two points; "1,1 2,2 3,3" is refused.
    if (keyword == QLatin1String("dash") && fields.size() == 2) {
        QPolygonF ends;
        for (const QString& written : fields[1].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QPointF point;
            if (!readPoint(written, point)) return false;
            ends << point;
        }
        if (ends.size() != 2) return false;
        map.inset.dashes.emplace_back(ends[0], ends[1]);
        return true;
    }
    return false;
}

QList<QPointF> pointsOf(const QPolygonF& polygon) { return QList<QPointF>(polygon.begin(), polygon.end()); }

// Degrees to board units for the main map and for the inset: east to the right, north up.
struct Projection {
    QTransform main;
    QTransform inset;
    // The inset's frame in board units; mapPrints fills it with sea, clips inset land to it and
    // draws it as a closed line.
    QRectF insetBox;
};

// Only province outlines count, so regions, islets and the inset never widen the main map. With no
// provinces the result is a null rect.
QRectF degreesOf(const ChinaMap& map) {
    QRectF degrees;
    for (const MapArea& area : map.provinces)
        for (const QPolygonF& outline : area.outlines) degrees |= outline.boundingRect();
    return degrees;
}

// Worked example for a map 60° wide and 40° tall: scale = 1000 / (60 × 0.82) ≈ 20.33 and mapHeight
// ≈ 813. The horizontal scale, scale × 0.82, is 1000 / 60 units per degree, so the map is exactly
// 1000 wide.
Projection projectionOf(const ChinaMap& map) {
    const QRectF degrees = degreesOf(map);
    const double scale = kMapWidth / (degrees.width() * kMainLongitudeFactor);
    const double mapHeight = degrees.height() * scale;
    // The map and its inset, side by side, stand in the middle of the board.
    const double left = (kBoardWidth - kMapWidth - kInsetWidth / 2) / 2;
    // With the 813 of the example, top ≈ (1200 − 813) / 2 ≈ 193.
    const double top = (kBoardHeight - mapHeight) / 2;
    Projection projection;
    // QTransform applies the last of these calls to a point first, so x = left + (lon − west) ×
    // scale × 0.82 and y = top + (north − lat) × scale. The northern edge lands at top, and the
    // southern edge at top + mapHeight.
    projection.main.translate(left, top + degrees.bottom() * scale);
    projection.main.scale(scale * kMainLongitudeFactor, -scale);
    projection.main.translate(-degrees.left(), 0);

    const QRectF& shown = map.inset.degrees;
    const double insetScale = kInsetWidth / (shown.width() * kInsetLongitudeFactor);
    const QSizeF insetSize(kInsetWidth, shown.height() * insetScale);
    // The frame's right edge is the map's right edge plus half the inset's width, and its bottom
    // is level with the main map's bottom.
    projection.insetBox = QRectF(QPointF(left + kMapWidth + kInsetWidth / 2 - insetSize.width(),
                                         top + mapHeight - insetSize.height()),
                                 insetSize);
    // Same three steps as the main map: the inset's north maps to the top of its box and its west
    // to the box's left.
    projection.inset.translate(projection.insetBox.left(), projection.insetBox.top() + shown.bottom() * insetScale);
    projection.inset.scale(insetScale * kInsetLongitudeFactor, -insetScale);
    projection.inset.translate(-shown.left(), 0);
    return projection;
}

pinyin::JigsawPrint text(const QString& colour, double size, QPointF at, const QString& words) {
    pinyin::JigsawPrint print;
    print.kind = pinyin::JigsawPrint::Kind::Text;
    print.colour = colour;
    print.size = size;
    print.at = at;
    print.text = words;
    return print;
}

// For a line, size is the stroke width.
pinyin::JigsawPrint line(const QString& colour, double width, const QList<QPointF>& points) {
    pinyin::JigsawPrint print;
    print.kind = pinyin::JigsawPrint::Kind::Line;
    print.colour = colour;
    print.size = width;
    print.shapes = {points};
    return print;
}

// Land prints set no size, so printBounds grows them by whatever JigsawPrint's default size is.
pinyin::JigsawPrint land(const QString& colour, const QList<QList<QPointF>>& shapes) {
    pinyin::JigsawPrint print;
    print.kind = pinyin::JigsawPrint::Kind::Land;
    print.colour = colour;
    print.shapes = shapes;
    return print;
}

// A name written beside its point, on the side the map gives, clear of a dot there.
pinyin::JigsawPrint nameBeside(QPointF at, const MapName& name, double size) {
    // Text is estimated at size units a character. For an islet (size 16) with a three-character
    // name, halfWidth = 16 × 3 / 2 + 6 = 30 and halfHeight = 16 × 0.6 + 3 = 12.6. An empty or
    // unknown side leaves the shift at zero, so the name sits centred on its point.
    const double halfWidth = size * name.name.size() / 2 + 6, halfHeight = size * 0.6 + 3;
    QPointF shift;
    if (name.side == QLatin1String("left")) shift = QPointF(-halfWidth, 0);
    if (name.side == QLatin1String("right")) shift = QPointF(halfWidth, 0);
    if (name.side == QLatin1String("above")) shift = QPointF(0, -halfHeight);
    if (name.side == QLatin1String("below")) shift = QPointF(0, halfHeight);
    return text(kInk, size, at + shift, name.name);
}

// The names of islets and seas on the main map, and the whole inset: its sea, land, island groups, dashed line,
// frame and title.
std::vector<pinyin::JigsawPrint> mapPrints(const ChinaMap& map, const Projection& projection) {
    std::vector<pinyin::JigsawPrint> prints;
    for (const MapName& islet : map.islets)
        prints.push_back(nameBeside(projection.main.map(islet.at), islet, kNameSize * 0.8));
    // Sea names have no side and are centred on their point.
    for (const MapName& sea : map.seas) prints.push_back(text(kSeaBlue, kSeaSize, projection.main.map(sea.at), sea.name));

    const QRectF box = projection.insetBox;
    // Clockwise from the top left; the same list fills the sea square and, with the first corner
    // repeated, draws the frame.
    const QList<QPointF> corners{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    prints.push_back(land(kInsetSea, {corners}));
    for (const MapArea& area : map.inset.land) {
        QList<QList<QPointF>> shapes;
        for (const QPolygonF& outline : area.outlines) {
            // Only what lies inside the frame.
            QPainterPath path;
            path.addPolygon(projection.inset.map(outline));
            QPainterPath frame;
            frame.addRect(box);
            // Each part of the clipped outline becomes its own shape, and slivers of fewer than
            // three points are dropped. An outline wholly outside the frame adds nothing, and an
            // area with no part inside gives no print at all.
            for (const QPolygonF& part : path.intersected(frame).toSubpathPolygons())
                if (part.size() >= 3) shapes << pointsOf(part);
        }
        if (!shapes.isEmpty())
            prints.push_back(land(area.name == QStringLiteral("中国") ? kInsetChina : kInsetAbroad, shapes));
    }
    for (const QLineF& dash : map.inset.dashes)
        prints.push_back(line(kDashRed, 3, {projection.inset.map(dash.p1()), projection.inset.map(dash.p2())}));
    for (const MapName& group : map.inset.islandGroups) {
        const QPointF at = projection.inset.map(group.at);
        QList<QPointF> dot;
        // An octagon of radius 3.5 stands for the dot at each island group's point.
        for (int i = 0; i < 8; ++i)
            dot << at + QPointF(3.5 * std::cos(i * M_PI / 4), 3.5 * std::sin(i * M_PI / 4));
        prints.push_back(land(kInk, {dot}));
        prints.push_back(nameBeside(at, group, kNameSize * 0.7));
    }
    // Repeating the first corner closes the frame into a line of five points.
    prints.push_back(line(kInk, 2, corners + QList<QPointF>{box.topLeft()}));
    // The title's centre is 48 units left of and 16 units above the frame's lower-right corner.
    prints.push_back(text(kInk, kNameSize, box.bottomRight() - QPointF(48, 16), map.inset.name));
    // The dash east of 台湾 lies within the main map as well.
    for (const QLineF& dash : map.inset.dashes)
        if (dash.p1().y() > map.inset.degrees.bottom() - 1.5)
            prints.push_back(line(kDashRed, 3, {projection.main.map(dash.p1()), projection.main.map(dash.p2())}));
    return prints;
}

// A text is assumed to be size units a character wide and size units tall, centred on at; a
// 22-unit sea name of two characters gets a 44 by 22 box. Shapes take the union of their bounding
// boxes, grown by size on each side.
QRectF printBounds(const pinyin::JigsawPrint& print) {
    if (print.kind == pinyin::JigsawPrint::Kind::Text)
        return QRectF(print.at - QPointF(print.size * print.text.size() / 2, print.size / 2),
                      QSizeF(print.size * print.text.size(), print.size));
    QRectF bounds;
    for (const QList<QPointF>& shape : print.shapes) bounds |= QPolygonF(shape).boundingRect();
    return bounds.adjusted(-print.size, -print.size, print.size, print.size);
}

// Each outline becomes a subpath of the same path, so an area made of several islands is one path.
QPainterPath pathOf(const pinyin::JigsawPiece& piece) {
    QPainterPath path;
    for (const QList<QPointF>& outline : piece.outlines) path.addPolygon(QPolygonF(outline));
    path.closeSubpath();
    return path;
}

// Walks every edge, including the closing edge from the last point to the first, since j starts at
// the end. The point is projected onto each edge, with t clamped to the segment. For the edge
// (0,0)–(10,0) and the point (4,3): t = 0.4, the gap is (0,3) and the distance is 3. An edge of
// zero length uses its endpoint, and an empty outline gives INFINITY.
double distanceToEdges(const QList<QPointF>& outline, QPointF point) {
    double nearest = INFINITY;
    for (qsizetype i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const QPointF a = outline[j], ab = outline[i] - a;
        const double length = QPointF::dotProduct(ab, ab);
        const double t = length > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / length, 0.0, 1.0) : 0;
        const QPointF gap = point - (a + t * ab);
        nearest = std::min(nearest, std::hypot(gap.x(), gap.y()));
    }
    return nearest;
}

// Where a piece's name is written: at the point of its largest outline farthest from the outline's edges, so the
// name of a long, bent province stays on it; beside a piece too small to hold it, on the side away from a small
// neighbour.
QPointF nameSpotOf(const pinyin::JigsawPiece& piece, const std::vector<pinyin::JigsawPiece>& all) {
    const QRectF bounds = pinyin::boundsOf(piece);
    // The name goes beside a piece with a handle. beside is half the piece's width plus the name's
    // estimated half width plus 6: for a piece 20 wide with a two-character name, that is 10 + 20
    // + 6 = 36 to the east. It goes west instead when another handle piece's centre lies east of
    // this one, within 60 units.
    if (pinyin::JigsawPuzzle::hasHandle(piece)) {
        bool smallNeighbourEast = false;
        for (const pinyin::JigsawPiece& other : all) {
            const QPointF gap = pinyin::boundsOf(other).center() - bounds.center();
            smallNeighbourEast |= &other != &piece && pinyin::JigsawPuzzle::hasHandle(other) && gap.x() > 0 &&
                                  std::hypot(gap.x(), gap.y()) < 60;
        }
        const double beside = bounds.width() / 2 + kNameSize * piece.name.size() / 2 + 6;
        return bounds.center() + QPointF(smallNeighbourEast ? -beside : beside, 0);
    }
    // Chosen by bounding-box area, not true area. front() needs at least one outline, which
    // readOutlines guarantees for every area read.
    const QList<QPointF>* largest = &piece.outlines.front();
    for (const QList<QPointF>& outline : piece.outlines)
        if (QPolygonF(outline).boundingRect().width() * QPolygonF(outline).boundingRect().height() >
            QPolygonF(*largest).boundingRect().width() * QPolygonF(*largest).boundingRect().height())
            largest = &outline;
    QPointF best = bounds.center();
    double farthest = -1;
    const QRectF box = QPolygonF(*largest).boundingRect();
    // Samples the box every 3 units. If no sample falls inside the outline, best stays at the
    // whole piece's centre.
    for (double y = box.top(); y <= box.bottom(); y += 3)
        for (double x = box.left(); x <= box.right(); x += 3) {
            const QPointF point(x, y);
            if (!pinyin::outlineContains(*largest, point)) continue;
            // Of points about as deep inside, the one nearer the middle of the box reads best.
            const QPointF fromMiddle = point - box.center();
            // A point 20 deep and 40 from the middle scores 20 − 2 = 18, so a point 19 deep at the
            // very middle, scoring 19, wins.
            const double depth = distanceToEdges(*largest, point) - 0.05 * std::hypot(fromMiddle.x(), fromMiddle.y());
            if (depth > farthest) {
                farthest = depth;
                best = point;
            }
        }
    return best;
}

// The free board as a grid of cells, one byte a cell: 0 free, anything else taken.
class Tray {
public:
    // One cell per kTrayCell board units: 400 by 300 cells for a 1600 by 1200 board.
    Tray() : cells_(static_cast<int>(kBoardWidth / kTrayCell), static_cast<int>(kBoardHeight / kTrayCell),
                    QImage::Format_Grayscale8) {
        cells_.fill(0);
        // The board's own edge.
        QPainter painter(&cells_);
        // The pen is 6 cells wide and centred on the image's edge, so about 3 cells (kClearance
        // board units) inside the edge are marked taken.
        painter.setPen(QPen(Qt::white, 2 * kClearance / kTrayCell));
        painter.drawRect(cells_.rect());
    }

    // Works in board units scaled down to cells. The pen, 2 × kClearance wide, also takes
    // everything within kClearance of the shape's outline.
    void take(const QPainterPath& path) {
        QPainter painter(&cells_);
        painter.scale(1 / kTrayCell, 1 / kTrayCell);
        painter.setPen(QPen(Qt::white, 2 * kClearance));
        painter.setBrush(Qt::white);
        painter.drawPath(path);
    }

    // Moves the piece to the free place for it nearest the board's sides, and takes that place; returns the move.
    QPointF place(const QPainterPath& piece) {
        // The mask's cell 0 is bounds.topLeft(). Its pen is kClearance wide, so the piece is
        // padded by half the clearance, and the other shapes in the tray are already padded by a
        // full one.
        const QRectF bounds = piece.boundingRect().adjusted(-kClearance, -kClearance, kClearance, kClearance);
        const int width = static_cast<int>(std::ceil(bounds.width() / kTrayCell)) + 1;
        const int height = static_cast<int>(std::ceil(bounds.height() / kTrayCell)) + 1;
        QImage mask(width, height, QImage::Format_Grayscale8);
        mask.fill(0);
        {
            QPainter painter(&mask);
            painter.scale(1 / kTrayCell, 1 / kTrayCell);
            painter.translate(-bounds.topLeft());
            painter.setPen(QPen(Qt::white, kClearance));
            painter.setBrush(Qt::white);
            painter.drawPath(piece);
        }
        std::vector<QPoint> solid;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (qGray(mask.pixel(x, y)) > 0) solid.emplace_back(x, y);
        // Candidates, best first: near the left or right edge of the board, then near its middle height.
        std::vector<std::pair<double, QPoint>> candidates;
        // Candidates lie every 2 cells. On the 1600 by 1200 board, a centre at (100, 600) costs
        // 100, while one at (100, 300) costs 100 + 0.35 × 300 = 205.
        for (int y = 0; y + height <= cells_.height(); y += 2)
            for (int x = 0; x + width <= cells_.width(); x += 2) {
                const double middleX = (x + width / 2.0) * kTrayCell;
                const double middleY = (y + height / 2.0) * kTrayCell;
                const double cost = std::min(middleX, kBoardWidth - middleX) +
                                    0.35 * std::abs(middleY - kBoardHeight / 2);
                candidates.push_back({cost, QPoint(x, y)});
            }
        std::sort(candidates.begin(), candidates.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        QPoint best = candidates.front().second;
        // Starting above any possible count makes the first candidate always win at first.
        std::size_t fewest = solid.size() + 1;
        for (const auto& [cost, at] : candidates) {
            std::size_t overlaps = 0;
            for (const QPoint& cell : solid)
                if (cells_.constScanLine(at.y() + cell.y())[at.x() + cell.x()] && ++overlaps >= fewest) break;
            if (overlaps < fewest) {
                fewest = overlaps;
                best = at;
            }
            // The candidates are sorted, so the first free place found is the cheapest one. If
            // none is free, the one with the fewest overlapping cells is used.
            if (overlaps == 0) break;
        }
        // Only the mask's solid cells are taken, so later pieces may fill the corners of this
        // piece's box.
        for (const QPoint& cell : solid) cells_.scanLine(best.y() + cell.y())[best.x() + cell.x()] = 255;
        const QPointF target(best.x() * kTrayCell, best.y() * kTrayCell);
        // The returned move carries bounds.topLeft() to the chosen cell, and so carries the piece
        // from its map place to its start.
        return target - bounds.topLeft();
    }

private:
    QImage cells_;
};

}  // namespace

// Lines are appended to map, which is not cleared first. The first line readLine refuses ends the
// read with "path:number: malformed keyword line".
bool readChinaMap(const QString& path, ChinaMap& map, QString& error) {
    std::vector<content::TableLine> lines;
    if (!content::readTableLines(path, lines, error)) return false;
    for (const content::TableLine& row : lines)
        if (!readLine(row.fields[0], row.fields, map)) {
            error = QStringLiteral("%1:%2: malformed %3 line").arg(path).arg(row.number).arg(row.fields[0]);
            return false;
        }
    // A map with no inset line keeps a default, empty rect, and the inset line's own checks make
    // any inset it reads non-empty.
    if (map.provinces.empty() || map.regions.empty() || map.inset.degrees.isEmpty()) {
        error = QStringLiteral("%1: the map needs its provinces, regions and inset").arg(path);
        return false;
    }
    return true;
}

// Uses the same projection and prints as mapLevel, so this box matches what a level draws at its
// place.
QRectF mapBox(const ChinaMap& map) {
    const Projection projection = projectionOf(map);
    QRectF box = projection.main.mapRect(degreesOf(map)) | projection.insetBox;
    for (const pinyin::JigsawPrint& print : mapPrints(map, projection)) box |= printBounds(print);
    return box;
}

pinyin::JigsawLevel mapLevel(const ChinaMap& map, const std::vector<MapArea>& areas, const QString& name,
                             const QString& caption) {
    const Projection projection = projectionOf(map);
    pinyin::JigsawLevel level{name, caption, {}, mapPrints(map, projection)};
    // The order below matters: the stop corner, every print and every piece at its map place are
    // all taken before any start is chosen, so no start covers the map, its names or the stop
    // button.
    Tray tray;
    QPainterPath stopCorner;
    stopCorner.addRect(QRectF(kBoardWidth - kStopCornerWidth, kBoardHeight - kStopCornerHeight, kStopCornerWidth,
                              kStopCornerHeight));
    tray.take(stopCorner);
    for (const pinyin::JigsawPrint& print : level.prints) {
        QPainterPath taken;
        taken.addRect(printBounds(print));
        tray.take(taken);
    }
    for (const MapArea& area : areas) {
        pinyin::JigsawPiece piece;
        piece.name = area.name;
        piece.colour = area.colour;
        for (const QPolygonF& outline : area.outlines) piece.outlines << pointsOf(projection.main.map(outline));
        tray.take(pathOf(piece));
        // Pieces are pushed in the order of areas, so piece i is area i.
        level.pieces.push_back(piece);
    }
    // The largest pieces find their room first.
    std::vector<std::size_t> order(level.pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Measured by bounding box, as in nameSpotOf.
    const auto area = [&](std::size_t i) {
        const QRectF bounds = pinyin::boundsOf(level.pieces[i]);
        return bounds.width() * bounds.height();
    };
    // stable_sort keeps the order of areas among equal sizes, so the same map always gives the
    // same starts.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return area(a) > area(b); });
    for (const std::size_t i : order) {
        pinyin::JigsawPiece& piece = level.pieces[i];
        QPainterPath room = pathOf(piece);
        // A handle's disk joins the piece's room, so no other piece starts over it.
        if (pinyin::JigsawPuzzle::hasHandle(piece))
            room.addEllipse(pinyin::boundsOf(piece).center(), pinyin::JigsawPuzzle::kHandleRadius,
                            pinyin::JigsawPuzzle::kHandleRadius);
        piece.start = tray.place(room);
    }
    // Tags come last, because nameSpotOf looks at every piece of the level to find a small
    // neighbour to the east.
    for (pinyin::JigsawPiece& piece : level.pieces) piece.tag = nameSpotOf(piece, level.pieces);
    return level;
}

}  // namespace game
