#pragma once

#include "ProgressLog.h"

#include <deque>

namespace progress {

// The progress log held in memory, for tests of the windows and the reports: everything a SqliteProgressLog does,
// at once and without a file. breakDown() plays a store that fails as a full disk would.
class MemoryProgressLog : public ProgressLog {
public:
    explicit MemoryProgressLog(const Clock& clock) : clock_(clock) {}

    void record(const Event& event) override;
    History read(Kinds kinds, TimeSpan span = {}) const override;
    bool recording() const override { return recording_; }
    void setRecording(bool on) override { recording_ = on; }
    void eraseAll() override { history_ = {}; }
    std::optional<QString> takeNotice() override;
    const Clock& clock() const override { return clock_; }

    // From now on nothing more is saved, and the notice waits to be taken (once).
    void breakDown(const QString& notice);

private:
    const Clock& clock_;
    History history_;
    bool recording_ = true;
    bool broken_ = false;
    std::deque<QString> notices_;
};

}  // namespace progress
