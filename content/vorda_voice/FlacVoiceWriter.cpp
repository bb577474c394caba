#include "SparseWaveWriter.h"

#include "WaveWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

namespace vordavoice {
namespace {

bool writeAllAt(int fd, const std::string& bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

SparseWaveWriter::~SparseWaveWriter() {
    if (fd_ >= 0) ::close(fd_);
}

std::string SparseWaveWriter::fail(const std::string& what) {
    const std::string message = what + " " + path_ + ": " + std::strerror(errno);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return message;
}

std::string SparseWaveWriter::open(const std::string& path, int sampleRate, std::size_t lengthSamples) {
    if (fd_ >= 0) return "a recording is already open";
    path_ = path;
    constexpr std::size_t maxData = std::numeric_limits<std::uint32_t>::max() - (kHeaderBytes - 8);
    if (sampleRate <= 0 || lengthSamples > maxData / 2)
        return "a recording of " + std::to_string(lengthSamples) + " samples at " + std::to_string(sampleRate) +
               " Hz does not fit a wave file";
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) return fail("cannot create");
    length_ = lengthSamples;
    writtenEnd_ = 0;

    const std::string header = speech::waveHeader(sampleRate, lengthSamples);
    if (!writeAllAt(fd_, header, 0)) return fail("cannot write");
    return {};
}

std::string SparseWaveWriter::write(std::size_t at, const std::vector<std::int16_t>& samples) {
    if (fd_ < 0) return "no recording is open";
    if (at < writtenEnd_)
        return "sound at sample " + std::to_string(at) + " goes back before sample " + std::to_string(writtenEnd_);
    if (at > length_ || samples.size() > length_ - at)
        return "sound at sample " + std::to_string(at) + " reaches past the end of the recording";
    std::size_t first = 0;
    std::size_t end = samples.size();
    while (first < end && samples[first] == 0) ++first;
    while (end > first && samples[end - 1] == 0) --end;
    writtenEnd_ = at + samples.size();
    if (first == end) return {};

    std::string bytes;
    bytes.reserve((end - first) * 2);
    for (std::size_t i = first; i < end; ++i)
        speech::appendWaveSample(bytes, samples[i]);
    if (!writeAllAt(fd_, bytes, static_cast<off_t>(kHeaderBytes + (at + first) * 2))) return fail("cannot write");
    return {};
}

std::string SparseWaveWriter::finish() {
    if (fd_ < 0) return "no recording is open";
    if (::ftruncate(fd_, static_cast<off_t>(kHeaderBytes + length_ * 2)) != 0) return fail("cannot extend");
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail("cannot close");
    return {};
}

}  // namespace vordavoice
