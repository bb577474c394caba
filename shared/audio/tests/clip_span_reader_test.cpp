/*
 * Checks SpanReader, which turns millisecond spans of a SoundFile into interleaved float samples
 * at a chosen output rate and channel count, against libsndfile's own reading of recordings the
 * tests write. Cases cover millisecond-to-frame rounding, exact spans at equal rates, cutting
 * spans to the recording and to kLongestSpanMs, dropping extra channels, rate conversion by linear
 * interpolation, and truncated or corrupted files. They also cover SoundFile refusing implausible
 * headers and things that are not recordings. Each test works in its own TempFolder.
 */
#include "SoundFile.h"
#include "SpanReader.h"
#include "clip_recordings.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <random>

namespace {

using audio::SoundFile;
using audio::SpanReader;
using cliptest::TempFolder;

TEST(SpanReaderTest, MillisecondsBecomeFramesWithTheRemainderDropped) {
    struct Case { std::int64_t ms; int rate; std::int64_t frame; };
    // The frame is ms * rate / 1000, truncated: 1 ms at 44100 Hz is 44.1, giving 44, and 999 ms is
    // 44055.9, giving 44055. The hour-long case needs a 64-bit product of 5.76e10.
    for (const Case& c : {Case{15, 16000, 240}, Case{1, 44100, 44}, Case{999, 44100, 44055},
                          Case{3'600'000, 16000, 57'600'000}, Case{0, 48000, 0}})
        EXPECT_EQ(SpanReader::frameAt(c.ms, c.rate), c.frame) << c.ms << " ms at " << c.rate;
}

struct Format {
    const char* name;
    int major;
    int channels;
};

// gtest prints a parameter through PrintTo, so failures name the file instead of dumping raw
// bytes.
void PrintTo(const Format& format, std::ostream* os) { *os << format.name; }

class EqualRates : public ::testing::TestWithParam<Format> {};

// The recording is read in chunks of a few thousand frames: the spans begin and end inside chunks and across them.
TEST_P(EqualRates, GiveTheRecordingsFramesOfEachSpanExactly) {
    const Format format = GetParam();
    TempFolder folder;
    const auto path = folder / format.name;
    // Two seconds at 16000 Hz is 16 frames per millisecond, so span.from * 16 is the first frame
    // of a span.
    cliptest::writeRecording(path, 16000, format.channels, 32000, cliptest::countingSample, format.major);
    const auto samples = cliptest::readRecording(path);
    auto file = SoundFile::open(path);
    ASSERT_TRUE(file);
    // The output rate and channel count equal the recording's, so no conversion happens and the
    // samples must match exactly.
    SpanReader reader(*file, 16000, format.channels);

    struct Span { int from; int to; };
    // Example: 999 to 1003 ms is frames 15984 to 16048, and 0 to 2000 ms covers the whole file.
    for (const Span& span : {Span{0, 5}, Span{10, 15}, Span{999, 1003}, Span{250, 1250}, Span{1990, 2000},
                             Span{0, 2000}, Span{255, 257}})
        EXPECT_EQ(reader.read(span.from, span.to),
                  cliptest::framesOf(samples, format.channels, span.from * 16, span.to * 16))
            << span.from << " to " << span.to;
}

INSTANTIATE_TEST_SUITE_P(Formats, EqualRates,
                         ::testing::Values(Format{"sound.voc", SF_FORMAT_WAV, 1},
                                           Format{"stereo.flac", SF_FORMAT_FLAC, 2}));

TEST(SpanReaderTest, SpansAreCutToTheRecording) {
    TempFolder folder;
    cliptest::writeRecording(folder / "a.voc", 16000, 1, 16000, cliptest::countingSample);
    const auto samples = cliptest::readRecording(folder / "a.voc");
    auto file = SoundFile::open(folder / "a.voc");
    ASSERT_TRUE(file);
    SpanReader reader(*file, 16000, 1);

    // 900 to 5000 ms stops at the file's end, frame 16000, and -50 ms starts at frame 0; spans
    // past the end, empty spans and reversed spans give nothing.
    EXPECT_EQ(reader.read(900, 5000), cliptest::framesOf(samples, 1, 14400, 16000));
    EXPECT_EQ(reader.read(-50, 10), cliptest::framesOf(samples, 1, 0, 160));
    EXPECT_TRUE(reader.read(2000, 3000).empty());
    EXPECT_TRUE(reader.read(500, 500).empty());
    EXPECT_TRUE(reader.read(600, 100).empty());
}

TEST(SpanReaderTest, AnAbsurdlyLongSpanIsCutToTheLongestSpan) {
    TempFolder folder;
    // Five seconds longer than the longest span, so a span starting at 1000 ms can run its full
    // length inside the file.
    const std::int64_t frames = (SpanReader::kLongestSpanMs / 1000 + 5) * 8000;
    cliptest::writeRecording(folder / "long.voc", 8000, 1, frames, cliptest::countingSample);
    const auto samples = cliptest::readRecording(folder / "long.voc");
    auto file = SoundFile::open(folder / "long.voc");
    ASSERT_TRUE(file);
    SpanReader reader(*file, 8000, 1);

    // kLongestSpanMs * 8 is the longest span in frames, at 8 frames per millisecond.
    EXPECT_EQ(reader.read(1000, 2'147'483'647),
              cliptest::framesOf(samples, 1, 8000, 8000 + SpanReader::kLongestSpanMs * 8));
}

TEST(SpanReaderTest, ChannelsBeyondTheOutputsAreLeftOut) {
    TempFolder folder;
    cliptest::writeRecording(folder / "three.wav", 8000, 3, 800, cliptest::countingSample);
    const auto samples = cliptest::readRecording(folder / "three.wav");
    auto file = SoundFile::open(folder / "three.wav");
    ASSERT_TRUE(file);
    // Three recorded channels and two outputs: output frame f keeps channels 0 and 1 of recording
    // frame 80 + f, because 10 ms at 8000 Hz is frame 80.
    SpanReader reader(*file, 8000, 2);

    const auto out = reader.read(10, 20);
    ASSERT_EQ(out.size(), 80u * 2);
    for (std::size_t f = 0; f < 80; ++f) {
        EXPECT_EQ(out[f * 2], samples[(80 + f) * 3]);
        EXPECT_EQ(out[f * 2 + 1], samples[(80 + f) * 3 + 1]);
    }
}

// Linear interpolation of the recording at output frame k of a span starting at frame `from`.
float interpolated(const std::vector<float>& samples, std::int64_t from, std::int64_t frames, std::int64_t k,
                   int inRate, int outRate) {
    // Position in input frames: from 16000 to 48000 Hz, k = 4 lands at 1.333, between frames 1 and
    // 2 with weight 0.333.
    const double position = static_cast<double>(k) * inRate / outRate;
    const auto i = static_cast<std::int64_t>(position);
    // At the span's last frame, that frame is reused instead of reading beyond the span.
    const auto j = std::min(i + 1, frames - 1);
    const double weight = position - static_cast<double>(i);
    return static_cast<float>(samples[from + i] + (samples[from + j] - samples[from + i]) * weight);
}

TEST(SpanReaderTest, OtherRatesAreReachedByLinearInterpolation) {
    struct Case { int inRate; int outRate; };
    for (const Case& c : {Case{16000, 48000}, Case{16000, 44100}, Case{44100, 48000}, Case{48000, 16000},
                          Case{48000, 44100}, Case{8000, 48000}}) {
        SCOPED_TRACE(std::to_string(c.inRate) + " to " + std::to_string(c.outRate));
        TempFolder folder;
        const auto shape = [&](std::int64_t f, int) {
            // A 50 Hz sine around 8000, always positive so it never reads as silence; each
            // recording lasts one second.
            return static_cast<std::int16_t>(8000 + 6000 * std::sin(2 * M_PI * 50.0 * f / c.inRate));
        };
        cliptest::writeRecording(folder / "a.wav", c.inRate, 1, c.inRate, shape);
        const auto samples = cliptest::readRecording(folder / "a.wav");
        auto file = SoundFile::open(folder / "a.wav");
        ASSERT_TRUE(file);
        SpanReader reader(*file, c.outRate, 1);

        const auto out = reader.read(100, 400);
        const std::int64_t from = c.inRate / 10;
        const std::int64_t frames = c.inRate * 3 / 10;
        // The expected length is the span's frames scaled to the output rate and rounded up: 300
        // ms at 16000 Hz is 4800 frames, giving 13230 at 44100 Hz.
        ASSERT_EQ(static_cast<std::int64_t>(out.size()), (frames * c.outRate + c.inRate - 1) / c.inRate);
        // Output frame 0 sits exactly on the span's first recording frame, so it must match
        // without interpolation.
        EXPECT_EQ(out.front(), samples[from]);
        for (std::size_t k = 0; k < out.size(); ++k)
            ASSERT_NEAR(out[k], interpolated(samples, from, frames, static_cast<std::int64_t>(k), c.inRate, c.outRate),
                        1e-5)
                << "output frame " << k;
    }
}

TEST(SpanReaderTest, ARecordingShorterThanItsHeaderSaysEndsWhereItsDataEnds) {
    TempFolder folder;
    const auto path = folder / "cut.voc";
    cliptest::writeRecording(path, 16000, 1, 16000, cliptest::countingSample);
    // Cutting 20000 bytes of 16-bit mono removes 10000 frames, leaving 6000 that libsndfile reads
    // while the header still claims 16000.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 20000);
    const auto samples = cliptest::readRecording(path);
    auto file = SoundFile::open(path);
    ASSERT_TRUE(file);
    SpanReader reader(*file, 16000, 1);

    ASSERT_EQ(samples.size(), 6000u);
    // The span from 1600 ends at the real data, frame 6000; 500 ms is frame 8000, where nothing is
    // left.
    EXPECT_EQ(reader.read(100, 1000), cliptest::framesOf(samples, 1, 1600, 6000));
    EXPECT_TRUE(reader.read(500, 1000).empty());
}

// Recordings cut short or with bytes overwritten, in the header or the data: each either fails to open or
// gives spans no longer than they were asked for.
TEST(SpanReaderTest, DamagedRecordingsAreReadSafely) {
    TempFolder folder;
    for (const Format& format : {Format{"good.voc", SF_FORMAT_WAV, 1}, Format{"good.flac", SF_FORMAT_FLAC, 2}}) {
        SCOPED_TRACE(format.name);
        const auto good = folder / format.name;
        cliptest::writeRecording(good, 8000, format.channels, 8000, cliptest::countingSample, format.major);
        std::ifstream in(good, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The seed is fixed, so every run produces the same damaged variants.
        std::mt19937 random(7);
        int opened = 0;
        for (int variant = 0; variant < 150; ++variant) {
            std::string damaged = bytes;
            // A third of the variants are truncated. The rest get 1 to 8 bytes overwritten, half
            // of them within the first 64 bytes and half anywhere in the file.
            if (variant % 3 == 0) {
                damaged.resize(random() % damaged.size());
            } else {
                const std::size_t reach = variant % 3 == 1 ? std::min<std::size_t>(64, damaged.size()) : damaged.size();
                for (int i = 0; i < 1 + variant % 8; ++i) damaged[random() % reach] = static_cast<char>(random());
            }
            const auto path = folder / ("damaged" + std::string(format.name));
            std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
            auto file = SoundFile::open(path);
            if (!file) continue;
            ++opened;
            // At most two output channels are asked for, whatever channel count the damaged header
            // gives.
            SpanReader reader(*file, 8000, std::min(file->channels(), 2));
            for (const auto& [from, to] : {std::pair{0, 1000}, std::pair{500, 600}, std::pair{900, 5000}}) {
                const auto out = reader.read(from, to);
                // No longer than the span asked for, give or take one frame of the recording.
                const std::int64_t longest = std::int64_t{to - from} * 8 + 8000 / file->rate() + 1;
                ASSERT_LE(static_cast<std::int64_t>(out.size()), longest * reader.outChannels());
            }
        }
        // At least one damaged variant must still open, so the read checks really ran.
        EXPECT_GT(opened, 0);
    }
}

TEST(SoundFileTest, RefusesRecordingsWithAnImpossibleRateOrChannelCount) {
    TempFolder folder;
    const auto path = folder / "odd.voc";
    struct Case { std::uint32_t rate; std::uint16_t channels; bool opens; };
    // The test expects 8000 and 384000 Hz to open, and 999 Hz, 50000000 Hz, 0 channels and 33
    // channels to be refused.
    for (const Case& c : {Case{8000, 1, true}, Case{384000, 1, true}, Case{999, 1, false},
                          Case{50'000'000, 1, false}, Case{8000, 33, false}, Case{8000, 0, false}}) {
        // The file is rewritten for each case, so an earlier case's patch never carries over.
        cliptest::writeRecording(path, 8000, 1, 800, cliptest::countingSample);
        // The WAVE header's channel count sits at byte 22, its rate at byte 24 (both little-endian).
        std::fstream header(path, std::ios::binary | std::ios::in | std::ios::out);
        // Split into little-endian bytes: for example, 50000000 is 0x02FAF080, written as 0x80,
        // 0xF0, 0xFA, 0x02.
        const char channels[2] = {static_cast<char>(c.channels & 0xff), static_cast<char>(c.channels >> 8)};
        const char rate[4] = {static_cast<char>(c.rate & 0xff), static_cast<char>((c.rate >> 8) & 0xff),
                              static_cast<char>((c.rate >> 16) & 0xff), static_cast<char>(c.rate >> 24)};
        header.seekp(22);
        header.write(channels, 2);
        header.write(rate, 4);
        header.close();
        EXPECT_EQ(SoundFile::open(path) != nullptr, c.opens) << c.rate << " Hz, " << c.channels << " channels";
    }
}

TEST(SoundFileTest, OpensNothingButRecordings) {
    TempFolder folder;
    // Every name ends in .voc, so the extension alone must not make a file open: text, an empty
    // file, a folder and a missing path must all give nullptr.
    std::ofstream(folder / "text.voc") << "not a recording at all, only words";
    std::ofstream(folder / "empty.voc");
    std::filesystem::create_directory(folder / "folder.voc");
    for (const char* name : {"missing.voc", "text.voc", "empty.voc", "folder.voc"})
        EXPECT_EQ(SoundFile::open(folder / name), nullptr) << name;
}

}  // namespace
