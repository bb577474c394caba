#pragma once

#include "EventTables.h"
#include "Events.h"
#include "Notices.h"
#include "Sqlite.h"

#include <memory>
#include <mutex>
#include <optional>

namespace progress {

// Reads the store on a connection of its own, from any thread (one read at a time). It opens the store when first
// asked and never makes one: with no store, or one it cannot read, reads find nothing. A store found damaged
// while reading posts its notice.
class StoreReader {
public:
    StoreReader(QString path, Notices& notices);

    History read(Kinds kinds, TimeSpan span);
    // The recording switch as the store holds it; none when there is no store to ask.
    std::optional<bool> recording();

private:
    bool open();
    void fail(int rc);

    const QString path_;
    Notices& notices_;
    std::mutex mutex_;
    sqlite::Connection db_;
    std::unique_ptr<EventReader> reader_;
};

}  // namespace progress
