#pragma once

#include "PictureEncoder.h"

namespace editor {

// Reads a picture of any format Qt reads, by its content, and encodes it as PNG.
class QtPictureEncoder : public PictureEncoder {
public:
    QByteArray png(const QString& path) const override;
};

}  // namespace editor
