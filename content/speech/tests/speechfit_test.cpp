/*
 * Runs the command-line tool named by the SPEECHFIT environment variable as a child process and
 * checks what it does. Each test writes a cue script into a temporary directory and passes it with
 * a length in milliseconds and an output path, then reads back the exit code and standard error.
 * The success test opens the written recording with libsndfile and counts loud samples in
 * millisecond windows, to check that sound falls only inside each cue's span. The error tests
 * expect exit code 2 for a bad length or a wrong argument count, and 1 for a bad or missing
 * script, with a matching message and no output file.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

struct ToolRun {
    int exitCode;
    QString errors;
};

// When the tool does not finish within 60 seconds, or never starts, this returns exit code -1 with
// the process's error text instead of standard error, so the exit-code checks fail.
ToolRun speechfit(const QStringList& arguments) {
    QProcess tool;
    tool.start(QString::fromLocal8Bit(std::getenv("SPEECHFIT")), arguments);
    if (!tool.waitForFinished(60000))
        return {-1, tool.errorString()};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}

// The path of cues.tsv is returned even when the file could not be opened, and the tool then
// reports the problem.
QString writeScript(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath("cues.tsv");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

}  // namespace

TEST(Speechfit, SpeaksAScriptIntoARecordingOfTheGivenLength) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A comment line, then one cue with a reading field and one without, checked against a 1200 ms
    // recording.
    const QString script = writeScript(dir, "# two words\n100\t600\tfemale\t你好\tni3 hao3\n700\t1000\tmale\t三\n");
    const QString out = dir.filePath("out.wav");
    const ToolRun run = speechfit({script, "1200", out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    SF_INFO info{};
    SNDFILE* file = sf_open(out.toLocal8Bit().constData(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    std::vector<short> samples(static_cast<std::size_t>(info.frames));
    sf_read_short(file, samples.data(), info.frames);
    sf_close(file);
    // 1200 ms at the tool's own rate, e.g. 22050 Hz gives 26460 frames.
    ASSERT_EQ(info.frames, info.samplerate * 12 / 10);
    // Milliseconds become sample indices by truncation (100 ms at 22050 Hz is sample 2205), and a
    // sample counts as loud above 1000 in magnitude.
    const auto loudIn = [&](int fromMs, int toMs) {
        int loud = 0;
        for (std::size_t i = static_cast<std::size_t>(fromMs * info.samplerate / 1000);
             i < static_cast<std::size_t>(toMs * info.samplerate / 1000); ++i)
            loud += std::abs(samples[i]) > 1000;
        return loud;
    };
    EXPECT_GT(loudIn(100, 600), 0);
    EXPECT_GT(loudIn(700, 1000), 0);
    // The stretches before, between and after the cues must have no loud sample.
    EXPECT_EQ(loudIn(0, 100) + loudIn(600, 700) + loudIn(1000, 1200), 0);
}

// A script, the length argument, the exit code expected and a fragment expected in standard error.
struct BadRun {
    QByteArray script;
    const char* length;
    int exitCode;
    const char* message;
};

class SpeechfitErrors : public testing::TestWithParam<BadRun> {};

TEST_P(SpeechfitErrors, ExplainWhatIsWrongAndWriteNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath("out.wav");
    const ToolRun run = speechfit({writeScript(dir, GetParam().script), QString::fromLatin1(GetParam().length), out});
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(GetParam().message))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

// A zero or non-numeric length gives exit code 2; an unknown voice on the script's second line or
// a cue ending at 600 ms in a 500 ms recording gives 1.
INSTANTIATE_TEST_SUITE_P(
    Runs, SpeechfitErrors,
    testing::Values(BadRun{"0\t100\tfemale\t一\n", "0", 2, "positive number of milliseconds"},
                    BadRun{"0\t100\tfemale\t一\n", "1s", 2, "positive number of milliseconds"},
                    BadRun{"0\t100\tfemale\t一\n0\t50\tboy\t二\n", "500", 1, "line 2: the voice must be"},
                    BadRun{"0\t600\tfemale\t一\n", "500", 1, "ends after the recording"}));

TEST(Speechfit, AMissingScriptOrWrongArgumentsAreRefused) {
    // A missing script gives exit code 1, a single argument gives 2.
    EXPECT_EQ(speechfit({"/nonexistent/cues.tsv", "100", "/tmp/never.wav"}).exitCode, 1);
    EXPECT_EQ(speechfit({"only-one"}).exitCode, 2);
}
