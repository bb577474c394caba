// Feeds arbitrary bytes, as a recording file, to the clip player's reader: opening must refuse the file or give
// sane properties, and reading spans of it at several device rates must stay within the span and never crash or
// overrun.
#include "SoundFile.h"
#include "SpanReader.h"

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kMostOutChannels = 2;

std::string recordingPath;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

bool writeFile(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(recordingPath.c_str(), "wb");
    if (!file) return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

// The output frames a span of recording frames may give at a device rate, rounded up.
std::int64_t mostOutFrames(std::int64_t fromMs, std::int64_t toMs, const audio::SoundFile& file, int outRate) {
    const std::int64_t from = audio::SpanReader::frameAt(fromMs < 0 ? 0 : fromMs, file.rate());
    std::int64_t to = audio::SpanReader::frameAt(toMs, file.rate());
    if (to > file.frames()) to = file.frames();
    const std::int64_t longest = audio::SpanReader::frameAt(audio::SpanReader::kLongestSpanMs, file.rate());
    if (to > from + longest) to = from + longest;
    if (to <= from) return 0;
    return ((to - from) * outRate + file.rate() - 1) / file.rate();
}

void readSpan(audio::SpanReader& reader, const audio::SoundFile& file, std::int64_t fromMs, std::int64_t toMs) {
    const auto samples = reader.read(fromMs, toMs);
    check(samples.size() % static_cast<std::size_t>(reader.outChannels()) == 0);
    const auto frames = static_cast<std::int64_t>(samples.size()) / reader.outChannels();
    check(frames <= mostOutFrames(fromMs, toMs, file, reader.outRate()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = std::getenv("TMPDIR");
    recordingPath = std::string(folder && *folder ? folder : "/tmp") + "/recording-fuzz-" +
                    std::to_string(getpid()) + ".voc";
    std::atexit([] { std::remove(recordingPath.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!writeFile(data, size)) return 0;
    const auto file = audio::SoundFile::open(recordingPath);
    if (!file) return 0;
    check(file->rate() >= 1000 && file->rate() <= 384000);
    check(file->channels() >= 1 && file->channels() <= 32);
    check(file->frames() >= 0);

    // Short spans at the start, across the first second and at the claimed end, and one without a sane end, at the
    // recording's own rate and converted up and down, on one and two channels.
    const std::int64_t endMs = file->frames() * 1000 / file->rate();
    const std::array<std::array<std::int64_t, 2>, 6> spans{
        {{0, 20}, {10, 15}, {-5, 3}, {990, 1010}, {endMs - 10, endMs + 10}, {0, 2'147'483'647}}};
    for (const int outRate : {file->rate(), 48000, 8000}) {
        for (const int outChannels : {1, kMostOutChannels}) {
            audio::SpanReader reader(*file, outRate, outChannels);
            for (const auto& span : spans) readSpan(reader, *file, span[0], span[1]);
        }
    }
    return 0;
}
