#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace movies {

// A text written on the screen and the pinyin (tone numbers) said while it is there.
struct ShownAndSaid {
    QString shown;
    QString said;
};

// What the movie of one pinyin item teaches.
struct PinyinLesson {
    QString item;
    QString group;                       // the tag drawn in the movie: 单韵母, 声母, 复韵母, 前鼻韵母, 后鼻韵母,
                                         // 特殊韵母 or 整体认读音节
    QString said;                        // how the item itself is said
    std::optional<ShownAndSaid> reading;  // the syllable an initial is read with in class, e.g. 玻 bō
    std::vector<ShownAndSaid> tones;     // the four tones of a single final
    ShownAndSaid example;                // a word with the item, shown as "characters pinyin"
    QString picture;                     // the name of the drawing of the example
};

struct PinyinLessonTable {
    std::vector<PinyinLesson> lessons;
    ShownAndSaid invitation;  // what the idle movie shows and says

    const PinyinLesson* find(const QString& item) const;
};

// Reads the tab-separated lesson table; lines starting with "#" and empty lines are skipped. Returns false with
// a message naming the line when a line is malformed or the idle line is missing.
bool readPinyinLessonTable(const QString& path, PinyinLessonTable& table, QString& error);

}  // namespace movies
