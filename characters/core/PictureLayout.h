#pragma once

namespace vorda {

// Where the lesson picture goes beside the lesson text, in twips.
struct PicturePlacement {
    enum class Kind {
        Beside,  // full design size beside the text; visibility left as it was
        Hidden,  // no room at all: the picture is hidden
        Scaled,  // shrunk into the room beside the text, centred on it vertically, and shown
    };
    Kind kind = Kind::Beside;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct TextBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Places Image1 for a window windowWidth wide with the lesson text at text; picwidth and picheight are the
// picture's design size. For Hidden only left is meaningful.
PicturePlacement placePicture(double windowWidth, const TextBox& text, double picwidth, double picheight);

}  // namespace vorda
