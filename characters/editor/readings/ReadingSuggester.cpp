/*
 * Merges the reading the lesson database gives a character with the dictionary's readings, without
 * repeating any.
 */
#include "ReadingSuggester.h"

namespace editor {

void ReadingSuggester::addDatabaseReading(const QString& word, const QString& pinyin) {
    const char32_t character = characterOf(word);
    const QString reading = pinyin.trimmed().normalized(QString::NormalizationForm_C);
    if (character == 0 || reading.isEmpty()) return;
    // try_emplace leaves an existing entry alone, so the first reading seen for a character wins.
    database_.try_emplace(character, reading);
}

ReadingSuggestion ReadingSuggester::suggest(char32_t character) const {
    ReadingSuggestion suggestion;
    const auto own = database_.find(character);
    if (own != database_.end()) {
        suggestion.readings << own->second;
        suggestion.fromDatabase = true;
    }
    // Dictionary readings follow in the dictionary's order, skipping the database's one; polyphony
    // comes from the dictionary alone.
    for (const QString& reading : dictionary_.readings(character))
        if (!suggestion.readings.contains(reading)) suggestion.readings << reading;
    suggestion.polyphonic = dictionary_.isPolyphonic(character);
    return suggestion;
}

}  // namespace editor
