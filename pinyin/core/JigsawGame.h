#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace pinyin {

// A jigsaw game as its file describes it. The file is UTF-8 text; its first line is the signature
// "PIMBRA-JIGSAW 1", every other line a keyword and its fields a tab apart:
//   board   <width> <height>                    the playing area in board units, at most 100000 a side
//   praise  <words>                             shown when the last piece is in place
//   sound   <base64 of a WAV file>              played when the last piece is in place
//   level   <name> <caption>                    starts a level (the caption may be left out): the lines after it,
//                                               up to the next level line, belong to that level
//   piece   <name> <#rrggbb> <dx>,<dy> <outline>...
//   say     <piece name> <base64 of a WAV file> said when that piece snaps in
//   tag     <piece name> <x>,<y>                where the piece's name is written once it is in place
//   land    <#rrggbb> <outline>...              printed on the board, under the pieces
//   line    <#rrggbb> <width> <x,y x,y ...>     printed on the board
//   text    <#rrggbb> <size> <x>,<y> <words>    printed on the board, its middle on the point
// A piece is drawn at its place by its outlines (each "x,y x,y ...", board units) and starts moved by dx, dy
// from there. A file without a level line is a game of one level. "say" and "tag" name a piece of their level
// given before them.
struct JigsawPiece {
    QString name;
    QString colour;
    QPointF start;
    QList<QList<QPointF>> outlines;
    std::optional<QPointF> tag;
    QByteArray voice;
};

// What a level prints on the board: a filled shape, a line or a text.
struct JigsawPrint {
    enum class Kind { Land, Line, Text };
    Kind kind = Kind::Land;
    QString colour;
    double size = 0;                // the line's width or the text's height
    QList<QList<QPointF>> shapes;   // the land's outlines, or the line's one run of points
    QPointF at;                     // the text's middle
    QString text;
};

struct JigsawLevel {
    QString name;
    QString caption;
    std::vector<JigsawPiece> pieces;
    std::vector<JigsawPrint> prints;
};

struct JigsawGame {
    QSizeF board;
    QString praise;
    QByteArray praiseSound;
    std::vector<JigsawLevel> levels;
};

inline constexpr char kJigsawSignature[] = "PIMBRA-JIGSAW";

// Reads a game file's bytes. Returns false with a message naming the line at fault when the file is no game or a
// line is malformed.
bool readJigsawGame(const QByteArray& bytes, JigsawGame& game, QString& error);

// The game file's bytes for the game: what readJigsawGame reads back as the same game (numbers to a tenth).
QByteArray writeJigsawGame(const JigsawGame& game);

// True when the point lies inside the outline (even-odd rule).
bool outlineContains(const QList<QPointF>& outline, QPointF point);

// The smallest rectangle holding every outline of the piece, at its place.
QRectF boundsOf(const JigsawPiece& piece);

// Where the piece's name is written once it is in place: its tag, or the middle of its largest outline.
QPointF nameSpot(const JigsawPiece& piece);

}  // namespace pinyin
