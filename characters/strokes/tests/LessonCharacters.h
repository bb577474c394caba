#pragma once

#include <QString>
#include <vector>

namespace strokes::fixtures {

// The Chinese characters of the default lessons (content/lessons/lessons.txt: the lesson names and texts), each
// once, in the order they first appear.
std::vector<char32_t> lessonCharacters(const QString& lessonTexts);

}  // namespace strokes::fixtures
