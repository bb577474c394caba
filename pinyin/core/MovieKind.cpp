#include "MovieKind.h"

#include <QFile>

namespace pinyin {

MovieKind movieKindOf(const QByteArray& firstBytes) {
    const QByteArray signature = firstBytes.left(3);
    if (signature == "FWS" || signature == "CWS" || signature == "ZWS") return MovieKind::Flash;
    return MovieKind::Video;
}

MovieKind movieKindOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return MovieKind::Missing;
    return movieKindOf(file.read(3));
}

}  // namespace pinyin
