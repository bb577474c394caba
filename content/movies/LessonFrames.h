#pragma once

#include "LessonScript.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace movies {

// The picture of a pinyin movie or of the idle movie at ms from its start: what the script's step at that time
// shows, on a background whose colours follow the item's group (an empty group: the idle movie's colours).
// The scene is laid out for 640 by 480 and scaled to size.
QImage drawLessonFrame(const LessonScript& script, const QString& group, int ms, QSize size);

}  // namespace movies
