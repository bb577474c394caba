/*
 * Holds a lesson database in memory and the edits made on it. Looking up a character goes through
 * firstRecord_: indexCharacters rebuilds it, and addCharacter extends it, so character() gives the
 * first record of a word. Every lesson added or changed passes through problems() first, and
 * lessons_ changes only when that returns nothing. update also drops the stored characters and the
 * continuous reading when the spoken text changes. setOwnReading and setContinuousReading store
 * the results of voicing.
 */
#include "LessonBook.h"

#include "EditRules.h"
#include "LessonText.h"
#include "Module1.h"

#include <algorithm>

namespace editor {

const CharacterRecord* LessonBook::character(const QString& word) const {
    const auto found = firstRecord_.constFind(word);
    // The index is valid because characters_ only grows through addCharacter or is reindexed after
    // loading.
    return found == firstRecord_.constEnd() ? nullptr : &characters_.at(*found);
}

void LessonBook::indexCharacters() {
    firstRecord_.clear();
    // The first occurrence wins: with "好" at 0 and again at 1, firstRecord_["好"] is 0.
    for (int i = 0; i < static_cast<int>(characters_.size()); ++i)
        if (!firstRecord_.contains(characters_.at(i).word)) firstRecord_.insert(characters_.at(i).word, i);
}

namespace {

// How the lesson reads each of its Han characters, in text order.
QStringList spokenReadings(const LessonBook& book, const Lesson& lesson) {
    QStringList out;
    for (const TextCharacter& c : textCharacters(lesson))
        if (isHan(c.character)) out << lessonReading(book, lesson, c.character);
    return out;
}

}  // namespace

QStringList LessonBook::add(const Lesson& lesson) { return insert(count(), lesson); }

QStringList LessonBook::addNew(const Lesson& lesson) {
    QStringList found = problems(*this, lesson, -1);
    // Only the empty-text problem is waived; every other problem still blocks the new lesson.
    found.removeAll(rule::emptyText());
    if (found.isEmpty()) lessons_.push_back(lesson);
    return found;
}

QStringList LessonBook::insert(int index, const Lesson& lesson) {
    // An index out of range appends the lesson at the end.
    if (index < 0 || index > count()) index = count();
    // The lesson is checked as a new one (-1) whatever index it goes to.
    const QStringList found = problems(*this, lesson, -1);
    if (found.isEmpty()) lessons_.insert(index, lesson);
    return found;
}

QStringList LessonBook::update(int index, const Lesson& lesson) {
    const QStringList found = problems(*this, lesson, index);
    if (!found.isEmpty()) return found;
    const Lesson& before = lessons_.at(index);
    Lesson after = lesson;
    const bool textChanged = before.name != after.name || contentRows(before) != contentRows(after);
    if (textChanged) after.wenzi.reset();
    // The continuous reading is also cleared when only a reading changes. For example, if 行 is
    // switched from xing to hang, the spoken readings differ and the reading is cleared, but wenzi
    // is kept.
    if (textChanged || spokenReadings(*this, before) != spokenReadings(*this, after)) after.reading.clear();
    lessons_[index] = after;
    return {};
}

Lesson newLesson(const LessonBook& book) {
    // IDs that do not parse are ignored; with none left, highest is 0 and the new lesson is "1".
    // Widening to qint64 keeps the largest int32 plus one from overflowing.
    std::int32_t highest = 0;
    for (const Lesson& lesson : book.lessons())
        if (const auto number = lessonNumber(lesson.idText)) highest = std::max(highest, *number);
    const QString base = QStringLiteral("新课文");
    QString name = base;
    // Names are tried in turn: "新课文", then "新课文2", "新课文3", until one is free.
    for (int n = 2; std::any_of(book.lessons().begin(), book.lessons().end(), [&](const Lesson& l) { return l.name == name; });
         ++n)
        name = base + QString::number(n);
    Lesson lesson;
    lesson.idText = QString::number(static_cast<qint64>(highest) + 1);
    lesson.name = name;
    lesson.num = lesson.idText;
    return lesson;
}

void LessonBook::remove(int index) {
    // An index out of range is ignored.
    if (index >= 0 && index < count()) lessons_.removeAt(index);
}

bool LessonBook::moveUp(int index) {
    if (index <= 0 || index >= count()) return false;
    lessons_.swapItemsAt(index, index - 1);
    return true;
}

bool LessonBook::moveDown(int index) {
    if (index < 0 || index + 1 >= count()) return false;
    lessons_.swapItemsAt(index, index + 1);
    return true;
}

void LessonBook::addCharacter(const CharacterRecord& record) {
    characters_.push_back(record);
    if (!firstRecord_.contains(record.word)) firstRecord_.insert(record.word, static_cast<int>(characters_.size()) - 1);
}

void LessonBook::setOwnReading(int index, const OwnReading& reading) {
    QVector<OwnReading>& own = lessons_[index].own;
    for (OwnReading& r : own)
        if (r.word == reading.word && r.pinyin == reading.pinyin) {
            r.span = reading.span;
            return;
        }
    own.push_back(reading);
}

bool LessonBook::setContinuousReading(int index, const QVector<Span>& spans) {
    const QStringList rows = readingRows(lessons_.at(index));
    QVector<ReadingRecord> records;
    for (const QString& row : rows)
        for (const QString& ch : vorda::characters(row)) records.push_back({ch, Span{}, 0});
    // On a count mismatch the method returns false and the lesson is left unchanged.
    if (records.size() != spans.size()) return false;
    for (qsizetype k = 0; k < records.size(); ++k) records[k].span = spans[k];
    // Record k gets the character count of row k, for the first readingRowCount records. For rows
    // "你好" and "再见吗", records[0].rowNum is 2 and records[1].rowNum is 3.
    for (int row = 0; row < readingRowCount && row < records.size(); ++row)
        records[row].rowNum = static_cast<int>(vorda::characters(rows.at(row)).size());
    lessons_[index].reading = records;
    return true;
}

}  // namespace editor
