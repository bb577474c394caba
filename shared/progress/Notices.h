#pragma once

#include <QString>
#include <deque>
#include <mutex>
#include <optional>
#include <set>

namespace progress {

// What went wrong with the store, in words for the user.
enum class Trouble {
    KeptAsideDamaged,  // the store could not be read and was renamed; a fresh one started
    KeptAsideForeign,  // the file was another program's, renamed; a fresh store started
    KeptAsideNewer,    // a newer version of the suite wrote it, renamed; a fresh store started
    DamagedInUse,      // the store turned out damaged while in use: recording stopped for this run
    DiskFull,          // recording stopped for this run
    WriteFailed,       // the system refused a write (a quota, a size limit, a failing disk): stopped for this run
    NotWritable,       // the folder or the file may not be written: recording stopped for this run
};

// The message for a trouble. name is the kept file's name for the kept-aside troubles and the folder for
// NotWritable.
QString noticeText(Trouble trouble, const QString& name = {});

// Messages waiting for the window, posted from any thread: each trouble is told once per run.
class Notices {
public:
    void post(Trouble trouble, const QString& name = {});
    std::optional<QString> take();

private:
    std::mutex mutex_;
    std::set<Trouble> told_;
    std::deque<QString> waiting_;
};

}  // namespace progress
