#pragma once

#include <QByteArray>
#include <QString>

namespace editor {

// Turns a picture file of any format the person chose into the bytes saved as a lesson picture. Reading
// pictures takes Qt Gui, so the window gives the real one.
class PictureEncoder {
public:
    virtual ~PictureEncoder() = default;
    // The picture as PNG; empty when it cannot be read.
    virtual QByteArray png(const QString& path) const = 0;
};

}  // namespace editor
