#include "SparseWaveWriter.h"
#include "SparseFiles.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using vordavoice::SparseWaveWriter;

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

class SparseWaveWriterTest : public testing::Test {
protected:
    std::string path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(SparseWaveWriterTest, WritesSoundsWhereTheyBelongAndSilenceEverywhereElse) {
    const std::string out = path("a.voc");
    SparseWaveWriter writer;
    ASSERT_EQ(writer.open(out, 16000, 1000), "");
    ASSERT_EQ(writer.write(100, {0, 0, 5, -7, 0, 9, 0}), "");
    ASSERT_EQ(writer.write(107, {1}), "");  // right after the previous write
    ASSERT_EQ(writer.write(500, {0, 0, 0}), "");
    ASSERT_EQ(writer.write(990, {-32768, 32767}), "");
    ASSERT_EQ(writer.finish(), "");

    EXPECT_EQ(QFileInfo(QString::fromStdString(out)).size(), 44 + 2000);
    SF_INFO info{};
    const auto samples = readAll(out, info);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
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

TEST_F(SparseWaveWriterTest, RefusesWritesOutOfOrderOrPastTheEnd) {
    SparseWaveWriter writer;
    ASSERT_EQ(writer.open(path("b.voc"), 16000, 100), "");
    ASSERT_EQ(writer.write(10, {1, 2, 3}), "");
    EXPECT_EQ(writer.write(12, {1}), "sound at sample 12 goes back before sample 13");
    EXPECT_EQ(writer.write(98, {1, 2, 3}), "sound at sample 98 reaches past the end of the recording");
    EXPECT_EQ(writer.write(101, {}), "sound at sample 101 reaches past the end of the recording");
    EXPECT_EQ(writer.write(97, {1, 2, 3}), "");
}

TEST_F(SparseWaveWriterTest, ReportsWhatCannotBeDone) {
    SparseWaveWriter unopened;
    EXPECT_EQ(unopened.write(0, {1}), "no recording is open");
    EXPECT_EQ(unopened.finish(), "no recording is open");

    SparseWaveWriter writer;
    const std::string missing = path("no/such/folder.voc");
    EXPECT_EQ(writer.open(missing, 16000, 10).rfind("cannot create " + missing + ": ", 0), 0u);
    EXPECT_EQ(writer.open(path("c.voc"), 16000, std::size_t{3} << 30),
              "a recording of 3221225472 samples at 16000 Hz does not fit a wave file");
    EXPECT_EQ(writer.open(path("c.voc"), 0, 10), "a recording of 10 samples at 0 Hz does not fit a wave file");
}

TEST_F(SparseWaveWriterTest, LeavesTheSilenceAsHoles) {
    const std::string dir = dir_.path().toStdString();
    if (!vordavoice::testing_support::holesSupported(dir))
        GTEST_SKIP() << "the file system at " << dir << " keeps no holes";
    const std::string out = path("d.voc");
    const std::size_t length = 16000 * 600;  // ten minutes, 19 MB
    SparseWaveWriter writer;
    ASSERT_EQ(writer.open(out, 16000, length), "");
    ASSERT_EQ(writer.write(16000 * 300, std::vector<std::int16_t>(16000, 1000)), "");
    ASSERT_EQ(writer.finish(), "");
    EXPECT_EQ(QFileInfo(QString::fromStdString(out)).size(), static_cast<qint64>(44 + 2 * length));
    EXPECT_LT(vordavoice::testing_support::allocatedBytes(out), 256 * 1024);
}

}  // namespace
