// Builds Pimbra's pinyin movies and its idle movie: for every line of the movie list, frames drawn here and the
// movie's sound are encoded by ffmpeg into a looping WebM file. They follow the lesson table (what is shown and
// said, spoken by espeak-ng); their scripts are written to the scratch folder as
// <folder>-<name>.script for review and for the content tests.
//   make_movies <movie list> <lesson table> <output folder> <scratch folder>

#include "EspeakSpeaker.h"
#include "LessonFrames.h"
#include "LessonScript.h"
#include "LessonSound.h"
#include "MovieEncoder.h"
#include "MovieList.h"
#include "PinyinLessonTable.h"
#include "WaveWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <QThreadPool>
#include <optional>
#include <stdexcept>

namespace {

// The movie area is a little wider than 4:3; lessons are drawn for it.
const QSize kLessonFrameSize(640, 480);
constexpr int kLessonFramesPerSecond = 8;
// The idle movie mostly waits quietly for a minute; fewer frames keep its file small.
constexpr int kIdleFramesPerSecond = 4;

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

bool writeText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// A pinyin item's movie or the idle movie, from its script: writes the sound and the script to the scratch folder
// and returns what is left to encode, or nothing on a failure, which it names.
std::optional<encoder::MovieJob> prepareLessonMovie(const movies::MovieEntry& entry,
                                                   const movies::PinyinLessonTable& table,
                                                   movies::SpokenPieces& pieces, const QDir& scratch) {
    const movies::SpeechLength length = [&](const QString& said) { return pieces.lengthMs(said); };
    movies::LessonScript script;
    QString group;
    if (entry.kind == movies::MovieKind::Idle) {
        script = movies::idleScript(table.invitation, length);
    } else {
        const movies::PinyinLesson* lesson = table.find(entry.name);
        if (!lesson) {
            err() << "the lesson table has no line for " << entry.name << "\n";
            return {};
        }
        script = movies::lessonScript(*lesson, length);
        group = lesson->group;
    }
    const QString stem = scratch.filePath(entry.folder + QLatin1Char('-') + entry.name);
    const QString wav = stem + QStringLiteral(".wav");
    const std::string problem = speech::writeWave(movies::lessonSound(script, pieces), wav.toStdString());
    if (!problem.empty()) {
        err() << QString::fromStdString(problem) << "\n";
        return {};
    }
    if (!writeText(stem + QStringLiteral(".script"), movies::describeScript(script))) return {};
    const int fps = entry.kind == movies::MovieKind::Idle ? kIdleFramesPerSecond : kLessonFramesPerSecond;
    const int frames = (script.lengthMs * fps + 999) / 1000;
    return encoder::MovieJob{kLessonFrameSize, fps, frames,
                             [script, group, fps](int i) {
                                 return movies::drawLessonFrame(script, group, i * 1000 / fps, kLessonFrameSize);
                             },
                             wav, 0, {}};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        err() << "usage: make_movies <movie list> <lesson table> <output folder> <scratch folder>\n";
        return 2;
    }
    std::vector<movies::MovieEntry> entries;
    movies::PinyinLessonTable table;
    QString error;
    if (!movies::readMovieList(args[1], entries, error) || !movies::readPinyinLessonTable(args[2], table, error)) {
        err() << error << "\n";
        return 1;
    }
    const QDir output(args[3]);
    QDir scratch(args[4]);
    scratch.mkpath(QStringLiteral("."));

    // The speech engine works one request at a time, so every sound is made first; the movies are then drawn and
    // encoded two at a time, one for each core of a small machine.
    std::vector<encoder::MovieJob> jobs;
    std::vector<QString> targets;
    try {
        speech::EspeakSpeaker speaker;
        movies::SpokenPieces pieces(speaker);
        for (const movies::MovieEntry& entry : entries) {
            output.mkpath(entry.folder);
            std::optional<encoder::MovieJob> job = prepareLessonMovie(entry, table, pieces, scratch);
            targets.push_back(output.filePath(entry.folder + QLatin1Char('/') + entry.name + QStringLiteral(".mv")));
            if (!job) {
                err() << "could not make " << targets.back() << "\n";
                return 1;
            }
            // Written beside the target and renamed at the end, so a broken run never leaves half a movie.
            job->output = targets.back() + QStringLiteral(".part");
            jobs.push_back(std::move(*job));
        }
    } catch (const std::runtime_error& failure) {
        err() << "espeak-ng: " << failure.what() << "\n";
        return 1;
    }

    std::vector<char> made(jobs.size(), 0);
    QThreadPool workers;
    workers.setMaxThreadCount(2);
    for (std::size_t i = 0; i < jobs.size(); ++i)
        workers.start([&jobs, &made, i] { made[i] = encoder::encodeMovie(jobs[i]); });
    workers.waitForDone();

    bool allMade = true;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!made[i]) {
            err() << "could not make " << targets[i] << "\n";
            QFile::remove(jobs[i].output);
            allMade = false;
            continue;
        }
        QFile::remove(targets[i]);
        QFile::rename(jobs[i].output, targets[i]);
    }
    return allMade ? 0 : 1;
}
