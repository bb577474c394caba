#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace vorda {

// One spoken character: its clip in the voice file (milliseconds) and, in the lesson's character list, its
// pinyin with tone marks.
struct WordClip {
    QString word;
    std::int32_t RECbegin = 0;
    std::int32_t RECend = 0;
    QString pinyin;

    bool operator==(const WordClip&) const = default;
};

// A list of spoken characters. Lists are numbered from 1 where the program talks about them: entry i is
// element i - 1.
using ClipList = std::vector<WordClip>;

}  // namespace vorda
