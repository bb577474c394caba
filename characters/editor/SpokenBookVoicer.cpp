/*
 * Voices every lesson of a book that needs it, from speech synthesis or from the person's
 * microphone takes, and records where each clip landed in the voice file. voice first gathers all
 * clips, pushing a Placement for each clip in the same order. It then appends them in one call to
 * VoiceAppender. Only afterwards does it write the returned spans into the book as shared
 * characters, a lesson's own readings or its continuous reading. Any problem returns before the
 * append, and a failed append returns before the book is changed.
 */
#include "SpokenBookVoicer.h"

#include "LessonText.h"
#include "LessonVoicing.h"
#include "VoiceAppender.h"
#include "VoiceNeeds.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace editor {

namespace {

// What an appended clip becomes once its place in the voice file is known.
struct Placement {
    // Chooses which book call receives the clip's span once it is placed.
    enum class Kind { Character, OwnReading, Reading } kind;
    int lesson;
    VoiceRequest request;
    std::vector<ClipSpan> characters;  // of a reading, relative to its clip
};

// Integer division rounds down. Example: at a rate of 16000, 24000 samples give 1500 ms.
std::int32_t millisecondsOf(std::size_t samples) { return static_cast<std::int32_t>(samples * 1000 / kVoiceRate); }

// A lesson's reading from its recorded rows, one after another; punctuation and the filler rows take no time at
// the place where they stand.
ContinuousClip recordedReading(const LessonTakes& takes, const QStringList& rows) {
    ContinuousClip clip;
    for (int r = 0; r < rows.size(); ++r) {
        const QString& row = rows[r];
        int spoken = 0;
        // Spoken characters are counted as Han characters. A row with any of them needs a take
        // with exactly one more boundary than the count, for example 5 boundaries for 4
        // characters.
        for (const QChar c : row) spoken += isHan(QString(c)) ? 1 : 0;
        const auto take = takes.rows.constFind(r);
        if (spoken > 0 && (take == takes.rows.constEnd() || take->boundaries.size() != spoken + 1)) {
            clip.problem = r == 0 ? QStringLiteral("请先把课题录下来。") : QStringLiteral("请先把第%1行录下来。").arg(r);
            return clip;
        }
        // start is where this row's audio begins in the joined clip, and its character spans are
        // shifted by it.
        const std::size_t start = clip.samples.size();
        if (spoken > 0) {
            const Samples part = samplesFromFloat(std::vector<float>(take->samples.begin() + take->boundaries.front(),
                                                                     take->samples.begin() + take->boundaries.back()));
            clip.samples.insert(clip.samples.end(), part.begin(), part.end());
        }
        int k = 0;
        for (const QChar c : row) {
            const std::size_t at = clip.samples.size();
            if (isHan(QString(c))) {
                const int first = take->boundaries.front();
                // Each Han character spans two neighbouring boundaries, measured from the first
                // boundary and shifted by start. Example: boundaries {1000, 5000, 9000} with start
                // 0 give samples 0–4000 and 4000–8000, then converted to milliseconds.
                clip.characters.push_back({millisecondsOf(start + take->boundaries[k] - first),
                                           millisecondsOf(start + take->boundaries[k + 1] - first)});
                ++k;
            } else {
                // A non-Han character gets an empty span at the end of the previous character's
                // span. When no span exists yet, it sits at the clip's present length.
                const std::int32_t here = clip.characters.empty() ? millisecondsOf(at) : clip.characters.back().end;
                clip.characters.push_back({here, here});
            }
        }
    }
    return clip;
}

}  // namespace

BookVoicer::Result SpokenBookVoicer::voice(LessonBook& book, const QString& currentVoice, const QString& grownVoice) {
    std::vector<Samples> clips;
    std::vector<Placement> placements;
    std::set<QString> queuedCharacters;
    for (int i = 0; i < book.count(); ++i) {
        const VoiceNeeds needs = voiceNeeds(book, i);
        if (needs.isEmpty()) continue;
        const Lesson& lesson = book.lesson(i);
        const bool mic = lesson.voice == Lesson::Voice::Microphone;
        const auto found = takes_.find(lesson.idText);
        // A lesson without takes gets an empty set, so a microphone lesson then reports the first
        // missing recording.
        const LessonTakes takes = found != takes_.end() ? found->second : LessonTakes();
        // Makes one isolated clip, from the character's microphone take or from synthesis, and
        // pushes its placement in step with it. It returns the problem text, or an empty string on
        // success.
        const auto isolated = [&](const VoiceRequest& request, Placement::Kind kind) -> QString {
            if (mic) {
                const auto take = takes.characters.constFind(request.word);
                if (take == takes.characters.constEnd())
                    return QStringLiteral("课文“%1”：请先把“%2”单独录下来。").arg(lesson.name, request.word);
                clips.push_back(samplesFromFloat(*take));
            } else {
                const Clip clip = voicing_.speakCharacter(request.word, request.pinyin);
                if (!clip.problem.isEmpty()) return clip.problem;
                clips.push_back(clip.samples);
            }
            placements.push_back({kind, i, request, {}});
            return {};
        };
        for (const VoiceRequest& request : needs.characters) {
            // A character already queued by an earlier lesson is not voiced again, so it gets one
            // clip for the whole book.
            if (!queuedCharacters.insert(request.word).second) continue;
            if (const QString problem = isolated(request, Placement::Kind::Character); !problem.isEmpty())
                return {problem, false};
        }
        // Own readings are not deduplicated; each one requested by a lesson gets its own clip.
        for (const VoiceRequest& request : needs.ownReadings)
            if (const QString problem = isolated(request, Placement::Kind::OwnReading); !problem.isEmpty())
                return {problem, false};
        if (needs.continuousReading) {
            const ContinuousClip reading = mic ? recordedReading(takes, needs.readingRows)
                                               : voicing_.speakRows(needs.readingRows, needs.readingPinyin);
            if (!reading.problem.isEmpty()) return {QStringLiteral("课文“%1”：%2").arg(lesson.name, reading.problem), false};
            clips.push_back(reading.samples);
            placements.push_back({Placement::Kind::Reading, i, {}, reading.characters});
        }
    }
    // With nothing to voice, a default Result is returned and no appending is done.
    if (clips.empty()) return {};
    const AppendResult appended = VoiceAppender().append(currentVoice, clips, grownVoice);
    if (!appended.ok()) return {appended.problem, false};
    // Spans are taken by index, relying on clips and placements having been pushed in step.
    for (std::size_t n = 0; n < placements.size(); ++n) {
        const Placement& p = placements[n];
        const ClipSpan at = appended.spans[n];
        const Span span{at.begin, at.end};
        switch (p.kind) {
        case Placement::Kind::Character: book.addCharacter({p.request.word, span, p.request.pinyin}); break;
        case Placement::Kind::OwnReading: book.setOwnReading(p.lesson, {p.request.word, span, p.request.pinyin}); break;
        case Placement::Kind::Reading: {
            QVector<Span> spans;
            // A reading's character spans are relative to its clip, so they are shifted by where
            // that clip begins in the voice file.
            for (const ClipSpan& c : p.characters) spans.append({at.begin + c.begin, at.begin + c.end});
            book.setContinuousReading(p.lesson, spans);
            break;
        }
        }
    }
    return {QString(), true};
}

}  // namespace editor
