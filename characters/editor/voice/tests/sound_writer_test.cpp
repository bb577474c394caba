/*
 * Tests SoundWriter, which reports every outcome as a string that is empty on success. The first
 * tests write sound at given sample positions into a recording of fixed length; they check that
 * gaps read back as zeros, that writes must move forward and stay inside the length, and that open
 * and write name what they cannot do. The last tests cover WAV output, stereo files without a
 * fixed length, and ten mostly silent minutes that stay small on disk while a seek still lands on
 * the exact sample. readAll reads every interleaved sample back through libsndfile and fills in
 * the file's format.
 */
#include "SoundWriter.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using editor::SoundWriter;
constexpr auto flac = SoundWriter::Format::flac;
constexpr auto wav = SoundWriter::Format::wav;

// The buffer holds frames times channels interleaved samples; when the file cannot be opened the
// test is marked failed and an empty vector is returned, so later comparisons fail as well.
std::vector<short> readAll(const std::string& path, SF_INFO& info) {
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        ADD_FAILURE() << sf_strerror(nullptr);
        return {};
    }
    std::vector<short> samples(static_cast<std::size_t>(info.frames * info.channels));
    EXPECT_EQ(sf_readf_short(file, samples.data(), info.frames), info.frames);
    sf_close(file);
    return samples;
}

class SoundWriterTest : public testing::Test {
protected:
    std::string path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(SoundWriterTest, WritesSoundsWhereTheyBelongAndSilenceEverywhereElse) {
    const std::string out = path("a.voc");
    SoundWriter writer;
    ASSERT_EQ(writer.open(out, flac, 16000, 1, 1000), "");
    ASSERT_EQ(writer.write(100, {0, 0, 5, -7, 0, 9, 0}), "");
    // The previous write covered samples 100 to 106, so 107 continues it without going back.
    ASSERT_EQ(writer.write(107, {1}), "");  // right after the previous write
    ASSERT_EQ(writer.write(500, {0, 0, 0}), "");
    // 990 plus two samples ends at 991, inside the 1000-sample length, and the extremes of the
    // 16-bit range come back unchanged.
    ASSERT_EQ(writer.write(990, {-32768, 32767}), "");
    ASSERT_EQ(writer.finish(), "");

    SF_INFO info{};
    const auto samples = readAll(out, info);
    EXPECT_EQ(info.format, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 16000);
    // The file holds the whole declared length, although the last write ended at sample 991.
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

TEST_F(SoundWriterTest, RefusesWritesOutOfOrderOrPastTheEnd) {
    SoundWriter writer;
    ASSERT_EQ(writer.open(path("b.voc"), flac, 16000, 1, 100), "");
    ASSERT_EQ(writer.write(10, {1, 2, 3}), "");
    // After three samples from 10, the next free sample is 13, so a write at 12 goes back.
    EXPECT_EQ(writer.write(12, {1}), "sound at sample 12 goes back before sample 13");
    EXPECT_EQ(writer.write(98, {1, 2, 3}), "sound at sample 98 reaches past the end of the recording");
    // An empty write is refused too when its position lies beyond the 100-sample length.
    EXPECT_EQ(writer.write(101, {}), "sound at sample 101 reaches past the end of the recording");
    // 97 + 3 ends exactly at 100; it is accepted because refused writes did not move the position.
    EXPECT_EQ(writer.write(97, {1, 2, 3}), "");
    const std::int16_t one = 1;
    // The write at 97 left the position at 100, so even one appended sample would pass the end.
    EXPECT_EQ(writer.append(&one, 1), "sound at sample 100 reaches past the end of the recording");
}

TEST_F(SoundWriterTest, ReportsWhatCannotBeDone) {
    SoundWriter unopened;
    EXPECT_EQ(unopened.write(0, {1}), "no recording is open");
    EXPECT_EQ(unopened.finish(), "no recording is open");

    SoundWriter writer;
    const std::string missing = path("no/such/folder.voc");
    // rfind with position 0 tests for a prefix, since the reason after the colon comes from the
    // system.
    EXPECT_EQ(writer.open(missing, flac, 16000, 1, 10).rfind("cannot create " + missing + ": ", 0), 0u);
    EXPECT_EQ(writer.open(path("c.voc"), flac, 0, 1, 10), "a recording at 0 Hz cannot be written as FLAC");
    EXPECT_EQ(writer.open(path("c.voc"), flac, 700000, 1, 10), "a recording at 700000 Hz cannot be written as FLAC");
}

// A take of the microphone as the clip player plays it, and a grown voice file of a parent's stereo WAV: frames
// copied as they are, then mono sound said on both channels, in a file without a fixed length.
TEST_F(SoundWriterTest, WritesWavAndEveryChannelOfAFileWithoutAFixedLength) {
    const std::string take = path("take.wav");
    ASSERT_EQ(editor::writeSound(take, wav, 8000, {3, -4, 5}), "");
    SF_INFO info{};
    EXPECT_EQ(readAll(take, info), (std::vector<short>{3, -4, 5}));
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.samplerate, 8000);

    const std::string out = path("stereo.voc");
    SoundWriter writer;
    ASSERT_EQ(writer.open(out, flac, 44100, 2), "");
    const std::vector<std::int16_t> copied = {1, 2, 3, 4};
    // Two stereo frames are four interleaved samples copied as they are.
    ASSERT_EQ(writer.append(copied.data(), 2), "");
    EXPECT_EQ(writer.frames(), 2u);
    // A mono write to a stereo file puts each sample on both channels; frames 2 and 3 become
    // silence, so six frames follow.
    ASSERT_EQ(writer.write(4, {7, -7}), "");
    EXPECT_EQ(writer.frames(), 6u);
    ASSERT_EQ(writer.finish(), "");
    info = {};
    EXPECT_EQ(readAll(out, info), (std::vector<short>{1, 2, 3, 4, 0, 0, 0, 0, 7, 7, -7, -7}));
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, 44100);
}

// Ten minutes with one second of sound in the middle: the file is small, and a seek lands on the exact sample.
TEST_F(SoundWriterTest, SilenceTakesAlmostNoRoomAndSeeksStayExact) {
    const std::string out = path("d.voc");
    // 600 s at 16000 Hz is 9,600,000 frames, about 19 MB as raw 16-bit samples, against the 256
    // KiB limit checked below.
    const std::size_t length = 16000 * 600;
    std::vector<std::int16_t> ramp(16000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i % 2000 + 1);
    SoundWriter writer;
    ASSERT_EQ(writer.open(out, flac, 16000, 1, length), "");
    ASSERT_EQ(writer.write(16000 * 300 + 7, ramp), "");
    ASSERT_EQ(writer.finish(), "");
    EXPECT_LT(QFileInfo(QString::fromStdString(out)).size(), 256 * 1024);

    SF_INFO info{};
    SNDFILE* file = sf_open(out.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(info.frames, static_cast<sf_count_t>(length));
    EXPECT_TRUE(info.seekable);
    std::vector<short> got(3);
    // Seeking to at - 1 lands on ramp index 4320, whose value is 4320 % 2000 + 1 = 321.
    const sf_count_t at = 16000 * 300 + 7 + 4321;
    EXPECT_EQ(sf_seek(file, at - 1, SEEK_SET), at - 1);
    EXPECT_EQ(sf_read_short(file, got.data(), 3), 3);
    EXPECT_EQ(got, (std::vector<short>{321, 322, 323}));  // ramp[4320 .. 4322]
    sf_close(file);
}

}  // namespace
