/*
 * Walks a table already read whole into TableData, with a position index that moves from 0 to the
 * row count. That count is the end position. Fields are looked up by case-blind name on each call.
 */
#include "MemoryTable.h"

namespace lessons {

MemoryRecordSet::MemoryRecordSet(std::shared_ptr<const TableData> table) : table_(std::move(table)) {}

void MemoryRecordSet::moveNext() {
    // Stepping past the end is an error rather than a silent no-op.
    if (eof()) throw StoreError("no current record");
    ++pos_;
}

bool MemoryRecordSet::hasField(const std::string& name) const {
    for (const auto& f : table_->fields)
        if (sameName(f, name)) return true;
    return false;
}

const FieldValue& MemoryRecordSet::field(const std::string& name) const {
    if (eof()) throw StoreError("no current record");
    const auto& row = table_->rows[pos_];
    for (std::size_t i = 0; i < table_->fields.size(); ++i)
        if (sameName(table_->fields[i], name)) {
            // A row shorter than the field list throws instead of indexing past its end.
            if (i >= row.size()) throw StoreError("short record");
            return row[i];
        }
    throw StoreError("no field " + name);
}

}  // namespace lessons
