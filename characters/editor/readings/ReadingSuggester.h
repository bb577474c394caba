#pragma once

#include "ReadingDictionary.h"

#include <QString>
#include <QStringList>

#include <unordered_map>

namespace editor {

// What the editor offers for one character of a lesson: the readings to choose from, the suggested one first.
struct ReadingSuggestion {
    QStringList readings;        // empty when neither the lesson database nor the dictionary has a reading
    bool polyphonic = false;     // the character has more than one reading in common use
    bool fromDatabase = false;   // the first reading is the one the lesson database already gives the character

    QString suggested() const { return readings.isEmpty() ? QString() : readings.front(); }
};

// Suggests readings: the one the lesson database's character table gives the character first (vorda speaks and
// shows that one), else the dictionary's most usual one; the dictionary's other readings follow.
class ReadingSuggester {
public:
    explicit ReadingSuggester(const ReadingDictionary& dictionary) : dictionary_(dictionary) {}

    // A reading of the character table. The first one given for a character counts, as the first record of the
    // table does in vorda; an empty reading or a word that is not one character is passed over.
    void addDatabaseReading(const QString& word, const QString& pinyin);
    void clearDatabaseReadings() { database_.clear(); }

    ReadingSuggestion suggest(char32_t character) const;
    ReadingSuggestion suggest(const QString& word) const { return suggest(characterOf(word)); }

private:
    const ReadingDictionary& dictionary_;
    std::unordered_map<char32_t, QString> database_;
};

}  // namespace editor
