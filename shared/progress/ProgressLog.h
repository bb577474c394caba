#pragma once

#include "Clock.h"
#include "Events.h"

#include <QString>
#include <optional>

namespace progress {

// The progress log the programs record through and the parents' window reads: one per desktop user, shared by
// every program that runs at the same time.
//
// record() only queues the event: it never waits on the disk, so it may be called in a click's path. A read sees
// every event that this log recorded before it, and those other programs have stored. When recording is switched
// off, events are dropped and nothing new is saved; what was saved before stays until it is erased.
//
// The store tells the user about trouble through notices: short Chinese messages for the window to show (a
// damaged store kept aside, a full disk, a folder it may not write into). Each is handed out once.
class ProgressLog {
public:
    virtual ~ProgressLog() = default;

    // Records what just happened, stamped with the clock's time.
    virtual void record(const Event& event) = 0;
    // The events of the given kinds recorded within span, each kind in time order.
    virtual History read(Kinds kinds, TimeSpan span = {}) const = 0;

    // Whether events are being saved. On unless switched off; the switch is kept in the store, so it holds for
    // every program and the next runs.
    virtual bool recording() const = 0;
    virtual void setRecording(bool on) = 0;
    // Removes every recorded event (the switch stays as it is).
    virtual void eraseAll() = 0;

    // The next message about the store that the user has not seen yet.
    virtual std::optional<QString> takeNotice() = 0;

    virtual const Clock& clock() const = 0;
};

}  // namespace progress
