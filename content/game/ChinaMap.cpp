#include "ChinaMap.h"

#include "TextTable.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Degrees of longitude shrink towards the north; the middle of the country sets one factor for the whole map.
constexpr double kLongitudeFactor = 0.82;

bool readOutline(const QString& text, QPainterPath& path) {
    QPolygonF polygon;
    for (const QString& point : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList lonLat = point.split(QLatin1Char(','));
        bool okLon = false, okLat = false;
        if (lonLat.size() != 2) return false;
        polygon << QPointF(lonLat[0].toDouble(&okLon), lonLat[1].toDouble(&okLat));
        if (!okLon || !okLat) return false;
    }
    if (polygon.size() < 3) return false;
    path.addPolygon(polygon);
    path.closeSubpath();
    return true;
}

QString pointsText(const QPolygonF& polygon) {
    QStringList points;
    for (const QPointF& p : polygon)
        points << QStringLiteral("%1,%2").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1);
    return points.join(QLatin1Char(' '));
}

}  // namespace

bool readChinaMap(const QString& path, ChinaMap& map, QString& error) {
    std::vector<content::TableLine> lines;
    if (!content::readTableLines(path, lines, error)) return false;
    for (const content::TableLine& row : lines) {
        const int lineNumber = row.number;
        const QStringList& fields = row.fields;
        bool ok = false;
        if (fields[0] == QLatin1String("land") && fields.size() == 3) {
            QPainterPath land;
            ok = readOutline(fields[2], land);
            map.land.push_back(land);
        } else if (fields[0] == QLatin1String("piece") && fields.size() == 8) {
            double bounds[4];
            ok = QColor::isValidColorName(fields[2]);
            for (int i = 0; i < 4; ++i) {
                bool number = false;
                bounds[i] = fields[3 + i].toDouble(&number);
                ok = ok && number;
            }
            const int column = fields[7].toInt();
            ok = ok && (column == 1 || column == 2);
            map.pieces.push_back({fields[1], QColor::fromString(fields[2]),
                                  QRectF(QPointF(bounds[0], bounds[2]), QPointF(bounds[1], bounds[3])), column});
        }
        if (!ok) {
            error = QStringLiteral("%1:%2: malformed %3 line").arg(path).arg(lineNumber).arg(fields[0]);
            return false;
        }
    }
    return true;
}

std::vector<BoardPiece> cutIntoPieces(const ChinaMap& map) {
    QPainterPath land;
    for (const QPainterPath& part : map.land) land.addPath(part);
    const QRectF degrees = land.boundingRect();
    const double scale = kMapWidth / (degrees.width() * kLongitudeFactor);
    const double top = (kBoardHeight - degrees.height() * scale) / 2;
    // Degrees to board units: east to the right, north up.
    QTransform toBoard;
    toBoard.translate(kBoardWidth - kMapWidth - 10, top + degrees.bottom() * scale);
    toBoard.scale(scale * kLongitudeFactor, -scale);
    toBoard.translate(-degrees.left(), 0);

    std::vector<BoardPiece> pieces;
    std::vector<QRectF> boxes;
    for (const MapPieceBounds& bounds : map.pieces) {
        QPainterPath area;
        area.addRect(bounds.degrees);
        const QPainterPath cut = toBoard.map(land.intersected(area));
        BoardPiece piece{bounds.name, bounds.colour, {}, {}};
        for (const QPolygonF& polygon : cut.toSubpathPolygons()) piece.outlines.push_back(polygon);
        pieces.push_back(piece);
        boxes.push_back(cut.boundingRect());
    }
    for (const int column : {1, 2}) {
        double heights = 0;
        int count = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (map.pieces[i].trayColumn == column) heights += boxes[i].height(), ++count;
        const double gap = (kBoardHeight - heights) / (count + 1);
        const double centreX = kTrayWidth / 4 * (2 * column - 1);
        double top = gap;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (map.pieces[i].trayColumn != column) continue;
            const QRectF& box = boxes[i];
            QPointF start(centreX - box.center().x(), top - box.top());
            start.setX(std::clamp(start.x(), 5 - box.left(), kBoardWidth - 5 - box.right()));
            start.setY(std::clamp(start.y(), 5 - box.top(), kBoardHeight - 5 - box.bottom()));
            pieces[i].start = start;
            top += box.height() + gap;
        }
    }
    return pieces;
}

QByteArray gameFile(const std::vector<BoardPiece>& pieces, const QString& praise, const QByteArray& praiseWav) {
    QString text = QStringLiteral("PIMBRA-JIGSAW 1\nboard\t%1\t%2\npraise\t%3\n").arg(kBoardWidth).arg(kBoardHeight).arg(praise);
    for (const BoardPiece& piece : pieces) {
        text += QStringLiteral("piece\t%1\t%2\t%3,%4").arg(piece.name, piece.colour.name())
                    .arg(piece.start.x(), 0, 'f', 1).arg(piece.start.y(), 0, 'f', 1);
        for (const QPolygonF& outline : piece.outlines) text += QLatin1Char('\t') + pointsText(outline);
        text += QLatin1Char('\n');
    }
    text += QStringLiteral("sound\t%1\n").arg(QString::fromLatin1(praiseWav.toBase64()));
    return text.toUtf8();
}

}  // namespace game
