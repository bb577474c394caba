#pragma once

#include "Events.h"
#include "Sqlite.h"

#include <array>

// Events in and out of the store's tables, one table per kind, through statements prepared once per connection.
namespace progress {

class EventInserter {
public:
    explicit EventInserter(sqlite3* db);
    // The SQLite result code of the insert.
    int insert(TimeMs at, const Event& event);

private:
    std::array<sqlite::Statement, std::variant_size_v<Event>> statements_;
};

class EventReader {
public:
    explicit EventReader(sqlite3* db);
    // Reads the kinds asked for within span into history, each in time order. Rows whose values no event can hold
    // (a kind number out of its range) are passed over. The SQLite result code of the first failure, or SQLITE_OK.
    int read(Kinds kinds, TimeSpan span, History& history);

private:
    std::array<sqlite::Statement, std::variant_size_v<Event>> statements_;
};

// Deletes every event, keeping the settings. The SQLite result code.
int deleteAllEvents(sqlite3* db);

}  // namespace progress
