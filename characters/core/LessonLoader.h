#pragma once

#include "LessonStore.h"
#include "WordClip.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace vorda {

// What the lesson list starts with: its items (an empty item before, between and after the lesson names,
// 2N + 1 in all) and the notices to show when the database could not be used.
struct LessonListing {
    QStringList items;
    QStringList notices;
};

// What a click on a lesson list item changes on screen.
struct LessonView {
    // The text of Text1: an empty line, the laid-out name, an empty line and the laid-out lesson text.
    QString text;
    // The lesson picture as a data path ("\tu\7.tu"); empty when the lesson names no usable picture file,
    // so the default picture is shown.
    QString picture;
};

struct LessonSelection {
    // The item was a separator: nothing is loaded.
    bool separator = false;
    // Set when the text and the picture change (everything but a separator or a lesson that cannot be read).
    std::optional<LessonView> view;
    // True when the whole lesson was loaded: every list was replaced.
    bool completed = false;
    // Notices to show, in order, after the view has been applied.
    QStringList notices;
};

// The lesson database and the lists of the current lesson. Opened once at start-up; each selection
// replaces the lists it gets to. A selection that stops early keeps the lists it did not reach, so a
// lesson whose characters lack recordings still reads its rows with the previous lesson's lists.
class LessonLoader {
public:
    // Opens the lesson database and lists its lessons. A database that cannot be used gives an empty list
    // and a notice; the program goes on without lessons.
    LessonListing open(const QString& databasePath);

    // Loads the lesson named by a list item (the item's text as listed).
    LessonSelection select(const QString& itemText);

    const ClipList& wordlist() const { return wordlist_; }
    std::int16_t wordcount() const { return static_cast<std::int16_t>(wordlist_.size()); }
    // Rows 0 (the title) to 4.
    const ClipList& rowlist(int row) const { return rowlists_.at(static_cast<std::size_t>(row)); }
    std::int16_t rowNum(int row) const { return static_cast<std::int16_t>(rowlist(row).size()); }
    const ClipList& alllist() const { return alllist_; }
    std::int16_t irownum() const { return static_cast<std::int16_t>(alllist_.size()); }
    std::int32_t lessonid() const { return lessonid_; }
    const QString& lessoncell() const { return lessoncell_; }
    std::int32_t reccount() const { return reccount_; }

private:
    struct KewenRecord;
    struct RecordedWord {
        lessons::FieldValue begin;
        lessons::FieldValue end;
        QString pinyin;
    };

    KewenRecord readLesson(const QString& name) const;
    void fillWordlist(const QString& wenzi, QStringList& notices);
    void buildRecordIndex();
    void buildOwnReadingIndex();
    void applyOwnReading(WordClip& entry);
    void loadRows();

    std::unique_ptr<lessons::Database> learndb_;
    std::unique_ptr<lessons::RecordSet> kewenset_;
    std::unique_ptr<lessons::RecordSet> recnumset_;
    // First "recnum" record of every character, built once per database open.
    std::optional<QHash<QString, RecordedWord>> recordOf_;
    // First "duoyin" row of every lesson and character (the database's own per-lesson readings, an optional
    // table), built once per database open; empty when the database has no such table.
    std::optional<QHash<QPair<std::int32_t, QString>, RecordedWord>> ownReadingOf_;

    ClipList wordlist_;
    std::array<ClipList, 5> rowlists_;
    ClipList alllist_;
    std::int32_t lessonid_ = 0;
    QString lessoncell_;
    std::int32_t reccount_ = 0;
};

// The data paths of vorda's lesson database and of the voice its lessons are read in, written as the program's data
// paths are (Shell::dataPath turns the backslashes into the platform's).
inline const QString lessonDatabasePath = QStringLiteral("\\zimbrel.dat");
inline const QString voicePath = QStringLiteral("\\voice\\voice.voc");

// The picture's data path for a lesson's "num" field: "\tu\" + num without surrounding spaces + ".tu".
// Empty when num would reach outside the picture folder.
QString picturePath(const QString& num);

// The text without the spaces at its start and end (other white space stays).
QString trimSpaces(const QString& s);

}  // namespace vorda
