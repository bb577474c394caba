/*
 * Runs the store's writer. Callers push items onto a queue guarded by mutex_, and one thread opens
 * the store, swaps the whole queue out, writes it as one transaction and then counts it as
 * handled. queued_ and handled_ let flush() wait for a point in the queue, and opened_ holds it
 * back until opening has finished. A batch that fails for a reason other than a lock drops the
 * connection, so every later batch is counted without being written.
 */
#include "StoreWriter.h"

#include "EventTables.h"
#include "StoreOpening.h"
#include "StoreSettings.h"

#include <QFileInfo>

namespace progress {

namespace {

// A write that still finds the store locked after the busy timeout (another program in a very long
// transaction) is tried again this often before its batch is given up.
constexpr int writeTries = 3;

// Extended result codes keep the primary code in the low byte, so variants such as
// SQLITE_BUSY_SNAPSHOT or SQLITE_LOCKED_SHAREDCACHE count as busy too.
bool busy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

}  // namespace

// thread_ is declared last, so every other member is constructed before run() starts using it.
StoreWriter::StoreWriter(QString path, const Clock& clock, Notices& notices)
    : path_(std::move(path)), clock_(clock), notices_(notices), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(mutex_);
        // stopping_ is set under the lock before the notify, so the writer cannot miss it between
        // its check and its wait. run() still writes what is queued before it breaks, so the join
        // returns only after every item is stored or dropped.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreWriter::record(TimeMs at, const Event& event) { push({Item::What::Event, at, event}); }

void StoreWriter::setRecording(bool on) { push({on ? Item::What::RecordingOn : Item::What::RecordingOff, 0, {}}); }

void StoreWriter::eraseAll() { push({Item::What::Erase, 0, {}}); }

void StoreWriter::push(Item item) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(item));
        ++queued_;
    }
    wake_.notify_one();
}

void StoreWriter::flush() {
    std::unique_lock lock(mutex_);
    // The target is the count at the moment of the call, so items pushed later by other threads do
    // not lengthen the wait. Example: with 5 queued and 3 handled, it waits until handled_ reaches
    // 5.
    const std::uint64_t target = queued_;
    stored_.wait(lock, [&] { return opened_ && handled_ >= target; });
}

void StoreWriter::run() {
    // The store is opened on the writer thread. opened_ is set even when opening failed, so
    // flush() is not held forever, and store() then drops each batch.
    db_ = openStoreForWriting(path_, clock_, notices_);
    {
        std::lock_guard lock(mutex_);
        opened_ = true;
    }
    stored_.notify_all();

    std::deque<Item> batch;
    for (;;) {
        {
            // Taken whole, so that a program recording meanwhile waits for the lock no longer than a swap.
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // The queue can only be empty here when stopping_ is set, so a stop request still lets
            // the remaining items be written first.
            if (queue_.empty()) break;
            batch.swap(queue_);
        }
        store(batch);
        {
            std::lock_guard lock(mutex_);
            // A dropped batch is counted as well, which is what lets flush() return.
            handled_ += batch.size();
        }
        stored_.notify_all();
        batch.clear();
    }
}

void StoreWriter::store(const std::deque<Item>& batch) {
    if (!db_) return;
    bool erased = false;
    std::pair<int, int> result{SQLITE_BUSY, 0};
    // result starts as busy, so at least one write is made. Further writes follow only while the
    // write reports busy or locked, up to writeTries in all.
    for (int attempt = 0; attempt < writeTries && busy(result.first); ++attempt) result = write(batch, erased);
    const int rc = result.first;
    // A lasting failure posts a single notice and releases the inserter and then the connection it
    // was made on. Each later batch returns at the top of store(), with no further notice. A batch
    // still busy after every try is lost, but the connection is kept.
    if (rc != SQLITE_OK && !busy(rc)) {
        notices_.post(troubleOf(rc, result.second), QFileInfo(path_).absolutePath());
        inserter_.reset();
        db_.reset();
        return;
    }
    if (rc == SQLITE_OK && erased) {
        // Nothing erased stays in the file's free pages or in the journal.
        sqlite::exec(db_.get(), "VACUUM");
        sqlite::exec(db_.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
    }
}

std::pair<int, int> StoreWriter::write(const std::deque<Item>& batch, bool& erased) {
    sqlite3* db = db_.get();
    // Made on the first write, on the open connection.
    if (!inserter_) inserter_ = std::make_unique<EventInserter>(db);
    // BEGIN IMMEDIATE takes the write lock at once, so a busy store fails here, before any item is
    // applied, and the whole batch can be tried again.
    int rc = sqlite::exec(db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return {rc, sqlite3_system_errno(db)};
    // The switch is read inside the transaction, so a value set by another program is seen.
    // RecordingOn and RecordingOff items then change it for the events that follow them in the
    // batch.
    bool recording = settings::recording(db);
    for (const Item& item : batch) {
        switch (item.what) {
            case Item::What::Event:
                // Events that arrive while recording is off are skipped, and rc keeps its last
                // value.
                if (recording) rc = inserter_->insert(item.at, item.event);
                break;
            case Item::What::RecordingOn:
            case Item::What::RecordingOff:
                recording = item.what == Item::What::RecordingOn;
                rc = settings::setRecording(db, recording);
                break;
            case Item::What::Erase:
                rc = deleteAllEvents(db);
                // erased may be set on an attempt that later rolls back, so store() also requires
                // SQLITE_OK before it vacuums.
                erased = true;
                break;
        }
        if (rc != SQLITE_OK) break;
    }
    if (rc == SQLITE_OK) rc = sqlite::exec(db, "COMMIT");
    if (rc == SQLITE_OK) return {SQLITE_OK, 0};
    // The system error number is taken before ROLLBACK, which could replace it.
    const int systemErrno = sqlite3_system_errno(db);
    sqlite::exec(db, "ROLLBACK");
    return {rc, systemErrno};
}

}  // namespace progress
