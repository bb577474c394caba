/*
 * Turns a lesson's stored text into what the editor and vorda work with: Han characters, rows,
 * characters to learn, positions and readings. Text is walked with vorda::characters, so a
 * character outside the Basic Multilingual Plane is one QString of two UTF-16 units, and positions
 * count units. lessonReading tries the lesson's chosen readings, then vorda's built-in table
 * through lessonNumber and builtInReading, then the book's character record.
 */
#include "LessonText.h"

#include "LessonLoader.h"
#include "Module1.h"

#include <QSet>

namespace editor {

bool isHan(char32_t c) {
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool isHan(const QString& character) {
    const auto units = character.toUcs4();
    // Only a string of exactly one code point can count, so an empty string or two characters
    // never do.
    return units.size() == 1 && isHan(units.front());
}

QStringList spokenCharacters(const QString& text) {
    QStringList out;
    for (const QString& ch : vorda::characters(text))
        if (isHan(ch)) out << ch;
    return out;
}

QString typedField(const QString& text) { return text.trimmed(); }

QString pictureNumber(const Lesson& lesson) { return vorda::trimSpaces(lesson.num); }

QStringList splitRows(const QString& text) {
    QStringList rows;
    QString row;
    for (const QString& ch : vorda::characters(text)) {
        row += ch;
        if (vorda::endsRow(ch)) {
            rows << row;
            row.clear();
        }
    }
    // A trailing piece without a row-ending mark is kept, while empty text yields no rows at all.
    if (!row.isEmpty()) rows << row;
    return rows;
}

QStringList contentRows(const Lesson& lesson) { return splitRows(lesson.rows.join(QString())); }

QStringList readingRows(const Lesson& lesson) {
    QStringList rows = QStringList{lesson.name} + contentRows(lesson);
    while (rows.size() < readingRowCount) rows << QStringLiteral("。");
    return rows;
}

QString lessonCharacters(const Lesson& lesson) {
    if (lesson.wenzi) return *lesson.wenzi;
    QString out;
    QSet<QString> seen;
    for (const QString& ch : vorda::characters(lesson.fullText())) {
        if (!isHan(ch) || seen.contains(ch)) continue;
        seen.insert(ch);
        out += ch;
    }
    return out;
}

std::optional<std::int32_t> lessonNumber(const QString& idText) {
    // Ten ASCII digits at most; "2147483648" passes both checks but exceeds the int32 maximum
    // below, so gives nullopt.
    if (idText.isEmpty() || idText.size() > 10) return std::nullopt;
    for (QChar c : idText)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const qint64 n = idText.toLongLong();
    if (n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(n);
}

std::optional<OwnReading> builtInReading(std::int32_t lessonNumber, const QString& word) {
    vorda::WordClip entry{word, 0, 0, QString()};
    // The entry starts with an empty span and pinyin; they are used only when vorda::fixreading
    // returns true.
    if (!vorda::fixreading(lessonNumber, entry)) return std::nullopt;
    return OwnReading{word, Span{entry.RECbegin, entry.RECend}, entry.pinyin};
}

QVector<TextCharacter> textCharacters(const Lesson& lesson) {
    QVector<TextCharacter> out;
    int position = 0;
    for (const QString& ch : vorda::characters(lesson.fullText())) {
        out.push_back({position, ch});
        // A two-unit character moves the next position by two: a single-unit character at 0, a
        // pair at 1, the next character at 3.
        position += static_cast<int>(ch.size());
    }
    return out;
}

QString lessonReading(const LessonBook& book, const Lesson& lesson, const QString& word) {
    const QString text = lesson.fullText();
    for (auto it = lesson.chosenReadings.cbegin(); it != lesson.chosenReadings.cend(); ++it) {
        const int at = it.key();
        // Keys are positions in fullText(); the first entry in iteration order whose character
        // equals word wins.
        if (at < 0 || at >= text.size() || it.value().isEmpty()) continue;
        if (text.mid(at, vorda::characterWidth(text, at)) == word) return it.value();
    }
    if (const auto id = lessonNumber(lesson.idText))
        if (const auto builtIn = builtInReading(*id, word)) return builtIn->pinyin;
    if (const CharacterRecord* record = book.character(word)) return record->pinyin;
    return {};
}

QString readingAt(const LessonBook& book, const Lesson& lesson, int position) {
    const QString text = lesson.fullText();
    if (position < 0 || position >= text.size()) return {};
    return lessonReading(book, lesson, text.mid(position, vorda::characterWidth(text, position)));
}

}  // namespace editor
