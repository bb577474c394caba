/*
 * Text helpers for lessons. characters splits a string into user characters, keeping a surrogate
 * pair together. layouttext spaces the characters out and adds breaks after row-ending
 * punctuation. fixreading overrides a clip's bounds and pinyin from a built-in table of per-lesson
 * readings.
 */
#include "Module1.h"

#include <array>

namespace vorda {

namespace {

bool endsRow(const QString& ch) {
    // Fullwidth and ASCII commas and semicolons, and the fullwidth full stop, each end a row.
    static const std::array<QString, 5> marks = {QStringLiteral("，"), QStringLiteral(","), QStringLiteral(";"),
                                                 QStringLiteral("；"), QStringLiteral("。")};
    for (const auto& m : marks)
        if (ch == m) return true;
    return false;
}

// A run of ASCII digits counts as a number; that is all a lesson title or text ever begins with.
bool isNumericText(const QString& text) {
    // Empty text is not numeric, so the first character is always tested on its own.
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// One override: the lesson it applies to, the character, the bounds copied into RECbegin and
// RECend, and the pinyin.
struct Reading {
    std::int32_t lesson;
    const char16_t* word;
    std::int32_t begin;
    std::int32_t end;
    const char16_t* pinyin;
};

// One row per lesson and character; a character read the same way in several lessons has a row for each.
constexpr Reading readings[] = {
    {4, u"青", 3360893, 3363324, u"qīng"},
    {4, u"元", 3366639, 3368846, u"yuán"},
    {4, u"立", 3371935, 3374917, u"lì"},
    {4, u"甘", 3378004, 3379951, u"gān"},
    {8, u"喜", 3510261, 3511733, u"xǐ"},
    {8, u"洗", 3511813, 3513231, u"xǐ"},
    {20, u"起", 3418749, 3421078, u"qǐ"},
    {28, u"只", 3480887, 3482884, u"zhī"},
    {28, u"知", 3483080, 3484864, u"zhī"},
    {38, u"大", 1494255, 1494726, u"dài"},
    {41, u"为", 1618621, 1619127, u"wèi"},
    {55, u"为", 1618621, 1619127, u"wèi"},
    {43, u"忙", 3385346, 3387263, u"máng"},
    {45, u"断", 3494526, 3496172, u"duàn"},
    {47, u"干", 2316718, 2317135, u"gàn"},
    {47, u"只", 1905713, 1906420, u"zhǐ"},
    {49, u"只", 1905713, 1906420, u"zhǐ"},
    {51, u"重", 2084387, 2084960, u"chóng"},
    {60, u"重", 2084387, 2084960, u"chóng"},
    {62, u"重", 2084387, 2084960, u"chóng"},
    {57, u"干", 2316718, 2317135, u"gàn"},
    {64, u"数", 2610404, 2610905, u"shù"},
    {66, u"少", 2712700, 2713182, u"shào"},
    {70, u"背", 2879050, 2879551, u"bèi"},
    {70, u"乐", 2876069, 2876578, u"yuè"},
    {72, u"几", 2956892, 2957318, u"jī"},
    {73, u"波", 3503832, 3505595, u"bō"},
    {75, u"的", 3088300, 3088787, u"dí"},
    {75, u"乘", 3508142, 3510175, u"chéng"},
    {77, u"发", 3168715, 3169130, u"fà"},
};

}  // namespace

QStringList characters(const QString& text) {
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate at the end, or one not followed by a low surrogate, is taken as a
        // character on its own.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        out.push_back(text.mid(i, pair ? 2 : 1));
        if (pair) ++i;
    }
    return out;
}

QString layouttext(const QString& text) {
    QString out;
    for (const QString& ch : characters(text)) {
        out += ch;
        // The whole output so far is tested, so leading digits stay together: "12课" gives "1",
        // then "12", then "12课 ". Once a space is in, every later character gets one.
        if (!isNumericText(out)) out += QLatin1Char(' ');
        // The space comes before the breaks: "好，" gives "好 ， " followed by two line breaks.
        if (endsRow(ch)) out += QStringLiteral("\r\n\r\n");
    }
    return out;
}

void fixreading(std::int32_t lessonid, WordClip& entry) {
    // Every matching row is applied, so the last match wins; a lesson or character not in the
    // table leaves entry unchanged.
    for (const auto& r : readings) {
        if (r.lesson != lessonid || entry.word != QString::fromUtf16(r.word)) continue;
        entry.RECbegin = r.begin;
        entry.RECend = r.end;
        entry.pinyin = QString::fromUtf16(r.pinyin);
    }
}

}  // namespace vorda
