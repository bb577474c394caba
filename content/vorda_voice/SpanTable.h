#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace vordavoice {

// One span that the lesson database names: where it lies in the voice file, the table that names it ("recnum",
// "duoyin" for a lesson's own reading, or "lesson_<ID>"), the character and its pinyin with tone marks (empty for
// punctuation).
struct NamedSpan {
    std::int32_t from = 0;
    std::int32_t to = 0;
    QString table;
    QString word;
    QString pinyin;
};

struct SpanTable {
    std::vector<NamedSpan> spans;
    QString problem;  // empty when the whole table was read
};

// Reads the tab-separated list written beside the lesson database: a header line "from to table word pinyin",
// then one span a line. A line that does not fit stops the reading with its line number in `problem`.
SpanTable readSpanTable(const QString& path);
SpanTable parseSpanTable(const QString& text);

// The lesson number of a lesson table's name ("lesson_28" gives 28); -1 for any other name.
std::int32_t lessonOfTable(const QString& table);

}  // namespace vordavoice
