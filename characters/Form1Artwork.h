#pragma once

#include <QPixmap>
#include <QSize>

// Pictures of the window drawn at run time: the toolbar images, the pointer images of the reading modes,
// the welcome and default lesson pictures and the quiz decorations.
namespace vorda::artwork {

// Images of ImageList1, numbered from 1: 1 lessons, 2 one character, 3 one row, 4 whole lesson, 5 practice,
// 6 reading aloud on, 7 reading aloud off, 8 volume, 9 help, 10 quit.
inline constexpr int imageCount = 10;
QPixmap toolbarImage(int index);

// Pointer pictures over the lesson text: whole lesson, one row, one character.
enum class Pointer { WholeLesson, OneRow, OneCharacter };
QPixmap pointerPicture(Pointer mode);
// Where the pointer's hot spot lies in its picture.
QPoint pointerHotSpot();

QPixmap welcomePicture(QSize size);
QPixmap defaultLessonPicture(QSize size);
QPixmap helpPicture(QSize size);
QPixmap badge(int number, int side);
QPixmap listenPicture(int side, int variant);

}  // namespace vorda::artwork
