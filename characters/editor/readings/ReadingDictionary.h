#pragma once

#include <QString>
#include <QStringList>

#include <unordered_map>

namespace editor {

// The Mandarin readings of Chinese characters, from the table the build makes out of Unicode's Unihan database
// and installs with the editor. Readings are pinyin with precomposed tone marks ("xíng"; a light tone has no
// mark), the most usual first.
class ReadingDictionary {
public:
    // Where the table lies under the program's data folders, for ui::Shell::dataPath.
    static QString relativePath() { return QStringLiteral("\\editor\\readings.tsv"); }

    // Reads the table, replacing what was loaded before. False when the file is missing or damaged; problem()
    // then says so in Chinese and the dictionary is empty.
    bool load(const QString& path);
    const QString& problem() const { return problem_; }

    // Every reading the dictionary knows for the character, the most usual first; empty for a character it does
    // not know.
    QStringList readings(char32_t character) const;
    // More than one of the character's readings is in common use today.
    bool isPolyphonic(char32_t character) const;
    // The reading is one the dictionary knows for the character (tone marks composed or not).
    bool knows(char32_t character, const QString& reading) const;

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        QStringList readings;
        int inCommonUse = 1;
    };

    bool parse(const QByteArray& text, const QString& path);
    bool fail(const QString& problem);

    std::unordered_map<char32_t, Entry> entries_;
    QString problem_;
};

// The character a one-character text stands for (a pair of surrogates included); 0 for any other text.
char32_t characterOf(const QString& word);

}  // namespace editor
