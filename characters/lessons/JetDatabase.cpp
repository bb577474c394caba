#include "JetDatabase.h"

#include "MemoryTable.h"
#include "TableName.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

// glib first: mdbtools.h is a C header that expects its types already declared when included from C++.
#include <glib.h>
#include <mdbtools.h>

namespace lessons {

namespace {

// Memo fields (lesson texts) may be longer than libmdb's default bind buffer of 16384 bytes.
constexpr std::size_t bindSize = 1 << 18;
// Jet's own limit on the fields of a table. Every field gets a bind buffer, so a count the file makes up (up to
// 65535) would otherwise ask for gigabytes before a single record is read.
constexpr unsigned maxColumns = 255;

// libmdb takes its text encoding from the MDBICONV environment variable when a file is opened; the store
// always wants UTF-8, so the variable is set aside for the duration of the open.
class Utf8Environment {
public:
    Utf8Environment() {
        if (const char* v = std::getenv("MDBICONV")) saved_ = v;
        unsetenv("MDBICONV");
    }
    ~Utf8Environment() {
        if (saved_) setenv("MDBICONV", saved_->c_str(), 1);
    }
    Utf8Environment(const Utf8Environment&) = delete;
    Utf8Environment& operator=(const Utf8Environment&) = delete;

private:
    std::optional<std::string> saved_;
};

FieldValue jetValue(int type, const char* bytes, int length) {
    const std::size_t size = length < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(length), bindSize);
    std::string text(bytes, strnlen(bytes, size));
    switch (type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: {
        char* stop = nullptr;
        const long long n = std::strtoll(text.c_str(), &stop, 10);
        if (!text.empty() && stop && *stop == '\0') return FieldValue(static_cast<std::int64_t>(n));
        return FieldValue(std::move(text));
    }
    case MDB_OLE:
    case MDB_BINARY: return FieldValue();
    default: return FieldValue(std::move(text));
    }
}

class JetDatabase : public Database {
public:
    explicit JetDatabase(MdbHandle* mdb) : mdb_(mdb) {
        mdb_set_bind_size(mdb_, bindSize);
        GPtrArray* catalog = mdb_read_catalog(mdb_, MDB_TABLE);
        if (!catalog) {
            mdb_close(mdb_);
            throw StoreError("cannot read the table list");
        }
        for (guint i = 0; i < catalog->len; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
            if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry)) tables_.push_back(entry);
        }
    }
    ~JetDatabase() override { mdb_close(mdb_); }
    JetDatabase(const JetDatabase&) = delete;
    JetDatabase& operator=(const JetDatabase&) = delete;

    std::vector<std::string> tableNames() const override {
        std::vector<std::string> names;
        for (const auto* entry : tables_) names.emplace_back(entry->object_name);
        return names;
    }

    std::unique_ptr<RecordSet> openTable(const std::string& name) override {
        if (!isPlainTableName(name)) throw StoreError("no table " + name);
        for (auto* entry : tables_)
            if (sameName(entry->object_name, name)) return std::make_unique<MemoryRecordSet>(readTable(entry));
        throw StoreError("no table " + name);
    }

private:
    std::shared_ptr<TableData> readTable(MdbCatalogEntry* entry) {
        MdbTableDef* table = mdb_read_table(entry);
        if (!table) throw StoreError(std::string("cannot read table ") + entry->object_name);
        struct TableCloser {
            MdbTableDef* t;
            ~TableCloser() { mdb_free_tabledef(t); }
        } closer{table};
        if (table->num_cols > maxColumns)
            throw StoreError(std::string("table ") + entry->object_name + " claims " + std::to_string(table->num_cols) +
                             " fields, more than the " + std::to_string(maxColumns) + " a Jet table can have");
        if (!mdb_read_columns(table)) throw StoreError(std::string("cannot read table ") + entry->object_name);

        auto data = std::make_shared<TableData>();
        const unsigned columns = table->num_cols;
        std::vector<std::vector<char>> buffers(columns, std::vector<char>(bindSize + 16));
        std::vector<int> lengths(columns, 0);
        std::vector<int> types(columns, 0);
        for (unsigned i = 0; i < columns; ++i) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            data->fields.emplace_back(col->name);
            types[i] = col->col_type;
            mdb_bind_column(table, static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
        }
        mdb_rewind_table(table);
        for (;;) {
            for (unsigned i = 0; i < columns; ++i) {
                buffers[i][0] = '\0';
                lengths[i] = 0;
            }
            if (!mdb_fetch_row(table)) break;
            std::vector<FieldValue> row;
            row.reserve(columns);
            for (unsigned i = 0; i < columns; ++i) row.push_back(jetValue(types[i], buffers[i].data(), lengths[i]));
            data->rows.push_back(std::move(row));
        }
        return data;
    }

    MdbHandle* mdb_;
    std::vector<MdbCatalogEntry*> tables_;
};

}  // namespace

std::unique_ptr<Database> openJetDatabase(const std::string& path) {
    MdbHandle* mdb = nullptr;
    {
        Utf8Environment utf8;
        mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    }
    if (!mdb) throw StoreError("cannot open " + path);
    return std::make_unique<JetDatabase>(mdb);
}

}  // namespace lessons
