/*
 * Carries out the file steps of a save through POSIX calls, each flushed with fsync before it
 * reports back, and turns every failure into its errno, with 0 for success. Descriptor closes its
 * descriptor on every return path, so the early returns in writeFile, copyFile and flush leave
 * none open. finish and flush close explicitly instead, so that a failed close is reported too.
 * keepCopy clears the target name, tries a hard link, and falls back to a full copy.
 */
#include "SyncedFiles.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace editor::synced {

namespace {

// Paths go through QFile::encodeName so that non-ASCII names reach the system calls in the local
// file name encoding.
QByteArray native(const QString& path) { return QFile::encodeName(path); }

// An open file descriptor, closed on leaving.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting a failure of the close itself (a late write error).
    int close() {
        const int rc = ::close(fd_);
        // Setting it to -1 keeps the destructor from closing the descriptor a second time, whether
        // or not the close succeeded.
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// A write may be partial, so this loops until every byte is out. It resumes after a signal
// interrupt (EINTR) and stops at the first other error.
int writeAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= n;
    }
    return 0;
}

int finish(Descriptor& out) {
    // fsync comes before close so that the data is on disk, not only handed to the system, before
    // success is reported.
    if (::fsync(out.get()) != 0) return errno;
    return out.close();
}

}  // namespace

int writeFile(const QString& path, const QByteArray& bytes) {
    Descriptor out(::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.get() < 0) return errno;
    if (const int e = writeAll(out.get(), bytes.constData(), bytes.size())) return e;
    return finish(out);
}

int copyFile(const QString& from, const QString& to) {
    Descriptor in(::open(native(from).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return errno;
    Descriptor out(::open(native(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.get() < 0) return errno;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;
        if (const int e = writeAll(out.get(), buffer, n)) return e;
    }
    return finish(out);
}

int flush(const QString& path) {
    Descriptor fd(::open(native(path).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    if (::fsync(fd.get()) != 0) return errno;
    return fd.close();
}

int keepCopy(const QString& path, const QString& copy, bool mayLink) {
    // Removing first leaves link a free name. A copy that is not there is no error, since remove
    // treats ENOENT as removed.
    if (const int e = remove(copy)) return e;
    if (mayLink && ::link(native(path).constData(), native(copy).constData()) == 0) return 0;
    return copyFile(path, copy);
}

int rename(const QString& from, const QString& to) {
    return std::rename(native(from).constData(), native(to).constData()) == 0 ? 0 : errno;
}

int remove(const QString& path) { return ::unlink(native(path).constData()) == 0 || errno == ENOENT ? 0 : errno; }

}  // namespace editor::synced
