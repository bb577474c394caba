#include "EspeakSpeaker.h"
#include "KalvoWords.h"
#include "Listening.h"
#include "SpanFitter.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

struct Wave {
    int sampleRate = 0;
    std::vector<short> samples;
};

Wave readWave(const char* path) {
    Wave wave;
    SF_INFO info{};
    SNDFILE* file = sf_open(path, SFM_READ, &info);
    if (!file) {
        ADD_FAILURE() << "cannot open " << path << ": " << sf_strerror(nullptr);
        return wave;
    }
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 1);
    wave.sampleRate = info.samplerate;
    wave.samples.resize(static_cast<std::size_t>(info.frames));
    EXPECT_EQ(sf_read_short(file, wave.samples.data(), info.frames), info.frames);
    sf_close(file);
    return wave;
}

std::size_t sampleAt(const Wave& wave, int ms) {
    return static_cast<std::size_t>(static_cast<long long>(ms) * wave.sampleRate / 1000);
}

// The samples of a span as the player hands them to the sound card, in [-1, 1].
std::vector<float> clipSamples(const Wave& wave, int startMs, int endMs) {
    const std::size_t begin = std::min(sampleAt(wave, startMs), wave.samples.size());
    const std::size_t end = std::min(sampleAt(wave, endMs), wave.samples.size());
    std::vector<float> samples;
    for (std::size_t i = begin; i < end; ++i) samples.push_back(wave.samples[i] / 32768.0f);
    return samples;
}

std::string describe(const kalvo::ClipRow& row, const kalvo::ClipSpan& span) {
    std::ostringstream text;
    text << kalvo::clipWord(row.clip).text << " at " << span.start << "-" << span.end;
    return text.str();
}

double decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

// The words of numbers: the digits and the place words.
bool isNumberWord(kalvo::Clip clip) {
    switch (clip) {
    case kalvo::Clip::digit0: case kalvo::Clip::digit1: case kalvo::Clip::digit2: case kalvo::Clip::digit3:
    case kalvo::Clip::digit4: case kalvo::Clip::digit5: case kalvo::Clip::digit6: case kalvo::Clip::digit7:
    case kalvo::Clip::digit8: case kalvo::Clip::digit9: case kalvo::Clip::ten: case kalvo::Clip::hundred:
    case kalvo::Clip::thousand: case kalvo::Clip::tenthousand:
        return true;
    default:
        return false;
    }
}

class KalvoVoiceFile : public testing::Test {
protected:
    static void SetUpTestSuite() { wave_ = readWave(std::getenv("KALVO_SOUND")); }
    static Wave wave_;
};

Wave KalvoVoiceFile::wave_;

}  // namespace

TEST_F(KalvoVoiceFile, IsAMonoWaveRecordingThatCoversTheLastClip) {
    EXPECT_TRUE(wave_.sampleRate == 16000 || wave_.sampleRate == 22050) << wave_.sampleRate;
    int lastEnd = 0;
    for (const auto& row : kalvo::clipTable)
        lastEnd = std::max({lastEnd, row.female.end, row.male.end});
    EXPECT_GE(wave_.samples.size(), sampleAt(wave_, lastEnd));
    EXPECT_NEAR(static_cast<double>(wave_.samples.size()) / wave_.sampleRate, 37.0, 0.5);
}

TEST_F(KalvoVoiceFile, EveryClipHoldsSound) {
    for (const auto& row : kalvo::clipTable) {
        for (const kalvo::ClipSpan span : {row.female, row.male}) {
            const std::size_t begin = sampleAt(wave_, span.start);
            const std::size_t end = std::min(sampleAt(wave_, span.end), wave_.samples.size());
            ASSERT_LT(begin, end);
            double sum = 0.0;
            for (std::size_t i = begin; i < end; ++i)
                sum += static_cast<double>(wave_.samples[i]) * wave_.samples[i];
            const double rms = std::sqrt(sum / static_cast<double>(end - begin));
            EXPECT_GT(rms, 1500.0) << kalvo::clipWord(row.clip).text << " at " << span.start << "-" << span.end;
        }
    }
}

TEST_F(KalvoVoiceFile, IsSilentOutsideTheClips) {
    std::vector<bool> inClip(wave_.samples.size(), false);
    for (const auto& row : kalvo::clipTable)
        for (const kalvo::ClipSpan span : {row.female, row.male})
            for (std::size_t i = sampleAt(wave_, span.start); i < sampleAt(wave_, span.end) && i < inClip.size(); ++i)
                inClip[i] = true;
    std::size_t strays = 0;
    for (std::size_t i = 0; i < wave_.samples.size(); ++i)
        strays += !inClip[i] && wave_.samples[i] != 0;
    EXPECT_EQ(strays, 0u);
}

// A clip that starts in the middle of its word, or whose word began before the span, is heard as a click and a
// clipped sound. Each clip's first and last 10 ms are at least 20 dB below the level of its voiced part, and the
// 10 ms before it at least 30 dB below: every word rises out of silence inside its span and dies away inside it.
TEST_F(KalvoVoiceFile, EveryWordRisesFromSilenceInsideItsSpanAndDiesAwayInsideIt) {
    for (const auto& row : kalvo::clipTable) {
        for (const kalvo::ClipSpan span : {row.female, row.male}) {
            const std::vector<float> clip = clipSamples(wave_, span.start, span.end);
            const listening::Range voiced = listening::voicedPart(clip, wave_.sampleRate);
            const double level = decibels(listening::rms(clip, voiced.begin, voiced.end));
            const std::size_t tenMs = sampleAt(wave_, 10);
            EXPECT_LT(decibels(listening::rms(clip, 0, tenMs)), level - 20) << describe(row, span);
            EXPECT_LT(decibels(listening::rms(clip, clip.size() - tenMs, clip.size())), level - 20) << describe(row, span);
            const std::vector<float> before = clipSamples(wave_, span.start - 10, span.start);
            EXPECT_LT(decibels(listening::rms(before, 0, before.size())), level - 30) << describe(row, span);
        }
    }
}

// Clips are played one after the other to make one sentence; a word much louder or softer than its neighbours
// stands out. The active level of every clip (Listening.h), in either voice, is within 6 dB of the median of all
// clips.
TEST_F(KalvoVoiceFile, EveryWordIsWithinSixDecibelsOfTheMedianLevel) {
    std::vector<std::pair<double, std::string>> levels;
    for (const auto& row : kalvo::clipTable)
        for (const kalvo::ClipSpan span : {row.female, row.male})
            levels.emplace_back(listening::activeLevelDb(clipSamples(wave_, span.start, span.end), wave_.sampleRate),
                                describe(row, span));
    std::vector<double> sorted;
    for (const auto& level : levels) sorted.push_back(level.first);
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    for (const auto& [level, what] : levels) EXPECT_NEAR(level, median, 6.0) << what;
}

// A listener's first question: is the word the word? Each number word's clip, in each voice, is compared with a
// fresh, unhurried rendering of every number word in that voice (cepstral features aligned in time); its own word
// must be the nearest, so no clip is squeezed or cut past recognition, or holds another word.
TEST_F(KalvoVoiceFile, EveryNumberWordSoundsMostLikeItselfAmongTheNumberWords) {
    speech::EspeakSpeaker speaker;
    for (const speech::Voice voice : {speech::Voice::female, speech::Voice::male}) {
        std::map<kalvo::Clip, std::vector<std::vector<double>>> fresh;
        for (const auto& row : kalvo::clipTable) {
            if (!isNumberWord(row.clip)) continue;
            const std::vector<float> said = speaker.say(kalvo::clipWord(row.clip).input(), voice, 160);
            const listening::Range voiced = listening::voicedPart(said, speaker.sampleRate());
            fresh[row.clip] = listening::mfcc({said.begin() + voiced.begin, said.begin() + voiced.end}, speaker.sampleRate());
        }
        ASSERT_EQ(fresh.size(), 14u);
        for (const auto& row : kalvo::clipTable) {
            if (!isNumberWord(row.clip)) continue;
            const kalvo::ClipSpan span = voice == speech::Voice::female ? row.female : row.male;
            const std::vector<float> clip = clipSamples(wave_, span.start, span.end);
            const listening::Range voiced = listening::voicedPart(clip, wave_.sampleRate);
            const auto heard = listening::mfcc({clip.begin() + voiced.begin, clip.begin() + voiced.end}, wave_.sampleRate);
            kalvo::Clip nearest = row.clip;
            double nearestDistance = listening::dtwDistance(heard, fresh[row.clip]);
            for (const auto& [word, features] : fresh) {
                const double distance = listening::dtwDistance(heard, features);
                if (distance < nearestDistance) nearest = word, nearestDistance = distance;
            }
            EXPECT_EQ(nearest, row.clip) << describe(row, span) << " sounds most like " << kalvo::clipWord(nearest).text;
        }
    }
}

// A word cut at the end of its span to make it fit is heard as cut, whatever its fade.
TEST(KalvoVoice, NoWordHasToBeCutToFitItsSpan) {
    speech::EspeakSpeaker speaker;
    speech::SpanFitter fitter(speaker);
    for (const speech::Cue& cue : kalvo::voiceCues()) {
        const std::size_t span = static_cast<std::size_t>(static_cast<long long>(cue.endMs - cue.startMs) * speaker.sampleRate() / 1000);
        EXPECT_FALSE(fitter.fit(cue.phrase, cue.voice, span).cut) << cue.phrase.text << " at " << cue.startMs;
    }
}

TEST(KalvoVoice, EveryReadingIsMandarinWithOneSyllablePerCharacter) {
    speech::EspeakSpeaker speaker;
    for (const auto& row : kalvo::clipTable) {
        const speech::Phrase word = kalvo::clipWord(row.clip);
        const std::string phonemes = speaker.phonemes(word.reading, speech::Voice::female);
        // A switch to another language shows as "(en)" in the transcription.
        EXPECT_EQ(phonemes.find('('), std::string::npos) << word.text << ": " << phonemes;
        std::istringstream syllables(word.reading);
        std::string syllable;
        int count = 0;
        while (syllables >> syllable)
            ++count;
        const QString text = QString::fromStdString(word.text);
        const auto characters = std::count_if(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; });
        EXPECT_EQ(count, characters) << word.text << " read as " << word.reading;
    }
}

TEST(KalvoVoice, GeneratingAgainGivesTheSameBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString again = dir.filePath("sound.voc");
    QProcess generator;
    generator.start(QString::fromLocal8Bit(std::getenv("KALVO_VOICE")), {again});
    ASSERT_TRUE(generator.waitForFinished(60000)) << generator.errorString().toStdString();
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    QFile built(QString::fromLocal8Bit(std::getenv("KALVO_SOUND")));
    QFile fresh(again);
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    EXPECT_TRUE(built.readAll() == fresh.readAll());
}
