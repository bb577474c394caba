#pragma once

#include "CharacterStrokes.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace strokes {

// vorda's stroke table, as a data file of the program (found with Shell::dataPath).
inline const QString strokeTableFile = QStringLiteral("\\strokes.dat");

// The stroke table (StrokeTableFormat.h): the header and the index are read and checked when it is opened; a
// character's record is read from the file when it is looked up, and checked then. Nothing in the file is
// trusted: a table that does not open, or a record that does not check, gives a message for the window to show
// (StrokeMessages.h), never a crash. A character the table does not hold is a normal answer, not an error.
class StrokeTable {
public:
    // TableError: the table cannot be used, or the character's record is damaged.
    enum class Status { Found, NoData, TableError };
    struct Lookup {
        Status status = Status::NoData;
        CharacterStrokes strokes;  // the character's strokes when found
        QString message;           // for the window: why there are no strokes
    };

    // The table in a file; `error()` tells when it cannot be used.
    static StrokeTable open(const QString& path);
    // The table held in memory, named `name` in messages.
    static StrokeTable fromBytes(QByteArray bytes, const QString& name = QString());

    StrokeTable(StrokeTable&&) noexcept;
    StrokeTable& operator=(StrokeTable&&) noexcept;
    ~StrokeTable();

    bool isOpen() const { return error_.isEmpty(); }
    // Why the table cannot be used (StrokeMessages.h: missing, unreadable or damaged); empty when it can.
    const QString& error() const { return error_; }

    int characterCount() const { return int(codes_.size()); }
    char32_t characterAt(int index) const { return codes_[std::size_t(index)]; }
    // Whether the table holds the character, from the index alone (its record is not read).
    bool contains(char32_t character) const;
    Lookup find(char32_t character) const;
    // The same for the first character (code point) of a text.
    Lookup find(const QString& character) const;

    class Source;

private:
    StrokeTable(std::unique_ptr<Source> source, const QString& name);
    void readIndex();
    Lookup tableError() const;

    std::unique_ptr<Source> source_;
    QString name_;
    QString error_;
    std::uint64_t dataOffset_ = 0;
    std::uint64_t dataSize_ = 0;
    std::vector<char32_t> codes_;
    std::vector<std::uint32_t> offsets_;
    std::vector<std::uint32_t> checksums_;
};

}  // namespace strokes
