/*
 * Decodes a picture by its content, whatever its extension, and re-encodes it as PNG bytes in
 * memory.
 */
#include "QtPictureEncoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace editor {

QByteArray QtPictureEncoder::png(const QString& path) const {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    // An unreadable or unencodable picture yields an empty array.
    if (image.isNull() || !image.save(&out, "PNG")) return {};
    return png;
}

}  // namespace editor
