// The voice file the build made: every span the lesson database, the quiz and the reading rule name holds speech,
// punctuation and everything between the spans is silent, and the file is long, small and seekable.
#include "ClipMaker.h"
#include "LessonReadings.h"
#include "QuizClips.h"
#include "SoundFile.h"
#include "SpanReader.h"
#include "SpanTable.h"
#include "VoicePlan.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kSpeechRms = 1000.0;  // of 32767: far below any spoken word, far above silence

// A span to check in the finished file, with bounds in milliseconds. `what` labels it in failure
// messages, and `spoken` says whether it must hold speech or exact silence.
struct Span {
    std::int32_t from;
    std::int32_t to;
    QString what;
    bool spoken;
};

// A character alone, as the character table or a lesson's own reading names it.
struct IsolatedSpan {
    std::int32_t from;
    std::int32_t to;
    QString word;
    QString pinyin;
};

class VoiceFile : public testing::Test {
protected:
    // Runs once for the whole suite. It opens the file named by VORDA_VOICE and the span table
    // named by VORDA_SPANS, then gathers every span the file must answer for: the table's spans,
    // the quiz clips and the reading rule's lesson readings. Only table spans can be marked
    // silent, through isSpoken; all the others must be spoken.
    static void SetUpTestSuite() {
        path_ = std::getenv("VORDA_VOICE");
        file_ = sf_open(path_.c_str(), SFM_READ, &info_);
        const auto table = vordavoice::readSpanTable(QString::fromLocal8Bit(std::getenv("VORDA_SPANS")));
        problem_ = table.problem.toStdString();
        for (const auto& s : table.spans) {
            spans_.push_back({s.from, s.to, s.table + QLatin1Char(' ') + s.word, vordavoice::isSpoken(s.word)});
            // recnum and duoyin entries are also kept apart, so that a lesson's own reading can be
            // matched with the character table's recording of the same character.
            if (s.table == QStringLiteral("recnum")) characters_.push_back({s.from, s.to, s.word, s.pinyin});
            if (s.table == QStringLiteral("duoyin")) ownReadings_.push_back({s.from, s.to, s.word, s.pinyin});
        }
        for (const auto& clip : vorda::kOpeningClips)
            spans_.push_back({clip.from, clip.to, QStringLiteral("opening clip"), true});
        for (const auto& clip : vorda::kPraiseClips)
            spans_.push_back({clip.from, clip.to, QStringLiteral("praise"), true});
        spans_.push_back({vorda::kReplayPrompt.from, vorda::kReplayPrompt.to, QStringLiteral("replay prompt"), true});
        spans_.push_back(
            {vorda::kWrongAnswerClip.from, vorda::kWrongAnswerClip.to, QStringLiteral("wrong-answer clip"), true});
        for (const auto& r : vordavoice::lessonReadings())
            spans_.push_back({r.from, r.to, QStringLiteral("lesson %1 reading %2").arg(r.lesson).arg(r.word), true});
        // Sorting by start lets NoSoundSpillsOutsideTheSpans walk the gaps from the front of the
        // file to its end.
        std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    }
    static void TearDownTestSuite() {
        if (file_) sf_close(file_);
        file_ = nullptr;
    }

    // The suite setup only records what it found. Each test checks that record here and fails with
    // the reason when the file did not open, the table had a problem or no spans were gathered.
    void SetUp() override {
        ASSERT_NE(file_, nullptr) << "cannot open " << path_ << ": " << sf_strerror(nullptr);
        ASSERT_EQ(problem_, "");
        ASSERT_FALSE(spans_.empty());
    }

    static std::size_t sampleAt(std::int64_t ms) { return vordavoice::sampleAt(ms, info_.samplerate); }

    // Samples [from, to) read by seeking, never the whole file.
    static std::vector<short> read(std::size_t from, std::size_t to) {
        // An empty or reversed range gives no samples and no seek. All reads share the suite's one
        // handle, so each read seeks first.
        std::vector<short> out(to > from ? to - from : 0);
        if (out.empty()) return out;
        EXPECT_EQ(sf_seek(file_, static_cast<sf_count_t>(from), SEEK_SET), static_cast<sf_count_t>(from));
        EXPECT_EQ(sf_read_short(file_, out.data(), static_cast<sf_count_t>(out.size())),
                  static_cast<sf_count_t>(out.size()));
        return out;
    }

    static double rms(const std::vector<short>& s) {
        double sum = 0.0;
        for (short v : s)
            sum += static_cast<double>(v) * v;
        return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
    }

    // Spans are sorted by start, not by end, so the last one need not end last; the largest end
    // over all of them is taken.
    static std::int32_t lastEnd() {
        std::int32_t end = 0;
        for (const auto& s : spans_)
            end = std::max(end, s.to);
        return end;
    }

    static std::string path_;
    static SNDFILE* file_;
    static SF_INFO info_;
    static std::string problem_;
    static std::vector<Span> spans_;
    static std::vector<IsolatedSpan> characters_;
    static std::vector<IsolatedSpan> ownReadings_;
};

std::string VoiceFile::path_;
SNDFILE* VoiceFile::file_ = nullptr;
SF_INFO VoiceFile::info_{};
std::string VoiceFile::problem_;
std::vector<Span> VoiceFile::spans_;
std::vector<IsolatedSpan> VoiceFile::characters_;
std::vector<IsolatedSpan> VoiceFile::ownReadings_;

// The last span ends past 3513000 ms, about 58.5 minutes in, and the file must hold at least that
// many frames.
TEST_F(VoiceFile, IsA16kHzMonoRecordingThatCoversTheLastSpan) {
    EXPECT_EQ(info_.format, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    EXPECT_EQ(info_.channels, 1);
    EXPECT_EQ(info_.samplerate, 16000);
    EXPECT_GT(lastEnd(), 3513000);
    EXPECT_GE(info_.frames, static_cast<sf_count_t>(sampleAt(lastEnd())));
}

// Punctuation spans must be exactly zero, not merely quiet. More than 300 spoken spans must be
// seen, so an almost empty table cannot pass.
TEST_F(VoiceFile, EverySpanHoldsSpeechExceptPunctuation) {
    int spoken = 0;
    for (const auto& s : spans_) {
        const double level = rms(read(sampleAt(s.from), sampleAt(s.to)));
        if (s.spoken) {
            ++spoken;
            EXPECT_GT(level, kSpeechRms) << s.what.toStdString() << " at " << s.from << "-" << s.to;
        } else {
            EXPECT_EQ(level, 0.0) << s.what.toStdString() << " at " << s.from << "-" << s.to;
        }
    }
    EXPECT_GT(spoken, 300);
}

// A lesson's own reading of a character is said as that reading, not as the character table's: the two
// recordings of the character differ.
TEST_F(VoiceFile, EveryOwnReadingIsSaidOtherwiseThanTheCharacterTable) {
    ASSERT_FALSE(ownReadings_.empty());
    // For each duoyin entry, a recnum entry for the same character must exist and must carry
    // another pinyin.
    for (const auto& own : ownReadings_) {
        const auto table = std::find_if(characters_.begin(), characters_.end(),
                                        [&own](const IsolatedSpan& c) { return c.word == own.word; });
        ASSERT_NE(table, characters_.end()) << own.word.toStdString();
        ASSERT_NE(table->pinyin, own.pinyin) << own.word.toStdString();
        const auto ownSamples = read(sampleAt(own.from), sampleAt(own.to));
        const auto tableSamples = read(sampleAt(table->from), sampleAt(table->to));
        EXPECT_GT(rms(ownSamples), kSpeechRms) << own.word.toStdString() << " " << own.pinyin.toStdString();
        // The recordings are compared over the shorter length. A sample differs when the two are
        // more than 512 apart, and over a tenth of the own reading's samples must differ.
        std::size_t differing = 0;
        for (std::size_t k = 0; k < std::min(ownSamples.size(), tableSamples.size()); ++k)
            if (std::abs(ownSamples[k] - tableSamples[k]) > 512) ++differing;
        EXPECT_GT(differing, ownSamples.size() / 10) << own.word.toStdString() << " " << own.pinyin.toStdString()
                                                      << " sounds like " << table->pinyin.toStdString();
    }
}

TEST_F(VoiceFile, NoSoundSpillsOutsideTheSpans) {
    // Where a word would spill, just before and after each span, and a stretch in the middle of long silences.
    constexpr std::size_t edge = 16000 / 4;
    std::size_t silentFrom = 0;
    std::size_t checked = 0;
    auto checkSilent = [&](std::size_t from, std::size_t to) {
        const auto samples = read(from, to);
        checked += samples.size();
        EXPECT_EQ(rms(samples), 0.0) << "samples " << from << "-" << to;
    };
    // For each gap before a span, the first and last quarter second are checked, and the middle
    // too when the gap is longer than two edges. A gap from sample 16000 to 30000 is checked at
    // 16000-20000, 23000-27000 and 26000-30000. A gap shorter than an edge is read whole.
    for (const auto& s : spans_) {
        const std::size_t silentTo = sampleAt(s.from);
        if (silentTo > silentFrom) {
            checkSilent(silentFrom, std::min(silentTo, silentFrom + edge));
            if (silentTo - silentFrom > 2 * edge) {
                const std::size_t middle = silentFrom + (silentTo - silentFrom) / 2;
                checkSilent(middle, middle + edge);
            }
            checkSilent(std::max(silentFrom, silentTo - std::min(edge, silentTo - silentFrom)), silentTo);
        }
        // Taking the larger end stops a span that lies inside an earlier, longer one from moving
        // the start of silence back into sound.
        silentFrom = std::max(silentFrom, sampleAt(s.to));
    }
    // The tail after the last span, up to the file's last frame, must be silent too.
    checkSilent(silentFrom, static_cast<std::size_t>(info_.frames));
    // At least 960000 samples, one minute at 16 kHz, must have been checked.
    EXPECT_GT(checked, 16000u * 60);
}

// An hour of mostly silence: the silence costs next to nothing, so the file is hardly bigger than its speech
// alone written the same way, and it stays small on any disk and in the package.
TEST_F(VoiceFile, IsSmallAtItsRealSize) {
    const long long size = QFileInfo(QString::fromStdString(path_)).size();
    EXPECT_GT(info_.frames, static_cast<sf_count_t>(16000) * 3500);

    QTemporaryDir dir;
    // The spoken spans alone are written back to back in the same format. The real file may exceed
    // that by less than 3 << 19 bytes (1.5 MiB), so the silence filling the rest of the hour costs
    // at most that much.
    const std::string speechPath = dir.filePath(QStringLiteral("speech.flac")).toStdString();
    SF_INFO speechInfo{};
    speechInfo.samplerate = info_.samplerate;
    speechInfo.channels = 1;
    speechInfo.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* speech = sf_open(speechPath.c_str(), SFM_WRITE, &speechInfo);
    ASSERT_NE(speech, nullptr);
    for (const auto& s : spans_) {
        if (!s.spoken) continue;
        const auto samples = read(sampleAt(s.from), sampleAt(s.to));
        sf_write_short(speech, samples.data(), static_cast<sf_count_t>(samples.size()));
    }
    sf_close(speech);
    const long long speechSize = QFileInfo(QString::fromStdString(speechPath)).size();
    EXPECT_LT(size, speechSize + (3LL << 19)) << "the silence takes more than 1.5 MB";
    EXPECT_LT(size, 16LL << 20);
}

TEST_F(VoiceFile, ASpanNearTheEndReadsBackBySeeking) {
    // A span starting past 3500000 ms, about 58 minutes in, is read through a fresh handle. The
    // suite handle's position therefore cannot help, and the seek alone must reach the speech.
    const auto late = std::find_if(spans_.begin(), spans_.end(), [](const Span& s) { return s.from > 3500000; });
    ASSERT_NE(late, spans_.end());
    SF_INFO info{};
    SNDFILE* file = sf_open(path_.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    const auto from = static_cast<sf_count_t>(sampleAt(late->from));
    const auto count = static_cast<sf_count_t>(sampleAt(late->to)) - from;
    std::vector<short> samples(static_cast<std::size_t>(count));
    EXPECT_EQ(sf_seek(file, from, SEEK_SET), from);
    EXPECT_EQ(sf_read_short(file, samples.data(), count), count);
    sf_close(file);
    EXPECT_GT(rms(samples), kSpeechRms) << late->what.toStdString();
}

// The clip player opens the file by its content and plays each span as exactly the samples the file holds there.
TEST_F(VoiceFile, TheClipPlayerPlaysEachSpanSampleForSample) {
    // The file is opened through SoundFile and read through SpanReader by milliseconds. Every
    // seventh span across the file is compared: the floats, scaled by 32768 and rounded, must
    // equal the 16-bit samples libsndfile gives for the same range, with none off.
    auto sound = audio::SoundFile::open(path_);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->frames(), info_.frames);
    audio::SpanReader reader(*sound, info_.samplerate, 1);
    int spoken = 0;
    for (std::size_t i = 0; i < spans_.size(); i += 7) {
        const Span& s = spans_[i];
        const auto expected = read(sampleAt(s.from), sampleAt(s.to));
        const std::vector<float> played = reader.read(s.from, s.to);
        const std::size_t got = played.size();
        ASSERT_EQ(got, expected.size()) << s.what.toStdString();
        std::size_t differing = 0;
        for (std::size_t k = 0; k < got; ++k)
            if (std::lround(played[k] * 32768.0f) != expected[k]) ++differing;
        EXPECT_EQ(differing, 0u) << s.what.toStdString() << " at " << s.from << "-" << s.to;
        spoken += s.spoken;
    }
    EXPECT_GT(spoken, 30);
}

}  // namespace
