#pragma once

#include "Notices.h"
#include "ProgressLog.h"
#include "StoreReader.h"
#include "StoreWriter.h"

namespace progress {

// The progress log in a SQLite file, one per desktop user (see storePath), shared by every program at once.
// Opening, checking and writing happen on the log's own writer thread; reads run on the caller's thread.
class SqliteProgressLog : public ProgressLog {
public:
    SqliteProgressLog(const QString& path, const Clock& clock);
    // Stores everything recorded before it returns.
    ~SqliteProgressLog() override;

    void record(const Event& event) override;
    History read(Kinds kinds, TimeSpan span = {}) const override;
    bool recording() const override;
    void setRecording(bool on) override;
    void eraseAll() override;
    std::optional<QString> takeNotice() override;
    const Clock& clock() const override { return clock_; }

    // Waits until everything recorded so far is stored (or dropped).
    void flush() const;

private:
    const Clock& clock_;
    Notices notices_;
    mutable StoreReader reader_;
    mutable StoreWriter writer_;
};

// Where the user's store lies: progress.db in the suite's folder of the user's data, $XDG_DATA_HOME/quenby-suite
// (~/.local/share/quenby-suite when XDG_DATA_HOME is unset or not absolute). Empty when neither variable gives a
// folder.
QString storePath(const QString& xdgDataHome, const QString& home);
// The same for this process's environment.
QString userStorePath();

}  // namespace progress
