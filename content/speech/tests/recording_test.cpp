/*
 * Tests how a Recording maps milliseconds to samples and converts float samples, and checks that
 * writeWave's output reads back through libsndfile with the same format and values.
 */
#include "Recording.h"
#include "WaveWriter.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QTemporaryDir>

using speech::Recording;

TEST(Recording, MillisecondsMapToTheSampleAtOrBefore) {
    const Recording recording(22050, 1000);
    EXPECT_EQ(recording.samples().size(), 22050u);
    EXPECT_EQ(recording.sampleAt(65), 1433u);   // 65 * 22.05 = 1433.25
    EXPECT_EQ(recording.sampleAt(412), 9084u);  // 412 * 22.05 = 9084.6
    const auto span = recording.range(65, 412);
    EXPECT_EQ(span.begin, 1433u);
    EXPECT_EQ(span.size(), 9084u - 1433u);
    // A range running past the end is clipped to the end, and one starting past the end is empty.
    EXPECT_EQ(recording.range(900, 5000).end, 22050u);
    EXPECT_EQ(recording.range(3000, 5000).size(), 0u);
}

TEST(Recording, PutConvertsAndClipsAndStopsAtTheEnd) {
    Recording recording(1000, 5);
    recording.put(2, {0.5f, -2.0f, 1.0f, 0.25f});
    // Writing starts at index 2. −2.0 is clipped to −32767 and 1.0 becomes 32767, while 0.25 falls
    // past the end and is dropped.
    EXPECT_EQ(recording.samples(), (std::vector<std::int16_t>{0, 0, 16384, -32767, 32767}));
}

TEST(WaveWriter, WritesMono16BitPcmThatReadsBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Recording recording(16000, 250);
    recording.put(100, {0.5f, -0.5f});
    const std::string path = dir.filePath("out.wav").toStdString();
    ASSERT_EQ(speech::writeWave(recording, path), "");

    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 16000);
    // 250 ms at 16000 Hz is 4000 frames.
    ASSERT_EQ(info.frames, 4000);
    std::vector<short> samples(4000);
    EXPECT_EQ(sf_read_short(file, samples.data(), 4000), 4000);
    sf_close(file);
    EXPECT_EQ(samples[100], 16384);
    EXPECT_EQ(samples[101], -16384);
    EXPECT_EQ(samples[99], 0);
}

TEST(WaveWriter, ReportsAFolderThatDoesNotExist) {
    const Recording recording(16000, 10);
    // Failing to create the file must give a non-empty message instead of throwing.
    EXPECT_NE(speech::writeWave(recording, "/nonexistent-folder/out.wav"), "");
}
