#pragma once

#include <QImage>

class QVideoFrame;

namespace pinyin {

// The picture of a decoded video frame, converted on the processor. Qt's own conversion sets up a graphics context
// (and with it the whole OpenGL driver) for the first frame it converts; the frames the decoders hand over here
// (planar and semi-planar 8-bit YUV 4:2:0, packed RGB) need none. A frame that cannot be read, or whose picture
// cannot be made (too large a size, no memory for it), gives a null image.
QImage framePicture(const QVideoFrame& frame);

}  // namespace pinyin
