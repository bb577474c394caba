/*
 * Builds a ProgressLog from a reader, a writer and one shared Notices. Changes go through the
 * writer; reads flush it first, so they see everything this log recorded before them.
 */
#include "SqliteProgressLog.h"

#include "UserDataFolder.h"

namespace progress {

SqliteProgressLog::SqliteProgressLog(const QString& path, const Clock& clock)
    : clock_(clock), reader_(path, notices_), writer_(path, clock, notices_) {}

SqliteProgressLog::~SqliteProgressLog() = default;

// The event is stamped here, on the caller's thread, not when it is stored.
void SqliteProgressLog::record(const Event& event) { writer_.record(clock_.now(), event); }

History SqliteProgressLog::read(Kinds kinds, TimeSpan span) const {
    writer_.flush();
    return reader_.read(kinds, span);
}

bool SqliteProgressLog::recording() const {
    writer_.flush();
    // With no store to ask, recording counts as on.
    return reader_.recording().value_or(true);
}

void SqliteProgressLog::setRecording(bool on) { writer_.setRecording(on); }

void SqliteProgressLog::eraseAll() { writer_.eraseAll(); }

std::optional<QString> SqliteProgressLog::takeNotice() { return notices_.take(); }

void SqliteProgressLog::flush() const { writer_.flush(); }

QString storePath(const QString& xdgDataHome, const QString& home) {
    // The store sits beside the programs' own folders, under the same base-directory rules.
    return ui::userDataFolder(xdgDataHome, home, QStringLiteral("progress.db"));
}

// An unset variable reads as an empty string.
QString userStorePath() { return storePath(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME")); }

}  // namespace progress
