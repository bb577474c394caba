#pragma once

#include "FieldValue.h"
#include "LessonStore.h"

#include <string>
#include <vector>

namespace lessons {

// A table to write: its name, its fields with their declared SQLite types, and its records in order.
struct TableToWrite {
    struct Field {
        std::string name;
        std::string type;
    };
    std::string name;
    std::vector<Field> fields;
    std::vector<std::vector<FieldValue>> rows;
};

// A file that could not be written, and why, as far as the reason matters to the user.
class WriteError : public StoreError {
public:
    enum class Reason { DiskFull, NotWritable, Other };
    WriteError(const std::string& what, Reason reason) : StoreError(what), reason_(reason) {}
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

// Writes the tables, in the order given, into a new SQLite file at path (an existing file there is replaced).
// Records keep their order (they are read back in rowid order) and every value its own kind. The same tables
// give the same bytes. The file is flushed to the disk before this returns. WriteError when it cannot be
// written; a half-written file is then removed.
void writeSqliteFile(const std::string& path, const std::vector<TableToWrite>& tables);

}  // namespace lessons
