/*
 * Keeps lesson tables in memory. MemoryDatabase stores named tables in the order they are added,
 * each shared as unchanging data. openTable hands out a MemoryRecordSet cursor that shares the
 * table and holds only a row position. Field lookups match names through sameName and turn the
 * name into a column index into the current row.
 */
#include "MemoryTable.h"

namespace lessons {

MemoryRecordSet::MemoryRecordSet(std::shared_ptr<const TableData> table) : table_(std::move(table)) {}

void MemoryRecordSet::moveNext() {
    // Moving past the last row throws instead of staying at eof.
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
            // A row may be shorter than the field list; reading a missing column throws instead of
            // indexing past the row.
            if (i >= row.size()) throw StoreError("short record");
            return row[i];
        }
    throw StoreError("no field " + name);
}

void MemoryDatabase::addTable(std::string name, TableData table) {
    // A name already present is added again, and openTable then returns the first match.
    tables_.emplace_back(std::move(name), std::make_shared<const TableData>(std::move(table)));
}

std::vector<std::string> MemoryDatabase::tableNames() const {
    std::vector<std::string> names;
    for (const auto& t : tables_) names.push_back(t.first);
    return names;
}

std::unique_ptr<RecordSet> MemoryDatabase::openTable(const std::string& name) {
    for (const auto& t : tables_)
        if (sameName(t.first, name)) return std::make_unique<MemoryRecordSet>(t.second);
    throw StoreError("no table " + name);
}

}  // namespace lessons
