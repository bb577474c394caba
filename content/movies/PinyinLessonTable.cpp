/*
 * Parses the pinyin lesson table. One "idle" row supplies the invitation pair, and every other row
 * must be a seven-field lesson. parseLesson checks the required texts, treats "-" in the reading
 * and tones columns as absent, and builds shown=said pairs. The reader stops at the first
 * malformed row and fails if no idle row was seen.
 */
#include "PinyinLessonTable.h"

#include "TextTable.h"

namespace movies {

namespace {

const QString kNone = QStringLiteral("-");

// "shown=said"; false when there is no "=" or either side is empty.
bool parsePair(const QString& text, ShownAndSaid& pair) {
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    // The first '=' splits the text. For "ab=cd", equals is 2, so shown is "ab" and said is "cd".
    // The check rejects a missing '=' (-1), an empty left side (0) and an empty right side (the
    // last index). In "a=b=c", said is "b=c".
    if (equals <= 0 || equals == text.size() - 1) return false;
    pair = {text.left(equals), text.mid(equals + 1)};
    return true;
}

bool parseLesson(const QStringList& fields, PinyinLesson& lesson) {
    if (fields.size() != 7) return false;
    lesson.item = fields[0];
    lesson.group = fields[1];
    lesson.said = fields[2];
    lesson.picture = fields[6];
    if (lesson.item.isEmpty() || lesson.group.isEmpty() || lesson.said.isEmpty() || lesson.picture.isEmpty())
        return false;
    // "-" marks an absent reading, so the optional stays empty.
    if (fields[3] != kNone) {
        ShownAndSaid reading;
        if (!parsePair(fields[3], reading)) return false;
        lesson.reading = reading;
    }
    if (fields[4] != kNone) {
        // Tone pairs are separated by spaces, and runs of spaces are skipped.
        for (const QString& tone : fields[4].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            ShownAndSaid pair;
            if (!parsePair(tone, pair)) return false;
            lesson.tones.push_back(pair);
        }
        // Unless the column is "-", it must yield exactly four pairs.
        if (lesson.tones.size() != 4) return false;
    }
    // The example column has no "-" form: it must always be a valid pair.
    return parsePair(fields[5], lesson.example);
}

}  // namespace

// Linear scan that returns the first lesson with that item. The pointer refers into lessons and
// becomes invalid if that vector is later grown.
const PinyinLesson* PinyinLessonTable::find(const QString& item) const {
    for (const PinyinLesson& lesson : lessons)
        if (lesson.item == item) return &lesson;
    return nullptr;
}

bool readPinyinLessonTable(const QString& path, PinyinLessonTable& table, QString& error) {
    std::vector<content::TableLine> lines;
    if (!content::readTableLines(path, lines, error)) return false;
    bool haveInvitation = false;
    for (const content::TableLine& row : lines) {
        const int lineNumber = row.number;
        const QStringList& fields = row.fields;
        // The idle row is recognised by its first field. A later idle row replaces the invitation
        // from an earlier one.
        if (fields[0] == QLatin1String("idle")) {
            if (fields.size() != 2 || !parsePair(fields[1], table.invitation)) {
                error = QStringLiteral("%1:%2: expected idle and shown=said separated by a tab").arg(path).arg(lineNumber);
                return false;
            }
            haveInvitation = true;
            continue;
        }
        PinyinLesson lesson;
        if (!parseLesson(fields, lesson)) {
            error = QStringLiteral("%1:%2: expected item, group, said, reading, four tones, example and picture "
                                   "separated by tabs")
                        .arg(path)
                        .arg(lineNumber);
            return false;
        }
        table.lessons.push_back(lesson);
    }
    // Checked only after every row has been read, so row errors are reported first.
    if (!haveInvitation) {
        error = QStringLiteral("%1: the idle line is missing").arg(path);
        return false;
    }
    return true;
}

}  // namespace movies
