/*
 * Tests FlacVoiceWriter. The writer opens a recording of fixed length and takes sounds at rising
 * sample positions; everything not written reads back as silence. Each test writes into its own
 * temporary folder and reads the result back with libsndfile, checking the format, the samples,
 * the refusals and the size.
 */
#include "FlacVoiceWriter.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using vordavoice::FlacVoiceWriter;

// Reads every frame as 16-bit samples. A file libsndfile cannot open adds a failure and gives no
// samples.
std::vector<short> readAll(const std::string& path, SF_INFO& info) {
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        ADD_FAILURE() << sf_strerror(nullptr);
        return {};
    }
    std::vector<short> samples(static_cast<std::size_t>(info.frames));
    EXPECT_EQ(sf_read_short(file, samples.data(), info.frames), info.frames);
    sf_close(file);
    return samples;
}

class FlacVoiceWriterTest : public testing::Test {
protected:
    std::string path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }
    QTemporaryDir dir_;
};

// The recording is 1000 samples long. The first write covers samples 100-106, so its zeros stay
// zero and 5, -7 and 9 land at 102, 103 and 105. The next write may start at 107. The extremes
// -32768 and 32767 at 990 must come back unchanged.
TEST_F(FlacVoiceWriterTest, WritesSoundsWhereTheyBelongAndSilenceEverywhereElse) {
    const std::string out = path("a.voc");
    FlacVoiceWriter writer;
    ASSERT_EQ(writer.open(out, 16000, 1000), "");
    ASSERT_EQ(writer.write(100, {0, 0, 5, -7, 0, 9, 0}), "");
    ASSERT_EQ(writer.write(107, {1}), "");  // right after the previous write
    ASSERT_EQ(writer.write(500, {0, 0, 0}), "");
    ASSERT_EQ(writer.write(990, {-32768, 32767}), "");
    ASSERT_EQ(writer.finish(), "");

    SF_INFO info{};
    const auto samples = readAll(out, info);
    EXPECT_EQ(info.format, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 16000);
    ASSERT_EQ(samples.size(), 1000u);
    std::vector<short> expected(1000, 0);
    expected[102] = 5;
    expected[103] = -7;
    expected[105] = 9;
    expected[107] = 1;
    expected[990] = -32768;
    expected[991] = 32767;
    EXPECT_EQ(samples, expected);
}

// After three samples at 10, the next write may start no earlier than 13. A 100-sample recording
// takes samples 97-99 but not 98-100, and a start past the end is refused even with no samples.
// The last write succeeds after the refusals, so a refused write leaves the writer usable.
TEST_F(FlacVoiceWriterTest, RefusesWritesOutOfOrderOrPastTheEnd) {
    FlacVoiceWriter writer;
    ASSERT_EQ(writer.open(path("b.voc"), 16000, 100), "");
    ASSERT_EQ(writer.write(10, {1, 2, 3}), "");
    EXPECT_EQ(writer.write(12, {1}), "sound at sample 12 goes back before sample 13");
    EXPECT_EQ(writer.write(98, {1, 2, 3}), "sound at sample 98 reaches past the end of the recording");
    EXPECT_EQ(writer.write(101, {}), "sound at sample 101 reaches past the end of the recording");
    EXPECT_EQ(writer.write(97, {1, 2, 3}), "");
}

// Writing or finishing before a successful open is reported. The message for a file that cannot be
// created begins with its path and goes on with the reason. Sample rates of 0 and 700000 Hz are
// refused.
TEST_F(FlacVoiceWriterTest, ReportsWhatCannotBeDone) {
    FlacVoiceWriter unopened;
    EXPECT_EQ(unopened.write(0, {1}), "no recording is open");
    EXPECT_EQ(unopened.finish(), "no recording is open");

    FlacVoiceWriter writer;
    const std::string missing = path("no/such/folder.voc");
    EXPECT_EQ(writer.open(missing, 16000, 10).rfind("cannot create " + missing + ": ", 0), 0u);
    EXPECT_EQ(writer.open(path("c.voc"), 0, 10), "a recording at 0 Hz cannot be written as FLAC");
    EXPECT_EQ(writer.open(path("c.voc"), 700000, 10), "a recording at 700000 Hz cannot be written as FLAC");
}

// Ten minutes with one second of sound in the middle: the file is small, and a seek lands on the exact sample.
TEST_F(FlacVoiceWriterTest, SilenceTakesAlmostNoRoomAndSeeksStayExact) {
    // 600 s at 16 kHz is 9600000 samples. The ramp holds values 1 to 2000 and never zero, so a
    // seek off by one sample would read a different value.
    const std::string out = path("d.voc");
    const std::size_t length = 16000 * 600;
    std::vector<std::int16_t> ramp(16000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i % 2000 + 1);
    FlacVoiceWriter writer;
    ASSERT_EQ(writer.open(out, 16000, length), "");
    ASSERT_EQ(writer.write(16000 * 300 + 7, ramp), "");
    ASSERT_EQ(writer.finish(), "");
    EXPECT_LT(QFileInfo(QString::fromStdString(out)).size(), 256 * 1024);

    SF_INFO info{};
    SNDFILE* file = sf_open(out.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(info.frames, static_cast<sf_count_t>(length));
    EXPECT_TRUE(info.seekable);
    std::vector<short> got(3);
    // Seeking to 4800007 + 4320 must read ramp[4320] = 4320 % 2000 + 1 = 321, then the two samples
    // after it.
    const sf_count_t at = 16000 * 300 + 7 + 4321;
    EXPECT_EQ(sf_seek(file, at - 1, SEEK_SET), at - 1);
    EXPECT_EQ(sf_read_short(file, got.data(), 3), 3);
    EXPECT_EQ(got, (std::vector<short>{321, 322, 323}));  // ramp[4320 .. 4322]
    sf_close(file);
}

}  // namespace
