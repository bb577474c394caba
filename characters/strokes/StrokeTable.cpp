/*
 * Looks up stroke data in a stroke table file or in bytes. open or fromBytes picks a Source, and
 * readIndex checks the header and loads the sorted index of codes, record offsets and checksums;
 * any failure clears the index and stores a notice. find binary-searches a character's code, reads
 * the record between its offset and the next one, and checks it by CRC-32. It then decodes the
 * record, answering with the strokes, a notice that the character has no data, or a table error.
 */
#include "StrokeTable.h"

#include "StrokeMessages.h"
#include "StrokeRecord.h"
#include "StrokeTableFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace strokes {

// Where the table's bytes come from: a file read piece by piece, or bytes in memory.
class StrokeTable::Source {
public:
    virtual ~Source() = default;
    virtual std::uint64_t size() const = 0;
    // The bytes at [offset, offset + length); fewer when they cannot be read.
    virtual QByteArray read(std::uint64_t offset, std::uint64_t length) const = 0;
};

namespace {

class FileSource final : public StrokeTable::Source {
public:
    explicit FileSource(const QString& path) : file_(path) {}
    bool open() { return file_.open(QIODevice::ReadOnly); }
    // QFile's size and seek change its state, hence the mutable member behind these const methods.
    std::uint64_t size() const override { return std::uint64_t(file_.size()); }
    QByteArray read(std::uint64_t offset, std::uint64_t length) const override {
        if (!file_.seek(qint64(offset))) return {};
        return file_.read(qint64(length));
    }

private:
    mutable QFile file_;
};

class BytesSource final : public StrokeTable::Source {
public:
    explicit BytesSource(QByteArray bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t size() const override { return std::uint64_t(bytes_.size()); }
    // Reads past the end are shortened to the bytes that remain, and an offset at or beyond the
    // end gives nothing.
    QByteArray read(std::uint64_t offset, std::uint64_t length) const override {
        if (offset >= size()) return {};
        return bytes_.mid(qsizetype(offset), qsizetype(std::min(length, size() - offset)));
    }

private:
    QByteArray bytes_;
};

std::uint32_t u32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

}  // namespace

// A missing or unopenable file still gives a table, with no source and its notice in error_.
StrokeTable StrokeTable::open(const QString& path) {
    if (!QFileInfo::exists(path)) {
        StrokeTable table(nullptr, path);
        table.error_ = notice::missingTable(path);
        return table;
    }
    auto file = std::make_unique<FileSource>(path);
    if (!file->open()) {
        StrokeTable table(nullptr, path);
        table.error_ = notice::unreadableTable(path);
        return table;
    }
    StrokeTable table(std::move(file), path);
    table.readIndex();
    return table;
}

StrokeTable StrokeTable::fromBytes(QByteArray bytes, const QString& name) {
    StrokeTable table(std::make_unique<BytesSource>(std::move(bytes)), name);
    table.readIndex();
    return table;
}

StrokeTable::StrokeTable(std::unique_ptr<Source> source, const QString& name)
    : source_(std::move(source)), name_(name) {}
StrokeTable::StrokeTable(StrokeTable&&) noexcept = default;
StrokeTable& StrokeTable::operator=(StrokeTable&&) noexcept = default;
StrokeTable::~StrokeTable() = default;

// Runs once, right after the source is set. fail clears all three vectors, so a damaged table
// contains no character.
void StrokeTable::readIndex() {
    const std::uint64_t fileSize = source_->size();
    const QByteArray header = source_->read(0, format::headerSize);
    const auto fail = [this] {
        error_ = notice::damagedTable(name_);
        codes_.clear();
        offsets_.clear();
        checksums_.clear();
    };
    if (header.size() != qsizetype(format::headerSize) || std::memcmp(header.constData(), format::magic, 8) != 0 ||
        u32At(header, 8) != format::version)
        return fail();
    const std::uint64_t count = u32At(header, 12);
    const std::uint64_t noticeSize = u32At(header, 16);
    const std::uint64_t indexOffset = u32At(header, 20);
    dataOffset_ = u32At(header, 24);
    dataSize_ = u32At(header, 28);
    // The header must place the notice, the index and the data back to back, ending exactly at the
    // file's end. dataSize_ must be at least count, since each record needs at least one byte.
    if (count == 0 || count > format::maxCharacters || noticeSize > format::maxNoticeSize ||
        indexOffset != format::headerSize + noticeSize || dataOffset_ != indexOffset + count * format::indexEntrySize ||
        dataOffset_ + dataSize_ != fileSize || dataSize_ < count)
        return fail();

    const QByteArray index = source_->read(indexOffset, count * format::indexEntrySize);
    if (std::uint64_t(index.size()) != count * format::indexEntrySize) return fail();
    codes_.resize(count);
    offsets_.resize(count);
    checksums_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto at = qsizetype(i * format::indexEntrySize);
        codes_[i] = char32_t(u32At(index, at));
        offsets_[i] = u32At(index, at + 4);
        checksums_[i] = u32At(index, at + 8);
        // Codes must rise strictly for the binary searches, and offsets must rise strictly from 0
        // while staying below dataSize_. So each record is at least one byte long, and end minus
        // offset in find never underflows.
        const bool ascending = i == 0 ? offsets_[i] == 0 : codes_[i] > codes_[i - 1] && offsets_[i] > offsets_[i - 1];
        if (!ascending || codes_[i] > 0x10FFFF || offsets_[i] >= dataSize_) return fail();
    }
}

bool StrokeTable::contains(char32_t character) const {
    return std::binary_search(codes_.begin(), codes_.end(), character);
}

StrokeTable::Lookup StrokeTable::tableError() const {
    Lookup lookup;
    lookup.status = Status::TableError;
    // For an open table the fault lies in a record and is reported as damage; otherwise the error
    // found on opening is repeated.
    lookup.message = isOpen() ? notice::damagedTable(name_) : error_;
    return lookup;
}

StrokeTable::Lookup StrokeTable::find(char32_t character) const {
    if (!isOpen()) return tableError();
    const auto it = std::lower_bound(codes_.begin(), codes_.end(), character);
    if (it == codes_.end() || *it != character) {
        Lookup lookup;
        // Character 0 gives the notice an empty name.
        lookup.message = notice::noStrokeData(character ? QString::fromUcs4(&character, 1) : QString());
        return lookup;
    }
    const auto i = std::size_t(it - codes_.begin());
    // A record runs to the next record's offset, and the last one to the end of the data.
    const std::uint64_t end = i + 1 < offsets_.size() ? offsets_[i + 1] : dataSize_;
    const std::uint64_t length = end - offsets_[i];
    const QByteArray record = source_->read(dataOffset_ + offsets_[i], length);
    // A short read or a checksum mismatch is reported as a table error, not as missing data.
    if (std::uint64_t(record.size()) != length || crc32(record) != checksums_[i]) return tableError();
    auto strokes = decodeStrokeRecord(character, record);
    if (!strokes) return tableError();
    Lookup lookup;
    lookup.status = Status::Found;
    lookup.strokes = std::move(*strokes);
    return lookup;
}

StrokeTable::Lookup StrokeTable::find(const QString& character) const {
    const auto codes = character.toUcs4();
    // Only the first code point of the string is looked up, and an empty string looks up 0.
    return find(codes.isEmpty() ? char32_t(0) : char32_t(codes.front()));
}

}  // namespace strokes
