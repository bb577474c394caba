#include "StoreOpening.h"

#include "StoreSchema.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>

namespace progress {

namespace {

// Holds an exclusive lock on the store's folder while the store is opened; the system lets it go if the program
// dies. Locking the folder leaves no lock file behind.
class OpeningLock {
public:
    explicit OpeningLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) return;
        int rc;
        do rc = ::flock(fd_, LOCK_EX);
        while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~OpeningLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpeningLock(const OpeningLock&) = delete;
    OpeningLock& operator=(const OpeningLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

enum class Verdict { Usable, Damaged, Foreign, Newer };

Verdict inspect(sqlite3* db) {
    constexpr sqlite3_int64 failed = -1;
    const auto id = sqlite::number(db, "PRAGMA application_id", failed);
    const auto version = sqlite::number(db, "PRAGMA user_version", failed);
    const auto objects = sqlite::number(db, "SELECT count(*) FROM sqlite_master", failed);
    if (id == failed || version == failed || objects == failed) return Verdict::Damaged;
    if (id == 0 && version == 0 && objects == 0) return Verdict::Usable;  // an empty database: made a store below
    if (id != schema::applicationId) return Verdict::Foreign;
    if (version > schema::currentVersion) return Verdict::Newer;
    sqlite::Statement check = sqlite::prepare(db, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW || sqlite::text(check.get(), 0) != QLatin1String("ok"))
        return Verdict::Damaged;
    return Verdict::Usable;
}

// Renames the store and its journal files to <name>-<reason>-<day>.db (a number added when that is taken). The
// new name of the store, or empty when it could not be renamed.
QString keepAside(const QString& path, const char* reason, QDate day) {
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + QLatin1String(reason) +
                                             QLatin1Char('-') + day.toString(Qt::ISODate));
    QString kept = stem + QStringLiteral(".db");
    for (int n = 2; QFileInfo::exists(kept); ++n) kept = stem + QStringLiteral("-%1.db").arg(n);
    if (!QFile::rename(path, kept)) return {};
    for (const char* journal : {"-wal", "-shm"})
        if (QFileInfo::exists(path + QLatin1String(journal)))
            QFile::rename(path + QLatin1String(journal), kept + QLatin1String(journal));
    return QFileInfo(kept).fileName();
}

sqlite::Connection openFile(const QString& path, int& rc) {
    return sqlite::open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
}

// WAL lets the programs read while one writes; NORMAL syncs at checkpoints only, which keeps every commit that
// reached the system through a program's crash (a power cut may lose the last moments). What went wrong, if
// anything.
std::optional<Trouble> prepare(sqlite3* db) {
    int rc = sqlite::exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON");
    if (rc == SQLITE_OK) rc = sqlite::exec(db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        const auto version = sqlite::number(db, "PRAGMA user_version", -1);
        rc = version < 0 ? sqlite3_errcode(db) : schema::migrate(db, static_cast<int>(version));
        if (rc == SQLITE_OK) rc = sqlite::exec(db, "COMMIT");
    }
    if (rc == SQLITE_OK) return std::nullopt;
    const Trouble trouble = troubleOf(rc, sqlite3_system_errno(db));
    sqlite::exec(db, "ROLLBACK");
    return trouble;
}

}  // namespace

Trouble troubleOf(int rc, int systemErrno) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT || systemErrno == EFBIG)
        return Trouble::DiskFull;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return Trouble::DamagedInUse;
    if (primary == SQLITE_IOERR) return Trouble::WriteFailed;
    return Trouble::NotWritable;
}

sqlite::Connection openStoreForWriting(const QString& path, const Clock& clock, Notices& notices) {
    const QString folder = path.isEmpty() ? QStringLiteral("quenby-suite") : QFileInfo(path).absolutePath();
    if (path.isEmpty() || !QDir().mkpath(folder)) {
        notices.post(Trouble::NotWritable, folder);
        return {};
    }
    const OpeningLock lock(folder);
    if (!lock.held()) {
        notices.post(Trouble::NotWritable, folder);
        return {};
    }

    int rc = SQLITE_OK;
    sqlite::Connection db = openFile(path, rc);
    if (!db) {
        notices.post(Trouble::NotWritable, folder);
        return {};
    }
    const Verdict verdict = inspect(db.get());
    if (verdict != Verdict::Usable) {
        db.reset();
        const char* reason = verdict == Verdict::Damaged   ? "damaged"
                             : verdict == Verdict::Foreign ? "foreign"
                                                           : "newer";
        const QString kept = keepAside(path, reason, clock.dayOf(clock.now()));
        if (kept.isEmpty()) {
            notices.post(Trouble::NotWritable, folder);
            return {};
        }
        notices.post(verdict == Verdict::Damaged   ? Trouble::KeptAsideDamaged
                     : verdict == Verdict::Foreign ? Trouble::KeptAsideForeign
                                                   : Trouble::KeptAsideNewer,
                     kept);
        if (!(db = openFile(path, rc))) {
            notices.post(Trouble::NotWritable, folder);
            return {};
        }
    }
    if (const auto trouble = prepare(db.get())) {
        notices.post(*trouble, folder);
        return {};
    }
    return db;
}

}  // namespace progress
