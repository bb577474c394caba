/*
 * Builds the list of clips to speak from three sources: the spans named by the lesson database,
 * the quiz phrases and the lesson readings. Each pinyin is turned into tone numbers on the way.
 * Builder keeps only the first problem and ignores later adds once one is set, yet it tracks the
 * latest end of every span, spoken or not, and that end sets the plan's length. planVoice then
 * sorts the clips, drops exact repeats and refuses any overlap, returning no clips along with the
 * problem.
 */
#include "VoicePlan.h"

#include "Module1.h"
#include "ToneNumbers.h"

#include <algorithm>

namespace vordavoice {
namespace {

struct Builder {
    std::vector<PlannedClip> clips;
    std::int32_t lastEnd = 0;
    QString problem;

    void add(std::int32_t from, std::int32_t to, const QString& text, const QString& pinyin, const QString& origin) {
        // Updated before any check, so punctuation spans and spans added after a problem still
        // lengthen the recording.
        lastEnd = std::max(lastEnd, to);
        // Text with no letter or digit gives no clip and no error.
        if (!problem.isEmpty() || !isSpoken(text)) return;
        if (from < 0 || to <= from) {
            problem = QStringLiteral("%1: the span %2-%3 ms is empty or negative").arg(origin).arg(from).arg(to);
            return;
        }
        QString reading;
        // An empty pinyin gives an empty reading rather than a problem.
        if (!pinyin.isEmpty()) {
            const auto numbered = toneNumbers(pinyin);
            if (!numbered) {
                problem = QStringLiteral("%1: cannot read the pinyin \"%2\"").arg(origin, pinyin);
                return;
            }
            reading = *numbered;
        }
        clips.push_back({from, to, text, reading, origin});
    }
};

// E.g. "recnum (一, 100-600 ms)".
QString describe(const PlannedClip& clip) {
    return QStringLiteral("%1 (%2, %3-%4 ms)").arg(clip.origin, clip.text).arg(clip.from).arg(clip.to);
}

}  // namespace

bool isSpoken(const QString& word) {
    // By code point: a character outside the Basic Multilingual Plane is two UTF-16 units, neither of them a letter.
    const QList<uint> points = word.toUcs4();
    // A single letter or digit anywhere makes the word spoken, while punctuation or spaces alone
    // do not.
    return std::any_of(points.begin(), points.end(), [](uint c) { return QChar::isLetterOrNumber(c); });
}

VoicePlan planVoice(const std::vector<NamedSpan>& named, const std::vector<QuizPhrase>& quiz,
                    const std::vector<LessonReading>& readings) {
    Builder b;
    for (const NamedSpan& span : named) {
        QString pinyin = span.pinyin;
        const std::int32_t lesson = lessonOfTable(span.table);
        // Only lesson tables go through fixreading; recnum and duoyin spans keep their own pinyin.
        if (lesson >= 0) {
            // The lesson's own reading of a character it reads differently from the character table.
            vorda::WordClip entry{span.word, span.from, span.to, span.pinyin};
            vorda::fixreading(lesson, entry);
            pinyin = entry.pinyin;
        }
        b.add(span.from, span.to, span.word, pinyin, span.table);
    }
    for (const QuizPhrase& phrase : quiz)
        b.add(phrase.clip.from, phrase.clip.to, phrase.text, phrase.pinyin, phrase.role);
    for (const LessonReading& r : readings)
        b.add(r.from, r.to, r.word, r.pinyin, QStringLiteral("reading of lesson %1").arg(r.lesson));

    VoicePlan plan;
    plan.problem = b.problem;
    if (!plan.problem.isEmpty()) return plan;
    // The sort is stable, so equal spans keep the source order (named spans, then quiz phrases,
    // then readings), and of two repeats the earlier source is the one kept.
    std::stable_sort(b.clips.begin(), b.clips.end(), [](const PlannedClip& x, const PlannedClip& y) {
        return x.from != y.from ? x.from < y.from : x.to < y.to;
    });
    for (const PlannedClip& clip : b.clips) {
        if (!plan.clips.empty()) {
            const PlannedClip& last = plan.clips.back();
            if (clip.from == last.from && clip.to == last.to && clip.sameWords(last)) continue;
            // Each clip is compared only with the last clip kept. Spans that touch are allowed:
            // 100-600 then 600-900 passes, while 100-600 then 500-700 overlaps.
            if (clip.from < last.to) {
                plan.problem = QStringLiteral("%1 overlaps %2").arg(describe(clip), describe(last));
                plan.clips.clear();
                return plan;
            }
        }
        plan.clips.push_back(clip);
    }
    // kTailMs is added after the latest end of any span, spoken ones and unspoken ones alike.
    plan.lengthMs = b.lastEnd + kTailMs;
    return plan;
}

}  // namespace vordavoice
