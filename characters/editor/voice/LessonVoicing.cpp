/*
 * Turns pinyin into clips at kVoiceRate through a chain built in the constructor: the speaker's
 * output is resampled, fitted into a span, then shaped by ClipMaker. speakCharacter makes one
 * isolated clip. speakRows lays every character of a lesson's rows into fixed 480 ms slots of a
 * silent buffer and copies each spoken one into its slot. Failures do not escape as exceptions;
 * they come back as the clip's problem, and a failed reading has no samples or spans.
 */
#include "LessonVoicing.h"

#include "ClipMaker.h"
#include "HelperSpeaker.h"
#include "Module1.h"
#include "Resampler.h"
#include "ToneNumbers.h"
#include "VoicePlan.h"
#include "VoicingProgress.h"

#include <algorithm>
#include <exception>

namespace editor {
namespace {

// Converts milliseconds into a sample position at kVoiceRate.
std::size_t samplesOf(std::int32_t ms) { return vordavoice::sampleAt(ms, kVoiceRate); }

QString unreadablePinyin(const QString& character, const QString& pinyin) {
    return QStringLiteral("文字(") + character + QStringLiteral(")的拼音(") + pinyin + QStringLiteral(")无法朗读！");
}
// What stopped the engine, for the person: a stopped helper says it in Chinese, the engine in its own words.
QString engineFailed(const std::exception& e) {
    // A stopped helper's message is already UTF-8; other engine errors are decoded in the local
    // 8-bit encoding.
    if (dynamic_cast<const SpeakingStopped*>(&e)) return QString::fromUtf8(e.what());
    return QStringLiteral("语音合成失败：") + QString::fromLocal8Bit(e.what());
}

// The engine's reading of a character: its pinyin with tone numbers, or nothing to let the engine read the
// character itself (a digit, or a character given no pinyin), as the default voice does.
std::optional<QString> engineReading(const QString& pinyin) {
    // Blank pinyin yields an empty reading rather than no value, so the engine reads the character
    // itself and no problem is reported.
    if (pinyin.trimmed().isEmpty()) return QString();
    return vordavoice::toneNumbers(pinyin);
}

}  // namespace

// Members are built in declaration order, each taking a reference to the one before, so reordering
// the fields would pass references to unbuilt objects.
LessonVoicing::LessonVoicing(speech::Speaker& speaker, speech::Voice voice)
    : resampled_(std::make_unique<vordavoice::ResampledSpeaker>(speaker, kVoiceRate)),
      fitter_(std::make_unique<speech::SpanFitter>(*resampled_)),
      maker_(std::make_unique<vordavoice::ClipMaker>(*fitter_, voice)) {}

LessonVoicing::~LessonVoicing() = default;

Clip LessonVoicing::speakCharacter(const QString& character, const QString& pinyin) {
    Clip clip;
    const auto reading = engineReading(pinyin);
    if (!reading) {
        clip.problem = unreadablePinyin(character, pinyin);
        return clip;
    }
    try {
        // One span from 0 to 700 ms, filled into a clip of samplesOf(700) samples.
        clip.samples = maker_->make({0, kCharacterMs, character, *reading, QString()}, samplesOf(kCharacterMs));
    } catch (const std::exception& e) {
        clip.problem = engineFailed(e);
    }
    return clip;
}

int LessonVoicing::spokenCount(const QStringList& rows) {
    const QStringList characters = vorda::characters(rows.join(QString()));
    return static_cast<int>(std::count_if(characters.begin(), characters.end(), vordavoice::isSpoken));
}

ContinuousClip LessonVoicing::speakRows(const QStringList& rows, const QStringList& pinyin,
                                        const std::function<bool()>& spoke) {
    ContinuousClip clip;
    const QStringList characters = vorda::characters(rows.join(QString()));
    const qsizetype spoken = spokenCount(rows);
    // For rows "你好。", with 3 characters and 2 spoken, pinyin lists of 3 or 2 entries are accepted.
    if (pinyin.size() != characters.size() && pinyin.size() != spoken) {
        clip.problem = QStringLiteral("拼音的个数(") + QString::number(pinyin.size()) +
                       QStringLiteral(")与文字的个数(") + QString::number(spoken) + QStringLiteral(")不符！");
        return clip;
    }
    // When both counts match, there is no silent character, and entries are taken by index.
    const bool everyCharacter = pinyin.size() == characters.size();

    // Silence for every slot: 3 characters give 1440 ms.
    clip.samples.assign(samplesOf(kReadingStepMs * static_cast<std::int32_t>(characters.size())), 0);
    qsizetype nextPinyin = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const std::int32_t begin = kReadingStepMs * static_cast<std::int32_t>(i);
        // Every character gets a span, spoken or not, so the spans line up with the rows'
        // characters.
        clip.characters.push_back({begin, begin + kReadingCharacterMs});
        const QString& character = characters[i];
        // In the shorter form, nextPinyin advances only on spoken characters.
        const QString said = everyCharacter ? pinyin[i] : vordavoice::isSpoken(character) ? pinyin[nextPinyin++] : QString();
        if (!vordavoice::isSpoken(character)) continue;
        const auto reading = engineReading(said);
        if (!reading) {
            clip = {{}, {}, unreadablePinyin(character, said)};
            return clip;
        }
        try {
            const Samples& word = maker_->make({begin, begin + kReadingCharacterMs, character, *reading, QString()},
                                               samplesOf(kReadingCharacterMs));
            // The word overwrites the silence at its slot's start, for example at 960 ms for the
            // third character.
            std::copy(word.begin(), word.end(), clip.samples.begin() + static_cast<std::ptrdiff_t>(samplesOf(begin)));
        } catch (const std::exception& e) {
            clip = {{}, {}, engineFailed(e)};
            return clip;
        }
        // Asked after each spoken character; false discards everything made so far.
        if (spoke && !spoke()) {
            clip = {{}, {}, voicingStopped()};
            return clip;
        }
    }
    return clip;
}

}  // namespace editor
