// The pinyin movies and the idle movie as the build made them: their length, where their sound is, and what their
// scripts put on the screen while it is said.
#include "PinyinItems.h"
#include "PinyinLessonTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The movie sound is decoded to 16 kHz mono, so one 20 ms window is 320 samples.
constexpr int kRate = 16000;
constexpr int kWindowMs = 20;

// Both folders come from compile-time defines; scriptFolder must be the scratch folder make_movies
// wrote its scripts to.
QString movieFolder() { return QStringLiteral(PIMBRA_MOVIES); }
QString scriptFolder() { return QStringLiteral(MOVIE_SCRIPTS); }

movies::PinyinLessonTable lessonTable() {
    movies::PinyinLessonTable table;
    QString error;
    EXPECT_TRUE(movies::readPinyinLessonTable(QStringLiteral(LESSON_TABLE), table, error)) << error.toStdString();
    return table;
}

QByteArray run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // The process may run for up to 60 s. A timeout or a non-zero exit is a non-fatal failure, and
    // whatever stdout was collected is still returned.
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

double durationSeconds(const QString& movie) {
    // ffprobe prints only the container duration as a bare number. Output that does not parse
    // gives 0, which then fails the length checks.
    return run(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                           QStringLiteral("format=duration"), QStringLiteral("-of"),
                                           QStringLiteral("csv=p=0"), movie})
        .trimmed()
        .toDouble();
}

// A stretch of sound louder than quiet speech, in milliseconds from the start of the movie.
struct Voiced {
    int startMs;
    int endMs;
};

// The movie's sound in 20 ms windows; windows above the level are voiced, gaps shorter than 150 ms are bridged and
// stretches shorter than 60 ms (clicks) are dropped.
std::vector<Voiced> voicedStretches(const QString& movie) {
    const QByteArray pcm = run(QStringLiteral("ffmpeg"),
                               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), movie,
                                QStringLiteral("-vn"), QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"),
                                QString::number(kRate), QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-")});
    // The samples are read as native qint16, which matches s16le on little-endian hosts. A
    // trailing odd byte is dropped by the division.
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    const int count = static_cast<int>(pcm.size() / 2);
    const int window = kRate * kWindowMs / 1000;
    std::vector<Voiced> stretches;
    for (int start = 0; start + window <= count; start += window) {
        double energy = 0;
        for (int i = start; i < start + window; ++i) energy += double(samples[i]) * samples[i];
        // The window's RMS level relative to full scale. Windows below 0.02, about 655 of 32768,
        // are quiet and skipped.
        if (std::sqrt(energy / window) / 32768.0 < 0.02) continue;
        // Window starts are multiples of 320 samples, so times fall on 20 ms steps; for example,
        // sample 3200 is 200 ms.
        const int ms = start * 1000 / kRate;
        // A loud window that starts less than 150 ms after the current stretch ends extends that
        // stretch. For example, a stretch ending at 400 ms with a loud window at 500 ms (100 ms
        // later) grows to end at 520 ms.
        if (!stretches.empty() && ms - stretches.back().endMs < 150)
            stretches.back().endMs = ms + kWindowMs;
        else
            stretches.push_back({ms, ms + kWindowMs});
    }
    // Stretch lengths are multiples of 20 ms, so this drops stretches of one or two windows.
    std::erase_if(stretches, [](const Voiced& v) { return v.endMs - v.startMs < 60; });
    return stretches;
}

// One step of a movie's script as make_movies wrote it.
struct ScriptLine {
    QString stage;
    int startMs;
    int endMs;
    int speechStartMs;
    int speechEndMs;
    QString said;
    QString headline;
    QString caption;
};

std::vector<ScriptLine> readScript(const QString& name) {
    // The file name follows make_movies' <folder>-<name>.script with folder mv.
    QFile file(QDir(scriptFolder()).filePath(QStringLiteral("mv-") + name + QStringLiteral(".script")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    std::vector<ScriptLine> lines;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char('\t'));
        // A line with a field count other than nine is reported and skipped. Numbers that fail to
        // parse become 0.
        if (f.size() != 9) {
            ADD_FAILURE() << "malformed script line in " << name.toStdString();
            continue;
        }
        // Field order is stage, an unread second field, the four times, then said, headline and
        // caption.
        lines.push_back({f[0], f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt(), f[6], f[7], f[8]});
    }
    return lines;
}

// How many voiced stretches begin inside the speech of the steps of one stage.
int voicedInStage(const std::vector<ScriptLine>& script, const std::vector<Voiced>& voiced, const QString& stage) {
    int found = 0;
    for (const ScriptLine& line : script) {
        if (line.stage != stage) continue;
        // A stretch may begin up to 60 ms before the speech span. After the first match the loop
        // breaks, so each step counts at most once and the result is the number of steps of that
        // stage in which sound starts.
        for (const Voiced& v : voiced)
            if (v.startMs >= line.speechStartMs - 60 && v.startMs < line.speechEndMs) {
                ++found;
                break;
            }
    }
    return found;
}

QStringList pinyinItems() {
    QStringList items;
    for (const auto& menu : pinyin::pinyinMenus())
        for (const QString& item : menu.items) items << item;
    return items;
}

}  // namespace

TEST(PinyinMovies, EveryItemsMovieLastsEightToFifteenSeconds) {
    for (const QString& item : pinyinItems()) {
        const double seconds = durationSeconds(QDir(movieFolder()).filePath(QStringLiteral("mv/") + item + ".mv"));
        EXPECT_GE(seconds, 8.0) << item.toStdString();
        EXPECT_LE(seconds, 15.0) << item.toStdString();
    }
}

TEST(PinyinMovies, SoundComesOnlyWhileTheScriptSaysSomethingAndTheItemIsHeardThreeTimes) {
    const movies::PinyinLessonTable table = lessonTable();
    for (const QString& item : pinyinItems()) {
        SCOPED_TRACE(item.toStdString());
        const std::vector<ScriptLine> script = readScript(item);
        const std::vector<Voiced> voiced =
            voicedStretches(QDir(movieFolder()).filePath(QStringLiteral("mv/") + item + ".mv"));
        for (const Voiced& v : voiced) {
            const bool said = std::any_of(script.begin(), script.end(), [&](const ScriptLine& line) {
                // Every voiced stretch must fit inside some saying's span, allowing it to start up
                // to 60 ms early and end up to 120 ms late.
                return !line.said.isEmpty() && v.startMs >= line.speechStartMs - 60 && v.endMs <= line.speechEndMs + 120;
            });
            EXPECT_TRUE(said) << "sound at " << v.startMs << "-" << v.endMs << " ms where nothing is said";
        }
        // Each of the three item steps must be heard.
        EXPECT_EQ(voicedInStage(script, voiced, QStringLiteral("item")), 3);
        const movies::PinyinLesson* lesson = table.find(item);
        ASSERT_NE(lesson, nullptr);
        // Only lessons with tones have tone steps, and then all four must be heard.
        EXPECT_EQ(voicedInStage(script, voiced, QStringLiteral("tones")), lesson->tones.empty() ? 0 : 4);
        EXPECT_EQ(voicedInStage(script, voiced, QStringLiteral("example")), 2);
    }
}

TEST(PinyinMovies, WhatIsShownWhileTheItemIsSaidNamesTheItemAndTheReadingSyllableOfAnInitial) {
    const movies::PinyinLessonTable table = lessonTable();
    for (const QString& item : pinyinItems()) {
        SCOPED_TRACE(item.toStdString());
        const movies::PinyinLesson* lesson = table.find(item);
        ASSERT_NE(lesson, nullptr);
        int itemSteps = 0;
        for (const ScriptLine& line : readScript(item)) {
            if (line.stage == QStringLiteral("item")) {
                ++itemSteps;
                // Every item step's headline is the item itself, and its saying is the lesson's
                // saying.
                EXPECT_EQ(line.headline, item);
                EXPECT_EQ(line.said, lesson->said);
                if (lesson->group == QStringLiteral("声母")) {
                    ASSERT_TRUE(lesson->reading);
                    EXPECT_EQ(line.caption, lesson->reading->shown);
                }
            }
            if (line.stage == QStringLiteral("tones")) {
                // The caption of a tone step appears within its headline, which shows all the
                // tones.
                EXPECT_TRUE(line.headline.contains(line.caption));
            }
            if (line.stage == QStringLiteral("example")) {
                EXPECT_EQ(line.headline, lesson->example.shown);
                EXPECT_EQ(line.said, lesson->example.said);
            }
        }
        EXPECT_EQ(itemSteps, 3);
    }
}

TEST(IdleMovie, SpeaksItsInvitationOnceAtItsStartThenStaysQuietForAMinute) {
    const QString movie = QDir(movieFolder()).filePath(QStringLiteral("mv/1.mv"));
    ASSERT_TRUE(QFile::exists(movie));
    const std::vector<ScriptLine> script = readScript(QStringLiteral("1"));
    const std::vector<Voiced> voiced = voicedStretches(movie);
    ASSERT_FALSE(voiced.empty());
    EXPECT_EQ(voicedInStage(script, voiced, QStringLiteral("invitation")), 1);
    for (const ScriptLine& line : script) EXPECT_EQ(line.headline, QStringLiteral("请从上面的菜单里选一个拼音"));
    // The voice spans more than 2 s but ends before 8 s, so the rest of the minute is quiet.
    EXPECT_GT(voiced.back().endMs - voiced.front().startMs, 2000);
    EXPECT_LT(voiced.back().endMs, 8000);
    // The movie lasts 60 s, within half a second.
    EXPECT_NEAR(durationSeconds(movie), 60.0, 0.5);
}

TEST(IdleMovie, IsAnimatedInItsQuietPartAndSmall) {
    const QString movie = QDir(movieFolder()).filePath(QStringLiteral("mv/1.mv"));
    // The idle movie must stay under 2 MiB.
    EXPECT_LT(QFileInfo(movie).size(), 2 * 1024 * 1024);
    const auto frameAt = [&](const QString& seconds) {
        // ffmpeg seeks to the given second and writes one frame as raw 8-bit grey, one byte per
        // pixel.
        return run(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"), seconds,
                                              QStringLiteral("-i"), movie, QStringLiteral("-frames:v"), QStringLiteral("1"),
                                              QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                                              QStringLiteral("gray"), QStringLiteral("-")});
    };
    const QByteArray early = frameAt(QStringLiteral("20"));
    const QByteArray late = frameAt(QStringLiteral("45"));
    ASSERT_FALSE(early.isEmpty());
    ASSERT_EQ(early.size(), late.size());
    int differing = 0;
    for (qsizetype i = 0; i < early.size(); ++i)
        differing += std::abs(int(quint8(early[i])) - int(quint8(late[i]))) > 24;
    // More than 0.5% of the pixels must change between 20 s and 45 s, both within the quiet part.
    EXPECT_GT(differing, early.size() / 200);
}
