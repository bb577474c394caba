/*
 * Writes 16-bit mono FLAC through libsndfile. open creates the file and records the total length
 * in samples. Each write pads with silence from writtenEnd_ up to its position and then puts its
 * samples, and finish pads up to the length and closes the file. writtenEnd_ is the count of
 * samples already in the file, and the ordering checks rest on it. fail closes the file, so later
 * calls report that no recording is open.
 */
#include "FlacVoiceWriter.h"

#include <sndfile.h>

#include <algorithm>

namespace vordavoice {
namespace {

// The largest sample rate a FLAC stream can state.
constexpr int kHighestFlacRate = 655350;

}  // namespace

FlacVoiceWriter::~FlacVoiceWriter() {
    if (file_) sf_close(file_);
}

// The message is built before closing, since sf_strerror needs the handle; with a null handle
// libsndfile gives its last global error, such as a failed sf_open.
std::string FlacVoiceWriter::fail(const std::string& what) {
    const std::string message = what + " " + path_ + ": " + sf_strerror(file_);
    if (file_) sf_close(file_);
    file_ = nullptr;
    return message;
}

std::string FlacVoiceWriter::open(const std::string& path, int sampleRate, std::size_t lengthSamples) {
    // A second open while a file is open is refused, and the open file is left as it was.
    if (file_) return "a recording is already open";
    path_ = path;
    if (sampleRate <= 0 || sampleRate > kHighestFlacRate)
        return "a recording at " + std::to_string(sampleRate) + " Hz cannot be written as FLAC";
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    file_ = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file_) return fail("cannot create");
    length_ = lengthSamples;
    writtenEnd_ = 0;
    return {};
}

bool FlacVoiceWriter::put(const std::int16_t* samples, std::size_t count) {
    return sf_write_short(file_, samples, static_cast<sf_count_t>(count)) == static_cast<sf_count_t>(count);
}

bool FlacVoiceWriter::silenceUntil(std::size_t to) {
    // One shared buffer of 65536 zero samples, written in chunks: a gap of 100000 samples takes
    // 65536 and then 34464.
    static const std::vector<std::int16_t> silence(1 << 16, 0);
    while (writtenEnd_ < to) {
        const std::size_t count = std::min(silence.size(), to - writtenEnd_);
        if (!put(silence.data(), count)) return false;
        writtenEnd_ += count;
    }
    return true;
}

std::string FlacVoiceWriter::write(std::size_t at, const std::vector<std::int16_t>& samples) {
    if (!file_) return "no recording is open";
    // A sound may start exactly at writtenEnd_, so sounds can touch but never overlap.
    if (at < writtenEnd_)
        return "sound at sample " + std::to_string(at) + " goes back before sample " + std::to_string(writtenEnd_);
    // at is checked first so that length_ - at cannot wrap, and the subtraction avoids an overflow
    // in at + size.
    if (at > length_ || samples.size() > length_ - at)
        return "sound at sample " + std::to_string(at) + " reaches past the end of the recording";
    if (!silenceUntil(at) || !put(samples.data(), samples.size())) return fail("cannot write");
    writtenEnd_ = at + samples.size();
    return {};
}

std::string FlacVoiceWriter::finish() {
    if (!file_) return "no recording is open";
    if (!silenceUntil(length_)) return fail("cannot write");
    // file_ is cleared before closing, so the destructor never closes it a second time, even when
    // sf_close fails.
    sf_private_tag* file = file_;
    file_ = nullptr;
    if (sf_close(file) != 0) return "cannot close " + path_;
    return {};
}

}  // namespace vordavoice
