/*
 * Reads and writes jigsaw games in a line-based text form. A signature line with version 1 comes
 * first, then tab-separated lines for the board size, praise text and base64 praise sound. Each
 * level has its name, its prints (filled lands, lines and texts), and its pieces with a start
 * point, outlines, an optional tag point and a base64 voice. readJigsawGame checks each line
 * through the small readers and stops at the first bad one; writeJigsawGame writes the same
 * keywords with one decimal per number. The last three functions measure piece outlines.
 */
#include "JigsawGame.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace pinyin {

namespace {

// A number of the board: finite, as "nan" and "inf" would read as numbers yet place nothing anywhere.
bool readNumber(const QString& text, double& number) {
    bool ok = false;
    number = text.toDouble(&ok);
    return ok && std::isfinite(number);
}

// The longest side a board may have. The view sizes its texts by the board and turns them into whole pixels, so
// a board of 1e300 units would give a number no int holds; a real board is about a thousand units wide.
constexpr double kLongestBoardSide = 100000;

// Reads "x,y" as exactly two finite numbers: "12.5,40" gives (12.5, 40), while "1,2,3" or "1"
// fails.
bool readPoint(const QString& text, QPointF& point) {
    const QStringList xy = text.split(QLatin1Char(','));
    double x = 0, y = 0;
    if (xy.size() != 2 || !readNumber(xy[0], x) || !readNumber(xy[1], y)) return false;
    point = QPointF(x, y);
    return true;
}

// Points are separated by spaces, and runs of spaces are skipped. Each point is appended to
// points, and the read fails on any bad point or on fewer than fewest points in all.
bool readPoints(const QString& text, QList<QPointF>& points, qsizetype fewest) {
    for (const QString& written : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QPointF point;
        if (!readPoint(written, point)) return false;
        points << point;
    }
    return points.size() >= fewest;
}

// Each field from index from to the end is one outline of three points or more, and at least one
// such field is needed.
bool readOutlines(const QStringList& fields, qsizetype from, QList<QList<QPointF>>& outlines) {
    if (from >= fields.size()) return false;
    for (qsizetype i = from; i < fields.size(); ++i) {
        QList<QPointF> outline;
        if (!readPoints(fields[i], outline, 3)) return false;
        outlines << outline;
    }
    return true;
}

// A # followed by six hex digits in either case, such as "#ffA500".
bool isColour(const QString& text) {
    return text.size() == 7 && text.startsWith(QLatin1Char('#')) &&
           std::all_of(text.begin() + 1, text.end(), [](QChar c) { return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'); });
}

// Fields are piece, name, colour, start point, then one or more outlines. The name and colour are
// stored before they are checked.
bool readPiece(const QStringList& fields, JigsawPiece& piece) {
    if (fields.size() < 5 || fields[1].isEmpty()) return false;
    piece.name = fields[1];
    piece.colour = fields[2];
    return isColour(piece.colour) && readPoint(fields[3], piece.start) && readOutlines(fields, 4, piece.outlines);
}

// A land is a colour and outlines. A line has four fields: colour, size and one run of two points
// or more. A text has five: colour, size, point and non-empty text. Lines and texts need a
// positive size.
bool readPrint(const QStringList& fields, JigsawPrint& print) {
    const QString& kind = fields[0];
    if (fields.size() < 2 || !isColour(fields[1])) return false;
    print.colour = fields[1];
    if (kind == QLatin1String("land")) {
        print.kind = JigsawPrint::Kind::Land;
        return readOutlines(fields, 2, print.shapes);
    }
    if (fields.size() != (kind == QLatin1String("line") ? 4 : 5) || !readNumber(fields[2], print.size) ||
        print.size <= 0)
        return false;
    if (kind == QLatin1String("line")) {
        print.kind = JigsawPrint::Kind::Line;
        QList<QPointF> run;
        if (!readPoints(fields[3], run, 2)) return false;
        print.shapes << run;
        return true;
    }
    print.kind = JigsawPrint::Kind::Text;
    print.text = fields[4];
    return readPoint(fields[3], print.at) && !print.text.isEmpty();
}

// Looks only in the given level, so say and tag lines name a piece of the current level; with
// duplicate names, the first piece wins.
JigsawPiece* pieceNamed(JigsawLevel& level, const QString& name) {
    for (JigsawPiece& piece : level.pieces)
        if (piece.name == name) return &piece;
    return nullptr;
}

}  // namespace

bool readJigsawGame(const QByteArray& bytes, JigsawGame& game, QString& error) {
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // The first line, trimmed, must be the signature followed by " 1".
    if (lines.isEmpty() || lines[0].trimmed() != QLatin1String(kJigsawSignature) + QStringLiteral(" 1")) {
        error = QStringLiteral("1: not a jigsaw game");
        return false;
    }
    // game is cleared only after the signature matches; on a later error it keeps what was read so
    // far.
    game = {};
    // Lines before the first level line make a level of their own: a game of one level needs none.
    game.levels.emplace_back();
    bool levelNamed = false;
    for (qsizetype n = 1; n < lines.size(); ++n) {
        // Trimming drops surrounding whitespace, including a carriage return left by CRLF line
        // ends.
        const QString line = lines[n].trimmed();
        if (line.isEmpty()) continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString& keyword = fields[0];
        // level is the level current before this line. The level branch uses game.levels.back()
        // afresh instead, since emplace_back may move the levels and leave level dangling.
        JigsawLevel& level = game.levels.back();
        bool ok = false;
        // Both sides must be above 0 and at most kLongestBoardSide.
        if (keyword == QLatin1String("board") && fields.size() == 3) {
            double width = 0, height = 0;
            ok = readNumber(fields[1], width) && readNumber(fields[2], height) && width > 0 && height > 0 &&
                 width <= kLongestBoardSide && height <= kLongestBoardSide;
            game.board = QSizeF(width, height);
        } else if (keyword == QLatin1String("praise") && fields.size() == 2) {
            game.praise = fields[1];
            ok = true;
        } else if (keyword == QLatin1String("sound") && fields.size() == 2) {
            game.praiseSound = QByteArray::fromBase64(fields[1].toLatin1());
            ok = !game.praiseSound.isEmpty();
        } else if (keyword == QLatin1String("level") && (fields.size() == 2 || fields.size() == 3)) {
            ok = !fields[1].isEmpty();
            // The implicit first level is reused while it is still unnamed and empty. A file
            // starting "level a", then pieces, then "level b" gives two levels, not three.
            if (levelNamed || !level.pieces.empty() || !level.prints.empty()) game.levels.emplace_back();
            game.levels.back().name = fields[1];
            game.levels.back().caption = fields.value(2);
            levelNamed = true;
        } else if (keyword == QLatin1String("piece")) {
            JigsawPiece piece;
            ok = readPiece(fields, piece);
            level.pieces.push_back(piece);
        } else if (keyword == QLatin1String("say") && fields.size() == 3) {
            JigsawPiece* piece = pieceNamed(level, fields[1]);
            ok = piece != nullptr;
            if (ok) piece->voice = QByteArray::fromBase64(fields[2].toLatin1());
            // A voice that decodes to no bytes fails the line.
            ok = ok && !piece->voice.isEmpty();
        } else if (keyword == QLatin1String("tag") && fields.size() == 3) {
            JigsawPiece* piece = pieceNamed(level, fields[1]);
            QPointF at;
            ok = piece != nullptr && readPoint(fields[2], at);
            if (ok) piece->tag = at;
        } else if (keyword == QLatin1String("land") || keyword == QLatin1String("line") ||
                   keyword == QLatin1String("text")) {
            JigsawPrint print;
            ok = readPrint(fields, print);
            level.prints.push_back(print);
        }
        // Unknown keywords and wrong field counts also end here: a fifth line "board\t10" gives
        // "5: malformed board line".
        if (!ok) {
            error = QStringLiteral("%1: malformed %2 line").arg(n + 1).arg(keyword);
            return false;
        }
    }
    const auto empty = [](const JigsawLevel& level) { return level.pieces.empty(); };
    // An unset board is empty. Every level needs a piece, the implicit first level included.
    if (game.board.isEmpty() || std::any_of(game.levels.begin(), game.levels.end(), empty)) {
        error = QStringLiteral("the game has no board or a level without pieces");
        return false;
    }
    // A line or a text larger than the board is no print of it.
    const double largest = std::min(game.board.width(), game.board.height());
    for (const JigsawLevel& level : game.levels)
        for (const JigsawPrint& print : level.prints)
            if (print.size > largest) {
                error = QStringLiteral("a line or text is larger than the board");
                return false;
            }
    return true;
}

namespace {

// Writes one decimal, so 12.34 becomes "12.3" and a written game holds coordinates rounded to
// tenths.
QString number(double value) { return QString::number(value, 'f', 1); }

QString pointText(QPointF point) { return number(point.x()) + u',' + number(point.y()); }

QString pointsText(const QList<QPointF>& points) {
    QStringList written;
    for (const QPointF& point : points) written << pointText(point);
    return written.join(u' ');
}

QString outlinesText(const QList<QList<QPointF>>& outlines) {
    QStringList written;
    for (const QList<QPointF>& outline : outlines) written << pointsText(outline);
    return written.join(u'\t');
}

}  // namespace

// Writes lines in the order the reader accepts them. For each level it writes the level line, then
// its prints, then each piece followed by its tag and say lines, which must come after the piece
// they name.
QByteArray writeJigsawGame(const JigsawGame& game) {
    QString text = QLatin1String(kJigsawSignature) + QStringLiteral(" 1\n");
    text += QStringLiteral("board\t%1\t%2\npraise\t%3\n").arg(number(game.board.width()), number(game.board.height()),
                                                                game.praise);
    if (!game.praiseSound.isEmpty()) text += QStringLiteral("sound\t") + QString::fromLatin1(game.praiseSound.toBase64()) + u'\n';
    for (const JigsawLevel& level : game.levels) {
        // An unnamed level gets no level line, so it reads back into the implicit first level.
        if (!level.name.isEmpty())
            text += QStringLiteral("level\t") + level.name + (level.caption.isEmpty() ? QString() : u'\t' + level.caption) + u'\n';
        for (const JigsawPrint& print : level.prints) {
            switch (print.kind) {
            case JigsawPrint::Kind::Land:
                text += QStringLiteral("land\t%1\t%2\n").arg(print.colour, outlinesText(print.shapes));
                break;
            case JigsawPrint::Kind::Line:
                // A line print writes only its first shape, the one run the reader stores.
                text += QStringLiteral("line\t%1\t%2\t%3\n").arg(print.colour, number(print.size), pointsText(print.shapes.value(0)));
                break;
            case JigsawPrint::Kind::Text:
                text += QStringLiteral("text\t%1\t%2\t%3\t%4\n").arg(print.colour, number(print.size), pointText(print.at), print.text);
                break;
            }
        }
        for (const JigsawPiece& piece : level.pieces) {
            text += QStringLiteral("piece\t%1\t%2\t%3\t%4\n").arg(piece.name, piece.colour, pointText(piece.start),
                                                                   outlinesText(piece.outlines));
            if (piece.tag) text += QStringLiteral("tag\t%1\t%2\n").arg(piece.name, pointText(*piece.tag));
            if (!piece.voice.isEmpty())
                text += QStringLiteral("say\t%1\t%2\n").arg(piece.name, QString::fromLatin1(piece.voice.toBase64()));
        }
    }
    return text.toUtf8();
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

// Returns the smallest rectangle around every point of every outline. With no points, left stays
// above right and a null rectangle is returned.
QRectF boundsOf(const JigsawPiece& piece) {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const QList<QPointF>& outline : piece.outlines)
        for (const QPointF& p : outline) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    return left <= right ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

// Returns the tag when set. Otherwise it takes the outline with the largest absolute shoelace sum,
// which is twice its area with a sign set by its direction, and returns the centre of that
// outline's box. The strict comparison keeps the first of equal outlines, and starting at −1 lets
// a zero-area outline be chosen. With no outlines, the result is the centre of a null rectangle.
QPointF nameSpot(const JigsawPiece& piece) {
    if (piece.tag) return *piece.tag;
    JigsawPiece largest;
    double largestArea = -1;
    for (const QList<QPointF>& outline : piece.outlines) {
        double area = 0;
        for (qsizetype i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
            area += outline[j].x() * outline[i].y() - outline[i].x() * outline[j].y();
        if (std::abs(area) > largestArea) {
            largestArea = std::abs(area);
            largest.outlines = {outline};
        }
    }
    return boundsOf(largest).center();
}

}  // namespace pinyin
