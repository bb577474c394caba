/*
 * Tells a movie file's kind from its first bytes. A file that opens but is empty or short matches
 * no signature and counts as Video.
 */
#include "MovieKind.h"

#include "JigsawGame.h"

#include <QFile>

namespace pinyin {

MovieKind movieKindOf(const QByteArray& firstBytes) {
    const QByteArray signature = firstBytes.left(3);
    if (signature == "FWS" || signature == "CWS" || signature == "ZWS") return MovieKind::Flash;
    if (firstBytes.startsWith(kJigsawSignature)) return MovieKind::Game;
    return MovieKind::Video;
}

MovieKind movieKindOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return MovieKind::Missing;
    // Reads only as many bytes as the jigsaw signature has, which also covers the three-byte Flash
    // check.
    return movieKindOf(file.read(sizeof kJigsawSignature - 1));
}

}  // namespace pinyin
