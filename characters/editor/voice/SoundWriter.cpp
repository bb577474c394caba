/*
 * Streams 16-bit PCM through libsndfile in one forward pass. open() checks the rate and channels
 * and creates the file. write() pads with silence from writtenEnd_ up to the requested frame, then
 * writes mono samples copied onto every channel. append() adds already interleaved frames, and
 * finish() pads to the declared length and closes. writtenEnd_ is the single cursor these calls
 * advance, hence the ascending order; a libsndfile failure closes the file through fail(), so
 * later calls find no recording open.
 */
#include "SoundWriter.h"

#include <sndfile.h>

#include <algorithm>

namespace editor {
namespace {

// The largest sample rate a FLAC stream can state.
constexpr int kHighestFlacRate = 655350;
// Silence is written from one zeroed block of this many frames, so a long gap needs no buffer of
// its size.
constexpr std::size_t kSilenceFrames = 1 << 16;

const char* formatName(SoundWriter::Format format) { return format == SoundWriter::Format::flac ? "FLAC" : "WAV"; }

}  // namespace

SoundWriter::~SoundWriter() {
    if (file_) sf_close(file_);
}

std::string SoundWriter::fail(const std::string& what) {
    // The message is built before closing because sf_strerror reads file_. With a null file_, as
    // after a failed open, libsndfile reports its last error.
    const std::string message = what + " " + path_ + ": " + sf_strerror(file_);
    if (file_) sf_close(file_);
    file_ = nullptr;
    return message;
}

std::string SoundWriter::open(const std::string& path, Format format, int sampleRate, int channels,
                              std::size_t length) {
    if (file_) return "a recording is already open";
    path_ = path;
    // FLAC cannot state rates above its limit; the other checks reject rates of zero or below and
    // zero channels before anything is created.
    if (sampleRate <= 0 || (format == Format::flac && sampleRate > kHighestFlacRate))
        return "a recording at " + std::to_string(sampleRate) + " Hz cannot be written as " + formatName(format);
    if (channels < 1) return "a recording needs at least one channel";
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    // Samples are always stored as 16-bit PCM, whatever the container.
    info.format = (format == Format::flac ? SF_FORMAT_FLAC : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
    file_ = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file_) return fail("cannot create");
    channels_ = channels;
    length_ = length;
    writtenEnd_ = 0;
    return {};
}

bool SoundWriter::put(const std::int16_t* frames, std::size_t count) {
    return sf_writef_short(file_, frames, static_cast<sf_count_t>(count)) == static_cast<sf_count_t>(count);
}

bool SoundWriter::silenceUntil(std::size_t to) {
    // The block holds frames of all channels, so put() can be given a frame count.
    const std::vector<std::int16_t> silence(kSilenceFrames * static_cast<std::size_t>(channels_), 0);
    while (writtenEnd_ < to) {
        const std::size_t count = std::min(kSilenceFrames, to - writtenEnd_);
        if (!put(silence.data(), count)) return false;
        writtenEnd_ += count;
    }
    return true;
}

std::string SoundWriter::write(std::size_t at, const std::vector<std::int16_t>& samples) {
    if (!file_) return "no recording is open";
    if (at < writtenEnd_)
        return "sound at sample " + std::to_string(at) + " goes back before sample " + std::to_string(writtenEnd_);
    // at is checked first, so length_ - at cannot wrap. With length 1000, 200 samples at 900 are
    // refused.
    if (at > length_ || samples.size() > length_ - at)
        return "sound at sample " + std::to_string(at) + " reaches past the end of the recording";
    if (!silenceUntil(at)) return fail("cannot write");
    std::vector<std::int16_t> frames;
    const std::int16_t* data = samples.data();
    if (channels_ > 1) {
        frames.reserve(samples.size() * static_cast<std::size_t>(channels_));
        // Each mono sample is repeated per channel: stereo [a, b] becomes [a, a, b, b].
        for (const std::int16_t s : samples) frames.insert(frames.end(), static_cast<std::size_t>(channels_), s);
        data = frames.data();
    }
    if (!put(data, samples.size())) return fail("cannot write");
    writtenEnd_ = at + samples.size();
    return {};
}

std::string SoundWriter::append(const std::int16_t* frames, std::size_t count) {
    if (!file_) return "no recording is open";
    // writtenEnd_ never passes length_, so the subtraction cannot wrap.
    if (count > length_ - writtenEnd_)
        return "sound at sample " + std::to_string(writtenEnd_) + " reaches past the end of the recording";
    if (!put(frames, count)) return fail("cannot write");
    writtenEnd_ += count;
    return {};
}

std::string SoundWriter::finish() {
    if (!file_) return "no recording is open";
    // An unbounded recording ends where the last sound ends.
    if (length_ != kUnbounded && !silenceUntil(length_)) return fail("cannot write");
    sf_private_tag* file = file_;
    // Cleared before closing so the destructor does not close the file again, even if sf_close
    // fails.
    file_ = nullptr;
    if (sf_close(file) != 0) return "cannot close " + path_;
    return {};
}

// Writes a mono, unbounded file from frame 0 and returns the first problem met.
std::string writeSound(const std::string& path, SoundWriter::Format format, int sampleRate,
                       const std::vector<std::int16_t>& samples) {
    SoundWriter writer;
    std::string problem = writer.open(path, format, sampleRate);
    if (problem.empty()) problem = writer.write(0, samples);
    return problem.empty() ? writer.finish() : problem;
}

}  // namespace editor
