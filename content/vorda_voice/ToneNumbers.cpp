/*
 * Converts tone-marked pinyin to tone numbers one syllable at a time. The input is split on
 * spaces, and each syllable is composed and lowercased. ASCII letters are kept, and marked vowels
 * become their base letter through markedVowels while their tone is noted. Any other character, a
 * second tone mark or an empty syllable makes the whole result empty.
 */
#include "ToneNumbers.h"

#include <QStringList>

namespace vordavoice {
namespace {

struct MarkedVowel {
    char16_t marked;
    char16_t plain;
    int tone;
};

// Every form of ü maps to v. The entry with tone 0 is the plain ü, which changes the letter
// without setting a tone.
constexpr MarkedVowel markedVowels[] = {
    {u'ā', u'a', 1}, {u'á', u'a', 2}, {u'ǎ', u'a', 3}, {u'à', u'a', 4},
    {u'ē', u'e', 1}, {u'é', u'e', 2}, {u'ě', u'e', 3}, {u'è', u'e', 4},
    {u'ī', u'i', 1}, {u'í', u'i', 2}, {u'ǐ', u'i', 3}, {u'ì', u'i', 4},
    {u'ō', u'o', 1}, {u'ó', u'o', 2}, {u'ǒ', u'o', 3}, {u'ò', u'o', 4},
    {u'ū', u'u', 1}, {u'ú', u'u', 2}, {u'ǔ', u'u', 3}, {u'ù', u'u', 4},
    {u'ǖ', u'v', 1}, {u'ǘ', u'v', 2}, {u'ǚ', u'v', 3}, {u'ǜ', u'v', 4},
    {u'ü', u'v', 0},
};

std::optional<QString> syllable(const QString& marked) {
    QString plain;
    int tone = 0;
    // Form C merges a vowel and a combining mark into the one character the table holds, and
    // lowercasing lets capitals match.
    for (QChar c : marked.normalized(QString::NormalizationForm_C).toLower()) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            plain += c;
            continue;
        }
        bool known = false;
        for (const auto& v : markedVowels) {
            if (c.unicode() != v.marked) continue;
            if (v.tone != 0) {
                if (tone != 0) return std::nullopt;  // two tone marks in one syllable
                tone = v.tone;
            }
            plain += QChar(v.plain);
            known = true;
            break;
        }
        if (!known) return std::nullopt;
    }
    if (plain.isEmpty()) return std::nullopt;
    // The number goes at the end wherever the mark stood: "hǎo" gives "hao3", and "ge" gives
    // "ge5".
    return plain + QString::number(tone == 0 ? 5 : tone);
}

}  // namespace

std::optional<QString> toneNumbers(const QString& markedPinyin) {
    // Only spaces separate syllables, and repeated spaces are ignored, so "zhēn," fails on its
    // comma.
    const QStringList parts = markedPinyin.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return std::nullopt;
    QStringList out;
    for (const QString& part : parts) {
        const auto numbered = syllable(part);
        if (!numbered) return std::nullopt;
        out << *numbered;
    }
    return out.join(QLatin1Char(' '));
}

}  // namespace vordavoice
