#include "AniCursor.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstdint>

namespace ui {
namespace {

// Far above any real cursor, low enough that a damaged count cannot make us allocate much.
constexpr std::uint32_t maxFrames = 1024;
constexpr std::uint32_t maxSteps = 4096;
constexpr int maxSide = 256;
constexpr qsizetype maxPixels = 4 * 1024 * 1024;  // all frames together: 64 frames of the largest size
constexpr std::uint32_t iconFlag = 0x1;  // frames are ICO/CUR data, not bare bitmaps

class Bytes {
public:
    explicit Bytes(const QByteArray& data) : data_(data) {}

    qsizetype size() const { return data_.size(); }
    bool has(qsizetype at, qsizetype length) const { return at >= 0 && length >= 0 && at <= size() - length; }
    std::uint32_t u16(qsizetype at) const { return byte(at) | byte(at + 1) << 8; }
    std::uint32_t u32(qsizetype at) const { return u16(at) | u16(at + 2) << 16; }
    std::int32_t i32(qsizetype at) const { return static_cast<std::int32_t>(u32(at)); }
    bool tag(qsizetype at, const char* fourCc) const { return has(at, 4) && data_.mid(at, 4) == QByteArray(fourCc, 4); }
    QByteArray mid(qsizetype at, qsizetype length) const { return data_.mid(at, length); }

private:
    std::uint32_t byte(qsizetype at) const { return static_cast<std::uint8_t>(data_[at]); }
    const QByteArray& data_;
};

struct Header {
    std::uint32_t frames = 0;
    std::uint32_t steps = 0;
    std::uint32_t jiffies = 0;
    std::uint32_t flags = 0;
};

struct Parts {
    std::optional<Header> header;
    std::optional<std::vector<std::uint32_t>> rates;
    std::optional<std::vector<std::uint32_t>> sequence;
    std::vector<QByteArray> icons;
};

std::vector<std::uint32_t> words(const Bytes& bytes, qsizetype at, std::uint32_t size) {
    std::vector<std::uint32_t> values;
    for (std::uint32_t i = 0; i < std::min(size / 4, maxSteps); ++i)
        values.push_back(bytes.u32(at + 4 * i));
    return values;
}

// Walks chunks in [from, to); calls visit(id offset, body offset, body size) for each. False if a chunk
// claims more room than there is.
template <typename Visit>
bool walkChunks(const Bytes& bytes, qsizetype from, qsizetype to, Visit visit) {
    qsizetype at = from;
    while (to - at >= 8) {
        const std::uint32_t size = bytes.u32(at + 4);
        const qsizetype body = at + 8;
        if (size > static_cast<std::uint64_t>(to - body))
            return false;
        if (!visit(at, body, size))
            return false;
        at = body + size + (size & 1);
    }
    return true;
}

std::optional<Parts> readParts(const Bytes& bytes) {
    if (!bytes.tag(0, "RIFF") || !bytes.tag(8, "ACON"))
        return std::nullopt;
    // Some writers get the RIFF length wrong; the file's real end bounds the chunks either way.
    const qsizetype end = std::min<qsizetype>(bytes.size(), 8 + static_cast<qsizetype>(bytes.u32(4)));
    Parts parts;
    const bool whole = walkChunks(bytes, 12, end, [&](qsizetype id, qsizetype body, std::uint32_t size) {
        if (bytes.tag(id, "anih")) {
            if (size < 36)
                return false;
            parts.header = Header{bytes.u32(body + 4), bytes.u32(body + 8), bytes.u32(body + 28), bytes.u32(body + 32)};
        } else if (bytes.tag(id, "rate")) {
            parts.rates = words(bytes, body, size);
        } else if (bytes.tag(id, "seq ")) {
            parts.sequence = words(bytes, body, size);
        } else if (bytes.tag(id, "LIST") && size >= 4 && bytes.tag(body, "fram")) {
            return walkChunks(bytes, body + 4, body + size, [&](qsizetype innerId, qsizetype innerBody, std::uint32_t innerSize) {
                if (bytes.tag(innerId, "icon")) {
                    if (parts.icons.size() >= maxFrames)
                        return false;
                    parts.icons.push_back(bytes.mid(innerBody, innerSize));
                }
                return true;
            });
        }
        return true;
    });
    if (!whole)
        return std::nullopt;
    return parts;
}

bool sideFits(std::int64_t side) { return side != 0 && side >= -maxSide && side <= maxSide; }

// Checks the first picture of an ICO/CUR file and reads its hot spot; nothing if the file is damaged or the
// picture too large.
std::optional<QPoint> checkIcon(const QByteArray& icon, bool& isCursor) {
    const Bytes bytes(icon);
    if (!bytes.has(0, 6 + 16) || bytes.u16(0) != 0 || bytes.u16(4) == 0)
        return std::nullopt;
    const std::uint32_t type = bytes.u16(2);
    if (type != 1 && type != 2)
        return std::nullopt;
    isCursor = type == 2;
    const int width = static_cast<std::uint8_t>(icon[6]) == 0 ? 256 : static_cast<std::uint8_t>(icon[6]);
    const int height = static_cast<std::uint8_t>(icon[7]) == 0 ? 256 : static_cast<std::uint8_t>(icon[7]);
    const std::uint32_t length = bytes.u32(6 + 8);
    const std::uint32_t offset = bytes.u32(6 + 12);
    if (length < 8 || !bytes.has(offset, length))
        return std::nullopt;
    if (bytes.mid(offset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
        if (!bytes.has(offset + 16, 8) || length < 24)
            return std::nullopt;
        const auto be32 = [&](qsizetype at) {
            return std::uint32_t(std::uint8_t(icon[at])) << 24 | std::uint32_t(std::uint8_t(icon[at + 1])) << 16 |
                   std::uint32_t(std::uint8_t(icon[at + 2])) << 8 | std::uint32_t(std::uint8_t(icon[at + 3]));
        };
        if (be32(offset + 16) > maxSide || be32(offset + 20) > maxSide)
            return std::nullopt;
    } else {
        // A DIB: its header gives the width and twice the height (colour bits above the transparency mask).
        if (length < 40 || bytes.u32(offset) < 40 || !sideFits(bytes.i32(offset + 4)) ||
            !sideFits(bytes.i32(offset + 8) / 2))
            return std::nullopt;
    }
    // A plain icon has no hot spot of its own; it points with its middle.
    return isCursor ? QPoint(static_cast<int>(bytes.u16(6 + 4)), static_cast<int>(bytes.u16(6 + 6)))
                    : QPoint(width / 2, height / 2);
}

std::optional<AniFrame> readIcon(const QByteArray& icon) {
    bool isCursor = false;
    const auto hotSpot = checkIcon(icon, isCursor);
    if (!hotSpot)
        return std::nullopt;
    QByteArray copy(icon);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, isCursor ? "cur" : "ico");
    reader.setAllocationLimit(8);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // A hot spot off the picture points with the top left corner instead.
    return AniFrame{image, image.rect().contains(*hotSpot) ? *hotSpot : QPoint(0, 0), 1};
}

}  // namespace

std::optional<std::vector<AniFrame>> readAni(const QByteArray& data) {
    const Bytes bytes(data);
    const auto parts = readParts(bytes);
    if (!parts || !parts->header || parts->icons.empty())
        return std::nullopt;
    const Header& header = *parts->header;
    if ((header.flags & iconFlag) == 0 || header.frames > maxFrames || header.steps > maxSteps)
        return std::nullopt;

    std::vector<AniFrame> frames;
    qsizetype pixels = 0;
    for (const QByteArray& icon : parts->icons) {
        auto frame = readIcon(icon);
        if (!frame)
            return std::nullopt;
        pixels += static_cast<qsizetype>(frame->image.width()) * frame->image.height();
        if (pixels > maxPixels)
            return std::nullopt;
        frames.push_back(*frame);
    }

    // Writers do not all set the flag for their "seq " chunk; the chunk itself decides.
    const bool sequenced = parts->sequence.has_value();
    std::size_t steps = header.steps != 0 ? header.steps : frames.size();
    if (!sequenced)
        steps = std::min(steps, frames.size());
    if ((sequenced && parts->sequence->size() < steps) || (parts->rates && parts->rates->size() < steps))
        return std::nullopt;

    std::vector<AniFrame> animation;
    for (std::size_t step = 0; step < steps; ++step) {
        const std::size_t index = sequenced ? (*parts->sequence)[step] : step;
        if (index >= frames.size())
            return std::nullopt;
        AniFrame frame = frames[index];
        const std::uint32_t jiffies = parts->rates ? (*parts->rates)[step] : header.jiffies;
        frame.jiffies = static_cast<int>(std::clamp<std::uint32_t>(jiffies, 1, 60 * 60));
        animation.push_back(frame);
    }
    return animation;
}

std::optional<std::vector<AniFrame>> readAniFile(const QString& path) {
    QFile file(path);
    // Cursor files are a few kilobytes; a file this large is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024)
        return std::nullopt;
    return readAni(file.readAll());
}

}  // namespace ui
