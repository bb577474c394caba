/*
 * Tests VoiceAppender, which copies a voice file's samples unchanged into a new file and adds
 * clips of silence and sound after them, reporting the millisecond span each clip ended up in.
 * Each test builds its input in a fresh temporary folder, through SoundWriter or libsndfile
 * directly. It then checks three things: the output's format, that the old samples are an exact
 * prefix of the new ones, and where the spans lie. Silence and sound are told apart by the mean
 * square of the samples, and each span is also read back as the clip player would read it. Failure
 * cases compare the Chinese messages from the result's problem text, and samplesFromFloat gets its
 * own scaling check.
 */
#include "VoiceAppender.h"

#include "SoundFile.h"
#include "SoundWriter.h"
#include "SpanReader.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

using editor::ClipSpan;
using editor::Samples;
using editor::VoiceAppender;

// Builds the expected messages from UTF-16 literals so the Chinese text compares exactly with the
// result's problem.
QString text(const char16_t* s) { return QString::fromUtf16(s); }

// A sine of amplitude 12000 sampled at rate, so every sample fits in 16 bits and a tone's mean
// square is about 72 million.
Samples tone(std::size_t count, double hz, int rate = editor::kVoiceRate) {
    Samples s(count);
    for (std::size_t i = 0; i < count; ++i)
        s[i] = static_cast<std::int16_t>(std::lround(12000 * std::sin(2 * M_PI * hz * double(i) / rate)));
    return s;
}

// Returns every frame interleaved across channels and fills info. A file that will not open is
// recorded as a test failure and gives an empty vector, so the test goes on instead of stopping.
std::vector<short> readAll(const QString& path, SF_INFO& info) {
    info = {};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    std::vector<short> samples(static_cast<std::size_t>(info.frames * info.channels));
    // A short read means the header promised more frames than the file holds.
    EXPECT_EQ(sf_readf_short(file, samples.data(), info.frames), info.frames);
    sf_close(file);
    return samples;
}

// What the clip player plays for a span, at the file's own rate, as 16-bit samples.
Samples played(const QString& path, ClipSpan span) {
    // Reads through the same SoundFile and SpanReader path as playback, with one output channel,
    // and turns floats back to 16 bits by multiplying by 32768 and rounding.
    auto file = audio::SoundFile::open(QFile::encodeName(path).toStdString());
    if (!file) return {};
    audio::SpanReader reader(*file, file->rate(), 1);
    Samples out;
    for (float s : reader.read(span.begin, span.end)) out.push_back(static_cast<std::int16_t>(std::lround(s * 32768.0f)));
    return out;
}

// Mean of the squared samples over the half-open range [from, to). An empty range gives 0, so a
// check for silence also passes when nothing is there.
double meanSquare(const std::vector<short>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? sum / double(to - from) : 0.0;
}

class VoiceAppenderTest : public testing::Test {
protected:
    // Every file of a test lives in its own temporary folder, which is removed with the fixture.
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    // A voice file as the build writes it: sound in spans, silence elsewhere, ending at an odd sample.
    QString writeVoice(std::size_t length) {
        const QString voice = path("voice.voc");
        editor::SoundWriter writer;
        // The total length is given up front. The second write puts its three full-scale samples
        // at length - 3, so they end exactly at the last sample.
        EXPECT_EQ(writer.open(voice.toStdString(), editor::SoundWriter::Format::flac, editor::kVoiceRate, 1, length), "");
        EXPECT_EQ(writer.write(1600, tone(8000, 440)), "");
        EXPECT_EQ(writer.write(length - 3, {-32768, 32767, 5}), "");
        EXPECT_EQ(writer.finish(), "");
        return voice;
    }

    QTemporaryDir dir_;
};

TEST_F(VoiceAppenderTest, KeepsEverySampleAndPutsTheClipsWhereTheirSpansSay) {
    // 48007 / 16 = 3000.4375 ms, so the appended material must start at the next whole
    // millisecond, 3001.
    const std::size_t oldLength = 48007;  // 3000.4375 ms
    const QString voice = writeVoice(oldLength);
    // 11200 samples are 700 ms exactly, 4001 samples are 250.0625 ms and round up to 251 ms, and
    // the empty clip gives an empty span.
    const std::vector<Samples> clips = {tone(11200, 300), tone(4001, 600), {}};
    const auto result = VoiceAppender().append(voice, clips, path("voice.voc.new"));
    ASSERT_TRUE(result.ok()) << result.problem.toStdString();

    SF_INFO before{}, after{};
    const std::vector<short> old = readAll(voice, before);
    const std::vector<short> grown = readAll(path("voice.voc.new"), after);
    EXPECT_EQ(after.format, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    EXPECT_EQ(after.samplerate, 16000);
    EXPECT_EQ(after.channels, 1);
    ASSERT_GT(grown.size(), old.size());
    EXPECT_TRUE(std::equal(old.begin(), old.end(), grown.begin()));

    // After 3001 ms, the gap; each span holds its clip exactly, padded to its last millisecond.
    const std::vector<ClipSpan> expected = {{3251, 3951}, {4201, 4452}, {4702, 4702}};
    // Traced: 3001 + 250 gap = 3251, + 700 = 3951; + 250 = 4201, + 251 = 4452; + 250 = 4702 for
    // the empty clip.
    ASSERT_EQ(result.spans, expected);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        Samples clip = clips[i];
        // The second clip of 4001 samples is padded with zeros to 251 * 16 = 4016, the whole of
        // its span.
        clip.resize(static_cast<std::size_t>(expected[i].end - expected[i].begin) * 16, 0);
        EXPECT_EQ(played(path("voice.voc.new"), expected[i]), clip) << i;
    }
    // Silence between the clips and after the last one, for at least the tail.
    EXPECT_EQ(meanSquare(grown, old.size(), 3251 * 16), 0.0);
    EXPECT_GT(meanSquare(grown, 3251 * 16, 3951 * 16), 1e6);
    EXPECT_EQ(meanSquare(grown, 3951 * 16, 4201 * 16), 0.0);
    EXPECT_GT(meanSquare(grown, 4201 * 16, 4452 * 16), 1e6);
    EXPECT_EQ(meanSquare(grown, 4452 * 16, grown.size()), 0.0);
    // The output goes on past the last span for at least kTailMs of silence.
    EXPECT_GE(grown.size(), (4702u + VoiceAppender::kTailMs) * 16);
}

TEST_F(VoiceAppenderTest, GrowsAFileOfAnotherRateAndChannelsAtItsOwnRate) {
    // A parent's own WAV recording at 8 kHz in stereo.
    const QString voice = path("voice.voc");
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(voice).constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    // 16006 values are written as 8003 interleaved stereo frames, 1000.375 ms at 8 kHz, so the
    // clip starts at 1001 + 250 ms.
    const Samples old = tone(2 * 8003, 200, 16000);
    ASSERT_EQ(sf_writef_short(file, old.data(), 8003), 8003);
    sf_close(file);

    const auto result = VoiceAppender().append(voice, {tone(8000, 500)}, path("voice.voc.new"));
    ASSERT_TRUE(result.ok()) << result.problem.toStdString();
    // The clip of 8000 samples lasts 500 ms at the voice rate, and the span is measured in
    // milliseconds whatever the file's own rate is.
    ASSERT_EQ(result.spans, (std::vector<ClipSpan>{{1001 + 250, 1001 + 250 + 500}}));

    SF_INFO after{};
    const std::vector<short> grown = readAll(path("voice.voc.new"), after);
    EXPECT_EQ(after.samplerate, 8000);
    EXPECT_EQ(after.channels, 2);
    EXPECT_TRUE(std::equal(old.begin(), old.end(), grown.begin()));
    // Sample indexes at 8 frames per millisecond times 2 interleaved channels.
    const std::size_t begin = 1251 * 8 * 2, end = 1751 * 8 * 2;
    EXPECT_EQ(meanSquare(grown, old.size(), begin), 0.0);
    EXPECT_GT(meanSquare(grown, begin, end), 1e6);
    EXPECT_EQ(meanSquare(grown, end, grown.size()), 0.0);
    // The mono clip is written identically into left and right of every frame.
    for (std::size_t i = begin; i < end; i += 2) ASSERT_EQ(grown[i], grown[i + 1]) << i;  // said on both channels
}

TEST_F(VoiceAppenderTest, AMissingOrDamagedVoiceFileGivesAChineseMessageAndNoNewFile) {
    const QString out = path("voice.voc.new");
    const auto missing = VoiceAppender().append(path("none.voc"), {tone(100, 300)}, out);
    EXPECT_EQ(missing.problem, text(u"找不到声音文件(") + path("none.voc") + text(u")！"));
    EXPECT_TRUE(missing.spans.empty());

    QFile garbage(path("garbage.voc"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // 5000 bytes of 'x' match no sound format the reader knows.
    garbage.write(QByteArray(5000, 'x'));
    garbage.close();
    const auto damaged = VoiceAppender().append(path("garbage.voc"), {tone(100, 300)}, out);
    EXPECT_EQ(damaged.problem, text(u"声音文件(") + path("garbage.voc") + text(u")已损坏，无法读取！"));

    // A file cut short: its header promises more samples than it holds.
    const QString voice = writeVoice(160000);
    QFile whole(voice);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    whole.close();
    QFile cut(path("cut.voc"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    const auto truncated = VoiceAppender().append(path("cut.voc"), {tone(100, 300)}, out);
    EXPECT_EQ(truncated.problem, text(u"声音文件(") + path("cut.voc") + text(u")已损坏，无法读取！"));
    EXPECT_TRUE(truncated.spans.empty());
    // The same output path serves all three failed calls, and none of them may leave it behind.
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(VoiceAppenderTest, NeverWritesOverTheCurrentFileNorIntoAFolderThatIsNotThere) {
    const QString voice = writeVoice(16000);
    // Passing the voice file as its own output is refused, and the original still reads back with
    // all 16000 samples.
    const auto same = VoiceAppender().append(voice, {tone(100, 300)}, voice);
    EXPECT_EQ(same.problem, text(u"新的声音文件不能写在原声音文件(") + voice + text(u")上！"));
    SF_INFO info{};
    EXPECT_EQ(readAll(voice, info).size(), 16000u);

    const QString nowhere = path("no/such/folder/voice.voc.new");
    EXPECT_EQ(VoiceAppender().append(voice, {tone(100, 300)}, nowhere).problem,
              text(u"无法写入声音文件(") + nowhere + text(u")！"));
}

}  // namespace

namespace {

// Scaling uses 32767 and rounds halves away from zero (0.5 gives 16384), clamping to ±32767.
// Values below half a step, like 0.00001, become 0.
TEST(SamplesFromFloat, ScalesToSixteenBitsAndClipsWhatIsTooLoud) {
    EXPECT_EQ(editor::samplesFromFloat({0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f, 0.00001f}),
              (Samples{0, 32767, -32767, 16384, 32767, -32767, 0}));
}

}  // namespace
