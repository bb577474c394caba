/*
 * Reads game and movie files into memory whole, refusing anything beyond kLargestWholeMovie bytes.
 */
#include "WholeMovie.h"

#include <QFile>
#include <QFileInfo>

namespace pinyin {

bool tooLargeToReadWhole(const QString& path) { return QFileInfo(path).size() > kLargestWholeMovie; }

std::optional<QByteArray> readWholeMovie(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Reading one byte past the limit tells an over-limit file apart from one of exactly the
    // limit.
    QByteArray bytes = file.read(kLargestWholeMovie + 1);
    if (bytes.size() > kLargestWholeMovie || file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

}  // namespace pinyin
