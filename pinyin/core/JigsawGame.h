#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace pinyin {

// A jigsaw game as its file describes it. The file is UTF-8 text; its first line is the signature
// "PIMBRA-JIGSAW 1", every other line a keyword and its fields a tab apart:
//   board   <width> <height>                    the playing area in board units
//   praise  <words>                             shown when the last piece is in place
//   sound   <base64 of a WAV file>              played when the last piece is in place
//   piece   <name> <#rrggbb> <dx>,<dy> <outline>...
// A piece is drawn at its place by its outlines (each "x,y x,y ...", board units) and starts moved by dx, dy
// from there.
struct JigsawPiece {
    QString name;
    QString colour;
    QPointF start;
    QList<QList<QPointF>> outlines;
};

struct JigsawGame {
    QSizeF board;
    QString praise;
    QByteArray praiseSound;
    std::vector<JigsawPiece> pieces;
};

inline constexpr char kJigsawSignature[] = "PIMBRA-JIGSAW";

// Reads a game file's bytes. Returns false with a message naming the line at fault when the file is no game or a
// line is malformed.
bool readJigsawGame(const QByteArray& bytes, JigsawGame& game, QString& error);

// True when the point lies inside the outline (even-odd rule).
bool outlineContains(const QList<QPointF>& outline, QPointF point);

}  // namespace pinyin
