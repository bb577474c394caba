/*
 * Text helpers for lesson loading. characterWidth and characters split text into user characters,
 * keeping surrogate pairs together. layouttext spaces a lesson's name or text for display, with
 * breaks after row-ending punctuation. fixreading applies the built-in per-lesson readings from
 * readingTable to a character's entry and reports whether any row applied. LessonLoader calls
 * fixreading before falling back to the database's duoyin table.
 */
#include "Module1.h"

#include <array>

namespace vorda {

namespace {

// A run of ASCII digits counts as a number; that is all a lesson title or text ever begins with.
bool isNumericText(const QString& text) {
    // Empty text is not numeric, so the first character is always tested on its own.
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

// Compares whole strings, so only a single-character string can end a row.
bool endsRow(const QString& ch) {
    static const std::array<QString, 5> marks = {QStringLiteral("，"), QStringLiteral(","), QStringLiteral(";"),
                                                 QStringLiteral("；"), QStringLiteral("。")};
    for (const auto& m : marks)
        if (ch == m) return true;
    return false;
}

// at must be below text.size(). A high surrogate at the end, or one not followed by a low
// surrogate, has width 1.
qsizetype characterWidth(const QString& text, qsizetype at) {
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

QStringList characters(const QString& text) {
    QStringList out;
    // i grows by at least one each step, so the loop always ends, and no pair is split.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = characterWidth(text, i);
        out.push_back(text.mid(i, width));
        i += width;
    }
    return out;
}

QString layouttext(const QString& text) {
    QString out;
    for (const QString& ch : characters(text)) {
        out += ch;
        // The whole output so far is tested: "3课" gives "3" then "3课 ". Once a space is added the
        // output is never numeric again, so every later character gets a space.
        if (!isNumericText(out)) out += QLatin1Char(' ');
        // The space comes before the two line breaks that follow a row-ending mark.
        if (endsRow(ch)) out += QStringLiteral("\r\n\r\n");
    }
    return out;
}

// Built once, on first call, as a function-local static. A character read the same way in several
// lessons has one row per lesson.
const std::vector<ReadingRow>& readingTable() {
    static const std::vector<ReadingRow> rows = {
        {4, QStringLiteral("青"), 3360893, 3363324, QStringLiteral("qīng")},
        {4, QStringLiteral("元"), 3366639, 3368846, QStringLiteral("yuán")},
        {4, QStringLiteral("立"), 3371935, 3374917, QStringLiteral("lì")},
        {4, QStringLiteral("甘"), 3378004, 3379951, QStringLiteral("gān")},
        {8, QStringLiteral("喜"), 3510261, 3511733, QStringLiteral("xǐ")},
        {8, QStringLiteral("洗"), 3511813, 3513231, QStringLiteral("xǐ")},
        {20, QStringLiteral("起"), 3418749, 3421078, QStringLiteral("qǐ")},
        {28, QStringLiteral("只"), 3480887, 3482884, QStringLiteral("zhī")},
        {28, QStringLiteral("知"), 3483080, 3484864, QStringLiteral("zhī")},
        {38, QStringLiteral("大"), 1494255, 1494726, QStringLiteral("dài")},
        {41, QStringLiteral("为"), 1618621, 1619127, QStringLiteral("wèi")},
        {55, QStringLiteral("为"), 1618621, 1619127, QStringLiteral("wèi")},
        {43, QStringLiteral("忙"), 3385346, 3387263, QStringLiteral("máng")},
        {45, QStringLiteral("断"), 3494526, 3496172, QStringLiteral("duàn")},
        {47, QStringLiteral("干"), 2316718, 2317135, QStringLiteral("gàn")},
        {47, QStringLiteral("只"), 1905713, 1906420, QStringLiteral("zhǐ")},
        {49, QStringLiteral("只"), 1905713, 1906420, QStringLiteral("zhǐ")},
        {51, QStringLiteral("重"), 2084387, 2084960, QStringLiteral("chóng")},
        {60, QStringLiteral("重"), 2084387, 2084960, QStringLiteral("chóng")},
        {62, QStringLiteral("重"), 2084387, 2084960, QStringLiteral("chóng")},
        {57, QStringLiteral("干"), 2316718, 2317135, QStringLiteral("gàn")},
        {64, QStringLiteral("数"), 2610404, 2610905, QStringLiteral("shù")},
        {66, QStringLiteral("少"), 2712700, 2713182, QStringLiteral("shào")},
        {70, QStringLiteral("背"), 2879050, 2879551, QStringLiteral("bèi")},
        {70, QStringLiteral("乐"), 2876069, 2876578, QStringLiteral("yuè")},
        {72, QStringLiteral("几"), 2956892, 2957318, QStringLiteral("jī")},
        {73, QStringLiteral("波"), 3503832, 3505595, QStringLiteral("bō")},
        {75, QStringLiteral("的"), 3088300, 3088787, QStringLiteral("dí")},
        {75, QStringLiteral("乘"), 3508142, 3510175, QStringLiteral("chéng")},
        {77, QStringLiteral("发"), 3168715, 3169130, QStringLiteral("fà")},
    };
    return rows;
}

bool fixreading(std::int32_t lessonid, WordClip& entry) {
    bool found = false;
    // Every row is checked, so with several matches the last one wins.
    for (const ReadingRow& r : readingTable()) {
        if (r.lesson != lessonid || entry.word != r.word) continue;
        entry.RECbegin = r.begin;
        entry.RECend = r.end;
        entry.pinyin = r.pinyin;
        found = true;
    }
    // False when no row matched; entry is then unchanged and the caller tries the duoyin table.
    return found;
}

}  // namespace vorda
