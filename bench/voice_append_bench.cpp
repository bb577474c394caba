// The lesson editor's growing of the voice file: time and peak resident size (VmHWM, kB) of appending 30
// character clips to a recording of a given length, or to a given voice file, written as a new FLAC file under
// the temporary folder.
//   voice_append_bench MINUTES | VOICE_FILE
#include "BenchFigures.h"
#include "BenchRecording.h"
#include "VoiceAppender.h"

#include <QString>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "60";
    const bool given = std::filesystem::is_regular_file(what);
    const std::filesystem::path source = given ? std::filesystem::path(what) : benchRecording(std::max(1, std::atoi(what.c_str())));
    const std::filesystem::path grown = std::filesystem::temp_directory_path() / "voice-append-bench.voc";

    editor::Samples clip(editor::kVoiceRate * 7 / 10);
    for (std::size_t i = 0; i < clip.size(); ++i)
        clip[i] = static_cast<std::int16_t>(std::lround(8000 * std::sin(2 * M_PI * 300.0 * double(i) / editor::kVoiceRate)));
    const std::vector<editor::Samples> clips(30, clip);

    const auto start = std::chrono::steady_clock::now();
    const auto result = editor::VoiceAppender().append(QString::fromStdString(source.string()), clips,
                                                       QString::fromStdString(grown.string()));
    const double ms = bench::millisecondsBetween(start, std::chrono::steady_clock::now());
    std::filesystem::remove(grown);
    if (!result.ok()) {
        std::fprintf(stderr, "voice_append_bench: %s\n", result.problem.toLocal8Bit().constData());
        return 1;
    }
    const std::string name = given ? source.filename().string() : what + "-minute recording";
    std::printf("%s: appended 30 clips in %.0f ms, VmHWM %ld kB\n", name.c_str(), ms, bench::peakResidentKb());
    return 0;
}
