#pragma once

#include "LessonStore.h"

namespace lessons {

// The records of one table held in memory: field names and rows of values in stored order. Both file
// backends read a table whole into one of these (lesson tables are small), and tests build them directly.
struct TableData {
    std::vector<std::string> fields;
    std::vector<std::vector<FieldValue>> rows;
};

class MemoryRecordSet : public RecordSet {
public:
    explicit MemoryRecordSet(std::shared_ptr<const TableData> table);

    void moveFirst() override { pos_ = 0; }
    void moveNext() override;
    bool eof() const override { return pos_ >= table_->rows.size(); }
    long long recordCount() const override { return static_cast<long long>(table_->rows.size()); }
    bool hasField(const std::string& name) const override;
    const FieldValue& field(const std::string& name) const override;

private:
    std::shared_ptr<const TableData> table_;
    std::size_t pos_ = 0;
};

}  // namespace lessons
