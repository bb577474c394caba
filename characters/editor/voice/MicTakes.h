#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <map>
#include <vector>

namespace editor {

// A row of a lesson read into the microphone, with where each of its spoken characters starts and ends.
struct RowTake {
    std::vector<float> samples;  // at the voice file's rate
    // One more than the row's spoken characters: character k is boundaries[k]..boundaries[k + 1] (samples).
    QVector<int> boundaries;
};

// What the parent recorded for one lesson: its reading rows (the title first) and isolated characters.
struct LessonTakes {
    QHash<int, RowTake> rows;
    QHash<QString, std::vector<float>> characters;
};

// The recordings of this session, by lesson number (a map, so that a lesson's recordings stay where they are while
// others are added).
using MicTakes = std::map<QString, LessonTakes>;

}  // namespace editor
