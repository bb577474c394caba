#include "JigsawGame.h"

#include <QStringList>
#include <cmath>

namespace pinyin {

namespace {

// A number of the board: finite, as "nan" and "inf" would read as numbers yet place nothing anywhere.
bool readNumber(const QString& text, double& number) {
    bool ok = false;
    number = text.toDouble(&ok);
    return ok && std::isfinite(number);
}

bool readPoint(const QString& text, QPointF& point) {
    const QStringList xy = text.split(QLatin1Char(','));
    double x = 0, y = 0;
    if (xy.size() != 2 || !readNumber(xy[0], x) || !readNumber(xy[1], y)) return false;
    point = QPointF(x, y);
    return true;
}

bool readOutline(const QString& text, QList<QPointF>& outline) {
    for (const QString& written : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QPointF point;
        if (!readPoint(written, point)) return false;
        outline << point;
    }
    return outline.size() >= 3;
}

bool readPiece(const QStringList& fields, JigsawPiece& piece) {
    if (fields.size() < 5 || fields[1].isEmpty()) return false;
    piece.name = fields[1];
    piece.colour = fields[2];
    if (!piece.colour.startsWith(QLatin1Char('#')) || piece.colour.size() != 7) return false;
    if (!readPoint(fields[3], piece.start)) return false;
    for (qsizetype i = 4; i < fields.size(); ++i) {
        QList<QPointF> outline;
        if (!readOutline(fields[i], outline)) return false;
        piece.outlines << outline;
    }
    return true;
}

}  // namespace

bool readJigsawGame(const QByteArray& bytes, JigsawGame& game, QString& error) {
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines[0].trimmed() != QLatin1String(kJigsawSignature) + QStringLiteral(" 1")) {
        error = QStringLiteral("1: not a jigsaw game");
        return false;
    }
    game = {};
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty()) continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool ok = false;
        if (fields[0] == QLatin1String("board") && fields.size() == 3) {
            double width = 0, height = 0;
            ok = readNumber(fields[1], width) && readNumber(fields[2], height) && width > 0 && height > 0;
            game.board = QSizeF(width, height);
        } else if (fields[0] == QLatin1String("praise") && fields.size() == 2) {
            game.praise = fields[1];
            ok = true;
        } else if (fields[0] == QLatin1String("sound") && fields.size() == 2) {
            game.praiseSound = QByteArray::fromBase64(fields[1].toLatin1());
            ok = !game.praiseSound.isEmpty();
        } else if (fields[0] == QLatin1String("piece")) {
            JigsawPiece piece;
            ok = readPiece(fields, piece);
            game.pieces.push_back(piece);
        }
        if (!ok) {
            error = QStringLiteral("%1: malformed %2 line").arg(n + 1).arg(fields[0]);
            return false;
        }
    }
    if (game.board.isEmpty() || game.pieces.empty()) {
        error = QStringLiteral("the game has no board or no pieces");
        return false;
    }
    return true;
}

bool outlineContains(const QList<QPointF>& outline, QPointF point) {
    bool inside = false;
    for (qsizetype i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const QPointF a = outline[i], b = outline[j];
        if ((a.y() > point.y()) != (b.y() > point.y()) &&
            point.x() < (b.x() - a.x()) * (point.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

}  // namespace pinyin
