/*
 * Chooses one of three placements for the picture from the width the text leaves in the window.
 */
#include "PictureLayout.h"

namespace vorda {

PicturePlacement placePicture(double windowWidth, const TextBox& text, double picwidth, double picheight) {
    PicturePlacement p;
    p.left = text.left + text.width + 5;
    // Beside needs room for the picture plus 20 twips. Example: window 6000, text 5000 and picture
    // 3000 fall to Scaled at 900 by 1500.
    if (windowWidth - text.width - picwidth - 20 >= 0) {
        p.kind = PicturePlacement::Kind::Beside;
        p.top = text.top;
        p.width = picwidth;
        p.height = picheight;
    } else if (windowWidth - text.width < 0) {
        p.kind = PicturePlacement::Kind::Hidden;
    } else {
        p.kind = PicturePlacement::Kind::Scaled;
        p.width = (windowWidth - text.width) * 0.9;
        p.height = p.width * 5 / 3;
        p.top = (text.height - p.height) / 2 + text.top;
    }
    return p;
}

}  // namespace vorda
