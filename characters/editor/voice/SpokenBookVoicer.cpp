/*
 * Voices a whole book in two passes. The first asks voiceNeeds for each lesson and counts progress
 * steps: each distinct isolated character once, each own reading, and for a continuous reading
 * either one step (microphone) or one per spoken character (synthesis). The second gathers a clip
 * per need, from the lesson's takes or from LessonVoicing, with a parallel Placement, and any
 * problem returns before the book changes. Only after VoiceAppender writes the grown file are the
 * placements, paired with its spans by index, written into the book.
 */
#include "SpokenBookVoicer.h"

#include "LessonText.h"
#include "LessonVoicing.h"
#include "VoiceAppender.h"
#include "VoiceNeeds.h"
#include "VoicingProgress.h"

#include "Module1.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace editor {

namespace {

// What an appended clip becomes once its place in the voice file is known.
struct Placement {
    // Kind picks which LessonBook setter receives the span.
    enum class Kind { Character, OwnReading, Reading } kind;
    int lesson;
    VoiceRequest request;
    std::vector<ClipSpan> characters;  // of a reading, relative to its clip
};

// Truncates toward zero after multiplying in size_t; at rate R, R/2 samples give 500 ms.
std::int32_t millisecondsOf(std::size_t samples) { return static_cast<std::int32_t>(samples * 1000 / kVoiceRate); }

// A lesson's reading from its recorded rows, one after another; punctuation and the filler rows take no time at
// the place where they stand.
ContinuousClip recordedReading(const LessonTakes& takes, const QStringList& rows) {
    ContinuousClip clip;
    for (int r = 0; r < rows.size(); ++r) {
        const QString& row = rows[r];
        const auto spoken = static_cast<int>(spokenCharacters(row).size());
        const auto take = takes.rows.constFind(r);
        // A row with spoken characters needs a take whose boundaries match its spoken count plus
        // one; row 0 is the title.
        if (spoken > 0 && (take == takes.rows.constEnd() || take->boundaries.size() != spoken + 1)) {
            clip.problem = r == 0 ? QStringLiteral("请先把课题录下来。") : QStringLiteral("请先把第%1行录下来。").arg(r);
            return clip;
        }
        const std::size_t start = clip.samples.size();
        if (spoken > 0) {
            // Only the stretch between the first and last boundary is kept, trimming the take's
            // lead-in and tail.
            const Samples part = samplesFromFloat(std::vector<float>(take->samples.begin() + take->boundaries.front(),
                                                                     take->samples.begin() + take->boundaries.back()));
            clip.samples.insert(clip.samples.end(), part.begin(), part.end());
        }
        int k = 0;
        for (const QString& c : vorda::characters(row)) {
            const std::size_t at = clip.samples.size();
            if (isHan(c)) {
                // Han characters take the next pair of boundaries, shifted so the row's first
                // boundary lands at start: with start 48000, first boundary 1000 and boundary k
                // 3000, the character begins 50000 samples in.
                const int first = take->boundaries.front();
                clip.characters.push_back({millisecondsOf(start + take->boundaries[k] - first),
                                           millisecondsOf(start + take->boundaries[k + 1] - first)});
                ++k;
            } else {
                // Any other character gets a zero-length span at the end of the previous one, or
                // at the clip's end when none precedes it.
                const std::int32_t here = clip.characters.empty() ? millisecondsOf(at) : clip.characters.back().end;
                clip.characters.push_back({here, here});
            }
        }
    }
    return clip;
}

// A lesson to voice, with what it needs.
struct Job {
    int lesson;
    VoiceNeeds needs;
};

// The progress of one voicing, shown while it lasts; without a progress, nothing is shown and nothing stops it.
class Steps {
public:
    // A total of zero shows no progress at all.
    Steps(VoicingProgress* progress, int total) : progress_(total > 0 ? progress : nullptr) {
        if (progress_) progress_->begin(total);
    }
    ~Steps() {
        // Ends the progress on every return path, including early problem returns.
        if (progress_) progress_->end();
    }
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;

    // One more step made; false when the person asked to stop.
    bool made() { return !progress_ || progress_->advance(++done_); }

private:
    VoicingProgress* progress_;
    int done_ = 0;
};

}  // namespace

BookVoicer::Result SpokenBookVoicer::voice(LessonBook& book, const QString& currentVoice, const QString& grownVoice) {
    // What every lesson needs; nothing of the book changes until the clips are appended.
    std::vector<Job> jobs;
    int total = 0;
    std::set<QString> counted;
    for (int i = 0; i < book.count(); ++i) {
        VoiceNeeds needs = voiceNeeds(book, i);
        if (needs.isEmpty()) continue;
        // A word is counted only the first time any lesson needs it, as the queuing below makes it
        // only once.
        for (const VoiceRequest& request : needs.characters) total += counted.insert(request.word).second ? 1 : 0;
        total += static_cast<int>(needs.ownReadings.size());
        if (needs.continuousReading)
            total += book.lesson(i).voice == Lesson::Voice::Microphone ? 1 : LessonVoicing::spokenCount(needs.readingRows);
        jobs.push_back({i, std::move(needs)});
    }
    Steps steps(progress_, total);

    std::vector<Samples> clips;
    std::vector<Placement> placements;
    std::set<QString> queuedCharacters;
    for (const Job& job : jobs) {
        const int i = job.lesson;
        const VoiceNeeds& needs = job.needs;
        const Lesson& lesson = book.lesson(i);
        const bool mic = lesson.voice == Lesson::Voice::Microphone;
        const auto found = takes_.find(lesson.idText);
        // Without takes for this lesson, every microphone need reports a missing recording.
        const LessonTakes takes = found != takes_.end() ? found->second : LessonTakes();
        // Pushes the clip and its placement together so their indexes stay paired; a stop request
        // still returns after both are pushed, but the whole voicing ends unchanged.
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
            return steps.made() ? QString() : voicingStopped();
        };
        for (const VoiceRequest& request : needs.characters) {
            // A character shared by several lessons is made once, with the first lesson's request.
            if (!queuedCharacters.insert(request.word).second) continue;
            if (const QString problem = isolated(request, Placement::Kind::Character); !problem.isEmpty())
                return {problem, false};
        }
        for (const VoiceRequest& request : needs.ownReadings)
            if (const QString problem = isolated(request, Placement::Kind::OwnReading); !problem.isEmpty())
                return {problem, false};
        if (needs.continuousReading) {
            const ContinuousClip reading =
                mic ? recordedReading(takes, needs.readingRows)
                    : voicing_.speakRows(needs.readingRows, needs.readingPinyin, [&steps] { return steps.made(); });
            // A stop is passed on as it is; other problems are prefixed with the lesson's name.
            if (reading.problem == voicingStopped()) return {reading.problem, false};
            if (!reading.problem.isEmpty()) return {QStringLiteral("课文“%1”：%2").arg(lesson.name, reading.problem), false};
            // A recorded reading makes its single step only after it was assembled.
            if (mic && !steps.made()) return {voicingStopped(), false};
            clips.push_back(reading.samples);
            placements.push_back({Placement::Kind::Reading, i, {}, reading.characters});
        }
    }
    // Nothing to add: no file is written and grown stays false.
    if (clips.empty()) return {};
    const AppendResult appended = VoiceAppender().append(currentVoice, clips, grownVoice);
    if (!appended.ok()) return {appended.problem, false};
    for (std::size_t n = 0; n < placements.size(); ++n) {
        const Placement& p = placements[n];
        // spans[n] belongs to placements[n] because clips and placements were pushed in step.
        const ClipSpan at = appended.spans[n];
        const Span span{at.begin, at.end};
        switch (p.kind) {
        case Placement::Kind::Character: book.addCharacter({p.request.word, span, p.request.pinyin}); break;
        case Placement::Kind::OwnReading: book.setOwnReading(p.lesson, {p.request.word, span, p.request.pinyin}); break;
        case Placement::Kind::Reading: {
            QVector<Span> spans;
            // Reading spans are relative to their clip, so they are shifted by where the clip
            // landed in the file.
            for (const ClipSpan& c : p.characters) spans.append({at.begin + c.begin, at.begin + c.end});
            book.setContinuousReading(p.lesson, spans);
            break;
        }
        }
    }
    return {QString(), true};
}

}  // namespace editor
