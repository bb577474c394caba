#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <optional>

namespace editor {

// A clip of the voice file, milliseconds from its start.
struct Span {
    std::int32_t begin = 0;
    std::int32_t end = 0;

    bool operator==(const Span&) const = default;
};

// One record of the character table "recnum": a character's isolated recording and its usual pinyin.
struct CharacterRecord {
    QString word;
    Span span;
    QString pinyin;

    bool operator==(const CharacterRecord&) const = default;
};

// One record of a lesson table "lesson_<ID>": a character of the lesson's continuous reading. rowNum is what
// the record holds in "RowNum" (read by vorda on the first five records only).
struct ReadingRecord {
    QString word;
    Span span;
    int rowNum = 0;

    bool operator==(const ReadingRecord&) const = default;
};

// One row of the per-lesson readings table "duoyin" for this lesson: the character is read pinyin here and
// spoken from span.
struct OwnReading {
    QString word;
    Span span;
    QString pinyin;

    bool operator==(const OwnReading&) const = default;
};

struct Lesson {
    enum class Voice { Espeak, Microphone };

    // The lesson number "ID" as typed; it names the lesson table.
    QString idText;
    QString name;
    // The content rows; vorda shows name + rows broken after each row-ending mark, so these are joined into
    // the lesson text "neirong" when written.
    QStringList rows;
    // The picture number: the picture is tu/<num>.tu.
    QString num;
    // A new picture file chosen for the lesson; empty keeps the present one.
    QString picturePath;
    // Readings picked by the teacher: UTF-16 position in fullText() (name followed by the rows) -> pinyin.
    QMap<int, QString> chosenReadings;
    Voice voice = Voice::Espeak;
    // The continuous reading (lesson table records); empty while the lesson still has to be voiced.
    QVector<ReadingRecord> reading;
    // Own readings of characters in this lesson with their clips, in table order; the first of a character and
    // reading counts. Rows whose reading is no longer chosen are kept (their clips stay usable) but not written.
    QVector<OwnReading> own;
    // The characters to learn "wenzi" as stored; without it they are made from the text (the distinct Han
    // characters of name and rows in order). Dropped when the text changes.
    std::optional<QString> wenzi;

    // name followed by the rows, the text chosenReadings counts positions in.
    QString fullText() const { return name + rows.join(QString()); }

    bool operator==(const Lesson&) const = default;
};

// A whole lesson database held in memory: the lessons in table order and the character table. A plain value:
// copies are independent (an undo step can keep one).
class LessonBook {
public:
    // Reads the lesson database at path (SQLite or Jet). Returns an empty text on success, else a message for
    // the user in Chinese; the book is then unchanged.
    QString load(const QString& path);
    // True when the book was read from a Jet (Access) file, which is never written: it has to be converted.
    bool loadedFromJet() const { return fromJet_; }

    const QVector<Lesson>& lessons() const { return lessons_; }
    const Lesson& lesson(int index) const { return lessons_.at(index); }
    int count() const { return static_cast<int>(lessons_.size()); }

    const QVector<CharacterRecord>& characters() const { return characters_; }
    // The first record of a character in the character table (the one vorda uses), or null.
    const CharacterRecord* character(const QString& word) const;

    // Editing. add, insert and update check the lesson with EditRules and return its problems; the book
    // changes only when there are none.
    QStringList add(const Lesson& lesson);
    // A new lesson still without text, at the end of the book, where the person writes it next: checked like add()
    // but for its empty text, which keeps it from being saved until it has some.
    QStringList addNew(const Lesson& lesson);
    QStringList insert(int index, const Lesson& lesson);
    // A lesson whose spoken text (name, rows, or how it reads a character) changes loses its continuous
    // reading, and one whose text changes its stored characters, so both are made anew.
    QStringList update(int index, const Lesson& lesson);
    void remove(int index);
    // Swap with the neighbour; false at the ends.
    bool moveUp(int index);
    bool moveDown(int index);

    // Voicing results from the voice side (see VoiceNeeds.h).
    // A new record at the end of the character table.
    void addCharacter(const CharacterRecord& record);
    // The clip of a lesson's own reading of a character.
    void setOwnReading(int index, const OwnReading& reading);
    // The continuous reading: one span per character of readingRows(lesson), in order. False (and no change)
    // when the count does not match.
    bool setContinuousReading(int index, const QVector<Span>& spans);

private:
    void indexCharacters();

    QVector<Lesson> lessons_;
    QVector<CharacterRecord> characters_;
    // Position of the first record of each character in characters_.
    QHash<QString, int> firstRecord_;
    bool fromJet_ = false;
};

// A new lesson for the book: one above the highest lesson number, a name no lesson has ("新课文", "新课文2", …),
// the picture numbered as the lesson, and no text yet.
Lesson newLesson(const LessonBook& book);

}  // namespace editor
