/*
 * Loads the tab-separated reading table into a map from character to its readings and the number
 * of them in common use, and answers lookups from that map. load opens the file and parse checks
 * each line. Any bad line, or a table with no entries, goes through fail, which empties the map
 * and records a message, so after a load the dictionary is either whole or empty.
 */
#include "ReadingDictionary.h"

#include <QFile>
#include <QList>

namespace editor {
namespace {

QString missingTable(const QString& path) { return QStringLiteral("找不到读音词典(") + path + QStringLiteral(")！"); }
QString damagedTable(const QString& path, int line) {
    return QStringLiteral("读音词典(") + path + QStringLiteral(")第") + QString::number(line) +
           QStringLiteral("行已损坏！");
}

// NFC turns a vowel followed by a combining tone mark into the precomposed letter the table holds,
// so knows matches either form.
QString composed(const QString& reading) { return reading.normalized(QString::NormalizationForm_C); }

}  // namespace

char32_t characterOf(const QString& word) {
    const QList<uint> points = word.toUcs4();
    // Counting code points rather than UTF-16 units lets a surrogate pair count as one character;
    // an empty text or two or more points give 0.
    return points.size() == 1 ? static_cast<char32_t>(points.front()) : 0;
}

bool ReadingDictionary::fail(const QString& problem) {
    entries_.clear();
    problem_ = problem;
    return false;
}

bool ReadingDictionary::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(missingTable(path));
    return parse(file.readAll(), path);
}

bool ReadingDictionary::parse(const QByteArray& text, const QString& path) {
    entries_.clear();
    problem_.clear();
    int lineNumber = 0;
    for (const QByteArray& line : text.split('\n')) {
        // Comment and blank lines are counted too, so the message names the file's real line; the
        // empty piece after a final newline is skipped.
        ++lineNumber;
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        bool counted = false;
        const int inCommonUse = fields.size() == 3 ? fields[2].toInt(&counted) : 0;
        const char32_t character = fields.isEmpty() ? 0 : characterOf(fields[0]);
        const QStringList readings =
            fields.size() == 3 ? fields[1].split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
        if (!counted || character == 0 || readings.isEmpty() || inCommonUse < 1 || inCommonUse > readings.size())
            return fail(damagedTable(path, lineNumber));
        // A later line for the same character replaces the earlier one.
        entries_[character] = Entry{readings, inCommonUse};
    }
    // A file of only comments and blanks is damaged too; the message then names the last line
    // counted.
    if (entries_.empty()) return fail(damagedTable(path, lineNumber));
    return true;
}

QStringList ReadingDictionary::readings(char32_t character) const {
    const auto found = entries_.find(character);
    return found == entries_.end() ? QStringList() : found->second.readings;
}

bool ReadingDictionary::isPolyphonic(char32_t character) const {
    const auto found = entries_.find(character);
    return found != entries_.end() && found->second.inCommonUse > 1;
}

bool ReadingDictionary::knows(char32_t character, const QString& reading) const {
    return readings(character).contains(composed(reading));
}

}  // namespace editor
