/*
 * Copies the current voice file frame by frame into a new FLAC file through SoundWriter, then puts
 * each clip after a silent gap and records where it lies in milliseconds, ending with a silent
 * tail. Positions turns milliseconds into frames and frames into milliseconds, and both placing
 * and reporting go through it, so a reported span begin turns back into the exact frame the clip
 * was written at. Every failure after the writer is open goes through failWith, which finishes the
 * writer, removes the new file and clears the spans. The finished file is fsynced before success
 * is returned.
 */
#include "VoiceAppender.h"

#include "Resampler.h"
#include "SoundWriter.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace editor {
namespace {

// Each message builds the path it concerns into the text that ends up in AppendResult::problem.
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

// 65536 frames are read per pass, so the buffer holds that many frames times the channel count and
// the source is never loaded whole.
constexpr sf_count_t kChunkFrames = 1 << 16;
// Spans are int32, so no end plus tail may pass this value; the check against it keeps the casts
// into ClipSpan from overflowing.
constexpr std::int64_t kLastMs = std::numeric_limits<std::int32_t>::max();

// Closes the libsndfile handle on every return path, the early failures included.
struct SoundHandle {
    SNDFILE* file = nullptr;
    ~SoundHandle() {
        if (file) sf_close(file);
    }
};

// Where the grown file stands, counted the way the clip player counts positions: the first frame of millisecond
// ms is ms * rate / 1000.
struct Positions {
    std::int64_t rate;

    // Truncates: at 44100 Hz, ms 250 starts at frame 250 * 44100 / 1000 = 11025.
    std::size_t frameAt(std::int64_t ms) const { return static_cast<std::size_t>(ms * rate / 1000); }
    // The first millisecond whose first frame is at or after `frames`.
    std::int64_t msAt(std::size_t frames) const { return (static_cast<std::int64_t>(frames) * 1000 + rate - 1) / rate; }
};

// Clips are at kVoiceRate and are returned as they are when the file is too; otherwise they are
// scaled to [-1, 1] for the resampler, and samplesFromFloat clamps any overshoot on the way back.
Samples atRate(const Samples& clip, int rate) {
    if (rate == kVoiceRate) return clip;
    std::vector<float> samples(clip.begin(), clip.end());
    for (float& s : samples) s /= 32767.0f;
    return samplesFromFloat(vordavoice::resample(samples, kVoiceRate, rate));
}

// fsync needs a descriptor, so the finished file is reopened read-only; a failed open, fsync or
// close each make this false, and close is checked even after a failed fsync.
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
    // Canonical paths match the same file reached through links or relative names; a new path that
    // does not exist yet has an empty canonical path and never matches the existing current file.
    if (current.canonicalFilePath() == QFileInfo(newVoicePath).canonicalFilePath()) {
        result.problem = sameVoice(currentVoicePath);
        return result;
    }

    SF_INFO in{};
    SoundHandle source{sf_open(QFile::encodeName(currentVoicePath).constData(), SFM_READ, &in)};
    // A file libsndfile cannot open, or one with no channels or a rate under 1000 Hz, is reported
    // as damaged rather than missing.
    if (!source.file || in.channels < 1 || in.samplerate < 1000) {
        result.problem = damagedVoice(currentVoicePath);
        return result;
    }
    SoundWriter grown;
    // SoundWriter reports success with an empty string; it is opened here without a length, so the
    // file grows as frames are written.
    if (!grown.open(QFile::encodeName(newVoicePath).toStdString(), SoundWriter::Format::flac, in.samplerate, in.channels)
             .empty()) {
        result.problem = unwritableVoice(newVoicePath);
        return result;
    }
    // finish() runs before remove so the writer lets go of the file first; the lambda returns a
    // copy of result, which now holds only the problem.
    const auto failWith = [&](const QString& problem) {
        grown.finish();
        QFile::remove(newVoicePath);
        result.spans.clear();
        result.problem = problem;
        return result;
    };

    std::vector<std::int16_t> chunk(static_cast<std::size_t>(kChunkFrames * in.channels));
    for (;;) {
        const sf_count_t got = sf_readf_short(source.file, chunk.data(), kChunkFrames);
        // Zero means end of file or a read error; sf_error below tells the two apart.
        if (got <= 0) break;
        if (!grown.append(chunk.data(), static_cast<std::size_t>(got)).empty())
            return failWith(unwritableVoice(newVoicePath));
    }
    // A read that stops early without an error flag also counts as damage, because the copied
    // frame count must equal what the header promised.
    if (sf_error(source.file) != SF_ERR_NO_ERROR || static_cast<sf_count_t>(grown.frames()) != in.frames)
        return failWith(damagedVoice(currentVoicePath));

    const Positions at{in.samplerate};
    for (const Samples& clip : clips) {
        // The first whole millisecond after the content, plus the gap: a 20000 ms file at 16000 Hz
        // holds 320000 frames, so msAt gives 20000, begin is 20250 and the clip is written from
        // frame 324000, with silence filling the frames before it.
        const std::int64_t begin = at.msAt(grown.frames()) + kGapMs;
        if (!grown.write(at.frameAt(begin), atRate(clip, in.samplerate)).empty())
            return failWith(unwritableVoice(newVoicePath));
        // Rounded up, so the span covers the clip's last sample: a 4000-sample clip from frame
        // 324000 ends at frame 328000, giving end 20500, a 250 ms span.
        const std::int64_t end = at.msAt(grown.frames());
        if (end + kTailMs > kLastMs) return failWith(voiceTooLong(currentVoicePath));
        // An empty write pads silence up to the first frame of end, so the next gap is counted
        // from end and a player seeking to end stays inside the file.
        if (!grown.write(at.frameAt(end), {}).empty()) return failWith(unwritableVoice(newVoicePath));
        result.spans.push_back({static_cast<std::int32_t>(begin), static_cast<std::int32_t>(end)});
    }
    // With no clips the copy is left exactly as long as the current file, with no tail added.
    if (!clips.empty() && !grown.write(at.frameAt(at.msAt(grown.frames()) + kTailMs), {}).empty())
        return failWith(unwritableVoice(newVoicePath));
    if (!grown.finish().empty() || !flushToDisk(newVoicePath)) return failWith(unwritableVoice(newVoicePath));
    return result;
}

}  // namespace editor
