/*
 * Opens a read connection on first use and reuses it. Each read runs in one transaction, and any
 * failure drops the connection, so the next call opens it again.
 */
#include "StoreReader.h"

#include "StoreOpening.h"
#include "StoreSettings.h"

#include <QFileInfo>

namespace progress {

StoreReader::StoreReader(QString path, Notices& notices) : path_(std::move(path)), notices_(notices) {}

bool StoreReader::open() {
    if (db_) return true;
    // Only the writer makes the store, so a missing file leaves reads empty and the next call
    // checks again.
    if (!QFileInfo::exists(path_)) return false;
    int rc = SQLITE_OK;
    db_ = sqlite::open(path_, SQLITE_OPEN_READWRITE, rc);
    if (!db_) return false;
    reader_ = std::make_unique<EventReader>(db_.get());
    return true;
}

void StoreReader::fail(int rc) {
    const int primary = rc & 0xff;
    // Only damage is reported; other failures, such as a busy store, just drop the connection.
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) notices_.post(Trouble::DamagedInUse);
    reader_.reset();
    // The EventReader is built on this connection, so it is released first.
    db_.reset();
}

History StoreReader::read(Kinds kinds, TimeSpan span) {
    std::lock_guard lock(mutex_);
    History history;
    if (!open()) return history;
    // One read transaction, so every kind comes from the same moment of the store.
    int rc = sqlite::exec(db_.get(), "BEGIN");
    if (rc == SQLITE_OK) rc = reader_->read(kinds, span, history);
    // COMMIT runs even after a failure, to end the read transaction; a read has nothing to undo.
    sqlite::exec(db_.get(), "COMMIT");
    if (rc != SQLITE_OK) {
        fail(rc);
        // A partly filled history is thrown away, so the caller gets all of it or nothing.
        return {};
    }
    return history;
}

std::optional<bool> StoreReader::recording() {
    std::lock_guard lock(mutex_);
    if (!open()) return std::nullopt;
    return settings::recording(db_.get());
}

}  // namespace progress
