#pragma once

#include "Clock.h"
#include "EventTables.h"
#include "Events.h"
#include "Notices.h"
#include "Sqlite.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace progress {

// The store's one writer: a thread of its own that opens the store, then takes what the program queued and
// commits it in short transactions, one for all that waited, as soon as it comes. A program killed at any moment
// has therefore lost at most what it queued in the last moments (one event at a child's pace), and the store is
// never left half written. When the store cannot be written (a full disk, a folder it may not write into) the
// writer posts one notice and drops everything after it. A batch that still finds the store locked after waiting
// out another program's transaction three times is dropped.
class StoreWriter {
public:
    StoreWriter(QString path, const Clock& clock, Notices& notices);
    // Stores everything queued before it returns.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Queues from any thread without waiting on the disk.
    void record(TimeMs at, const Event& event);
    void setRecording(bool on);
    void eraseAll();

    // Waits until the store is open and everything queued before the call is stored or dropped.
    void flush();

private:
    struct Item {
        enum class What { Event, RecordingOn, RecordingOff, Erase } what;
        TimeMs at = 0;
        Event event;
    };

    void push(Item item);
    void run();
    void store(const std::deque<Item>& batch);
    // One transaction for the batch: SQLITE_OK, or the failure's result code with the system's error number.
    std::pair<int, int> write(const std::deque<Item>& batch, bool& erased);

    const QString path_;
    const Clock& clock_;
    Notices& notices_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable stored_;
    std::deque<Item> queue_;
    std::uint64_t queued_ = 0;
    std::uint64_t handled_ = 0;
    bool opened_ = false;
    bool stopping_ = false;

    // The writer thread's own.
    sqlite::Connection db_;
    std::unique_ptr<EventInserter> inserter_;

    std::thread thread_;
};

}  // namespace progress
