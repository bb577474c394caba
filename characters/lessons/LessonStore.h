#pragma once

#include "FieldValue.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lessons {

// A lesson database that cannot be read as the loader needs it: the file, a table, a field or a record.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One table opened as a record set, positioned on one record at a time, records in stored order.
class RecordSet {
public:
    virtual ~RecordSet() = default;

    virtual void moveFirst() = 0;
    virtual void moveNext() = 0;
    // True once the position has passed the last record (at once for a table without records).
    virtual bool eof() const = 0;
    virtual long long recordCount() const = 0;
    // Field names compare without regard to ASCII case, as the lesson files were made with a tool that does.
    virtual bool hasField(const std::string& name) const = 0;
    // Value of the named field of the current record; StoreError when there is no such field or no current record.
    virtual const FieldValue& field(const std::string& name) const = 0;

    std::string text(const std::string& name) const { return field(name).text(); }
};

// An open lesson database. Tables are found by exact name among the database's own tables (ASCII case
// ignored); a name that is not one of them is never passed on to the file's reader.
class Database {
public:
    virtual ~Database() = default;

    virtual std::vector<std::string> tableNames() const = 0;
    // StoreError when the database has no such table or the table cannot be read.
    virtual std::unique_ptr<RecordSet> openTable(const std::string& name) = 0;

    bool hasTable(const std::string& name) const;
};

// Opens a lesson database, telling the format from the file's first bytes: a Jet (.mdb) file or a SQLite
// file. StoreError when the file is missing, unreadable or of neither kind.
std::unique_ptr<Database> openDatabase(const std::string& path);

// ASCII case-insensitive equality of two names.
bool sameName(const std::string& a, const std::string& b);

}  // namespace lessons
