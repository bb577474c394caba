/*
 * Lays pinyin and idle movies out on a timeline. ScriptWriter appends steps one after another on a
 * running clock: a silent step advances it by a given length, and a spoken step by a fixed lead,
 * the length speechLength gives for its text, and a gap. writeLesson builds a whole lesson for one
 * gap and example count. lessonScript tries shorter gaps, and then one example, until the length
 * fits.
 */
#include "LessonScript.h"

#include <QStringList>

namespace movies {

namespace {

constexpr int kIntroMs = 700;
constexpr int kLeadMs = 200;       // from the start of a step to its speech
constexpr int kLongestGapMs = 750;  // from the end of a speech to the next step
constexpr int kShortestGapMs = 250;
constexpr int kShortestEndingMs = 1000;

class ScriptWriter {
public:
    // Keeps a reference to speechLength, so the callable must outlive the writer; every writer
    // here lives within one call.
    ScriptWriter(const SpeechLength& speechLength, int gapMs) : speechLength_(speechLength), gapMs_(gapMs) {}

    void silent(LessonStep step, int lengthMs) {
        // All speech times equal the start, which is how speakingScale knows nothing is said.
        step.startMs = step.speechStartMs = step.speechEndMs = now_;
        now_ += lengthMs;
        step.endMs = now_;
        script_.steps.push_back(step);
    }

    void spoken(LessonStep step) {
        step.startMs = now_;
        // At now 700, speech starts at 900; if it is 800 ms long it ends at 1700, and with a 750
        // ms gap the next step starts at 2450.
        step.speechStartMs = now_ + kLeadMs;
        step.speechEndMs = step.speechStartMs + speechLength_(step.said);
        now_ = step.speechEndMs + gapMs_;
        step.endMs = now_;
        script_.steps.push_back(step);
    }

    int now() const { return now_; }

    LessonScript finish() {
        script_.lengthMs = now_;
        return script_;
    }

private:
    const SpeechLength& speechLength_;
    int gapMs_;
    int now_ = 0;
    LessonScript script_;
};

LessonStep step(LessonStage stage, int index, const QString& headline, const QString& caption, const QString& said = {}) {
    LessonStep s;
    s.stage = stage;
    s.index = index;
    s.headline = headline;
    s.caption = caption;
    s.said = said;
    return s;
}

LessonScript writeLesson(const PinyinLesson& lesson, const SpeechLength& speechLength, int gapMs, int examples) {
    ScriptWriter writer(speechLength, gapMs);
    writer.silent(step(LessonStage::Intro, 0, lesson.item, {}), kIntroMs);

    const QString itemCaption = lesson.reading ? lesson.reading->shown : QString();
    // Three sayings with index 0 to 2, which the frame shows as its count dots.
    for (int i = 0; i < 3; ++i) writer.spoken(step(LessonStage::Item, i, lesson.item, itemCaption, lesson.said));

    if (lesson.reading)
        writer.spoken(step(LessonStage::Reading, 0, lesson.reading->shown, lesson.item, lesson.reading->said));

    QStringList toneTexts;
    for (const ShownAndSaid& tone : lesson.tones) toneTexts << tone.shown;
    for (int i = 0; i < static_cast<int>(lesson.tones.size()); ++i) {
        // Every tone step shows all the tones joined by spaces and marks its own with highlight.
        LessonStep tone = step(LessonStage::Tones, i, toneTexts.join(QLatin1Char(' ')), lesson.tones[i].shown,
                               lesson.tones[i].said);
        tone.highlight = i;
        writer.spoken(tone);
    }

    for (int i = 0; i < examples; ++i) {
        LessonStep example = step(LessonStage::Example, i, lesson.example.shown, lesson.item, lesson.example.said);
        example.picture = lesson.picture;
        writer.spoken(example);
    }

    LessonStep ending = step(LessonStage::Ending, 0, lesson.item, lesson.example.shown);
    ending.picture = lesson.picture;
    // The quiet end lasts at least 1000 ms and pads the movie to kShortestLessonMs: at now 6000 it
    // lasts 3000, ending at 9000.
    writer.silent(ending, std::max(kShortestEndingMs, kShortestLessonMs - writer.now()));
    return writer.finish();
}

}  // namespace

const LessonStep& LessonScript::stepAt(int ms) const {
    for (const LessonStep& s : steps)
        if (ms < s.endMs) return s;
    return steps.back();
}

LessonScript lessonScript(const PinyinLesson& lesson, const SpeechLength& speechLength) {
    for (int examples = 2; examples >= 1; --examples)
        for (int gap = kLongestGapMs; gap >= kShortestGapMs; gap -= 100) {
            LessonScript script = writeLesson(lesson, speechLength, gap, examples);
            if (script.lengthMs <= kLongestLessonMs) return script;
        }
    // When none fits, the tightest script is returned even though it runs over the limit.
    return writeLesson(lesson, speechLength, kShortestGapMs, 1);
}

LessonScript idleScript(const ShownAndSaid& invitation, const SpeechLength& speechLength) {
    ScriptWriter writer(speechLength, kLongestGapMs);
    writer.silent(step(LessonStage::Intro, 0, invitation.shown, {}), 500);
    writer.spoken(step(LessonStage::Invitation, 0, invitation.shown, {}, invitation.said));
    // The rest fills the movie up to kIdleMovieMs, or adds nothing when the speech already passes
    // it.
    writer.silent(step(LessonStage::Rest, 0, invitation.shown, {}), std::max(0, kIdleMovieMs - writer.now()));
    return writer.finish();
}

QString stageName(LessonStage stage) {
    switch (stage) {
    case LessonStage::Intro: return QStringLiteral("intro");
    case LessonStage::Item: return QStringLiteral("item");
    case LessonStage::Reading: return QStringLiteral("reading");
    case LessonStage::Tones: return QStringLiteral("tones");
    case LessonStage::Example: return QStringLiteral("example");
    case LessonStage::Ending: return QStringLiteral("ending");
    case LessonStage::Invitation: return QStringLiteral("invitation");
    case LessonStage::Rest: return QStringLiteral("rest");
    }
    return {};
}

QString describeScript(const LessonScript& script) {
    QString text;
    for (const LessonStep& s : script.steps) {
        text += QStringList{stageName(s.stage), QString::number(s.index), QString::number(s.startMs),
                            QString::number(s.endMs), QString::number(s.speechStartMs),
                            QString::number(s.speechEndMs), s.said, s.headline, s.caption}
                    .join(QLatin1Char('\t'));
        text += QLatin1Char('\n');
    }
    return text;
}

}  // namespace movies
