#include "EspeakSpeaker.h"
#include "KalvoWords.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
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
