#include "VoiceAppender.h"

#include "Resampler.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace editor {
namespace {

QString missingVoice(const QString& path) { return QStringLiteral("找不到声音文件(") + path + QStringLiteral(")！"); }
QString damagedVoice(const QString& path) {
    return QStringLiteral("声音文件(") + path + QStringLiteral(")已损坏，无法读取！");
}
QString unwritableVoice(const QString& path) { return QStringLiteral("无法写入声音文件(") + path + QStringLiteral(")！"); }
QString voiceTooLong(const QString& path) {
    return QStringLiteral("声音文件(") + path + QStringLiteral(")太长，无法再添加声音！");
}
QString sameVoice(const QString& path) {
    return QStringLiteral("新的声音文件不能写在原声音文件(") + path + QStringLiteral(")上！");
}

constexpr sf_count_t kChunkFrames = 1 << 16;
constexpr std::int64_t kLastMs = std::numeric_limits<std::int32_t>::max();

struct SoundHandle {
    SNDFILE* file = nullptr;
    ~SoundHandle() {
        if (file) sf_close(file);
    }
    bool close() {
        SNDFILE* closing = file;
        file = nullptr;
        return sf_close(closing) == 0;
    }
};

// Writes frames to the new file, keeping count of where it stands, the way the clip player counts positions:
// the first frame of millisecond ms is ms * rate / 1000.
class GrowingFile {
public:
    GrowingFile(SNDFILE* file, int rate, int channels) : file_(file), rate_(rate), channels_(channels) {}

    sf_count_t frames() const { return frames_; }
    sf_count_t frameAt(std::int64_t ms) const { return ms * rate_ / 1000; }
    // The first millisecond whose first frame is at or after the current end.
    std::int64_t msAtEnd() const { return (frames_ * 1000 + rate_ - 1) / rate_; }

    bool put(const short* interleaved, sf_count_t frames) {
        if (sf_writef_short(file_, interleaved, frames) != frames) return false;
        frames_ += frames;
        return true;
    }

    bool silenceUntil(sf_count_t frame) {
        const std::vector<short> silence(static_cast<std::size_t>(kChunkFrames * channels_), 0);
        while (frames_ < frame)
            if (!put(silence.data(), std::min(kChunkFrames, frame - frames_))) return false;
        return true;
    }

    bool putMono(const Samples& samples) {
        std::vector<short> interleaved;
        interleaved.reserve(samples.size() * static_cast<std::size_t>(channels_));
        for (const std::int16_t s : samples) interleaved.insert(interleaved.end(), static_cast<std::size_t>(channels_), s);
        return put(interleaved.data(), static_cast<sf_count_t>(samples.size()));
    }

private:
    SNDFILE* file_;
    int rate_;
    int channels_;
    sf_count_t frames_ = 0;
};

Samples atRate(const Samples& clip, int rate) {
    if (rate == kVoiceRate) return clip;
    std::vector<float> samples(clip.begin(), clip.end());
    for (float& s : samples) s /= 32767.0f;
    return samplesFromFloat(vordavoice::resample(samples, kVoiceRate, rate));
}

bool flushToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

}  // namespace

AppendResult VoiceAppender::append(const QString& currentVoicePath, const std::vector<Samples>& clips,
                                   const QString& newVoicePath) {
    AppendResult result;
    const QFileInfo current(currentVoicePath);
    if (!current.isFile()) {
        result.problem = missingVoice(currentVoicePath);
        return result;
    }
    if (current.canonicalFilePath() == QFileInfo(newVoicePath).canonicalFilePath()) {
        result.problem = sameVoice(currentVoicePath);
        return result;
    }

    SF_INFO in{};
    SoundHandle source{sf_open(QFile::encodeName(currentVoicePath).constData(), SFM_READ, &in)};
    if (!source.file || in.channels < 1 || in.samplerate < 1000) {
        result.problem = damagedVoice(currentVoicePath);
        return result;
    }
    SF_INFO out{};
    out.samplerate = in.samplerate;
    out.channels = in.channels;
    out.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SoundHandle target{sf_open(QFile::encodeName(newVoicePath).constData(), SFM_WRITE, &out)};
    if (!target.file) {
        result.problem = unwritableVoice(newVoicePath);
        return result;
    }
    const auto failWith = [&](const QString& problem) {
        if (target.file) target.close();
        QFile::remove(newVoicePath);
        result.spans.clear();
        result.problem = problem;
        return result;
    };

    GrowingFile grown(target.file, in.samplerate, in.channels);
    std::vector<short> chunk(static_cast<std::size_t>(kChunkFrames * in.channels));
    for (;;) {
        const sf_count_t got = sf_readf_short(source.file, chunk.data(), kChunkFrames);
        if (got <= 0) break;
        if (!grown.put(chunk.data(), got)) return failWith(unwritableVoice(newVoicePath));
    }
    if (sf_error(source.file) != SF_ERR_NO_ERROR || grown.frames() != in.frames)
        return failWith(damagedVoice(currentVoicePath));

    for (const Samples& clip : clips) {
        const std::int64_t begin = grown.msAtEnd() + kGapMs;
        if (!grown.silenceUntil(grown.frameAt(begin)) || !grown.putMono(atRate(clip, in.samplerate)))
            return failWith(unwritableVoice(newVoicePath));
        const std::int64_t end = grown.msAtEnd();
        if (end + kTailMs > kLastMs) return failWith(voiceTooLong(currentVoicePath));
        if (!grown.silenceUntil(grown.frameAt(end))) return failWith(unwritableVoice(newVoicePath));
        result.spans.push_back({static_cast<std::int32_t>(begin), static_cast<std::int32_t>(end)});
    }
    if (!clips.empty() && !grown.silenceUntil(grown.frameAt(grown.msAtEnd() + kTailMs)))
        return failWith(unwritableVoice(newVoicePath));
    if (!target.close() || !flushToDisk(newVoicePath)) return failWith(unwritableVoice(newVoicePath));
    return result;
}

}  // namespace editor
