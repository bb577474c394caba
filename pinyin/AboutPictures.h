#pragma once

#include <QPixmap>

namespace pinyin {

// The two pictures of the about window, drawn in code: a speech bubble with the letters "ā á ǎ à" and a
// smiling star.
QPixmap pinyinBubblePicture(int size);
QPixmap smilingStarPicture(int size);

}  // namespace pinyin
