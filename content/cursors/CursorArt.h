#pragma once

#include "AniWriter.h"

#include <vector>

// The default animated pointers of the character trainer, drawn at 32 × 32 pixels.
namespace cursors {

struct AnimatedPointer {
    std::vector<ui::CursorFrame> frames;
    std::vector<ui::AniStep> steps;
};

// A yellow pencil pointing up and to the left with its tip, a star twinkling beside it (tu/shubiao.ani).
AnimatedPointer pencilPointer();

// A little chick pointing with its beak, flapping a wing and blinking now and then (tu/dongwu2.ani).
AnimatedPointer chickPointer();

}  // namespace cursors
