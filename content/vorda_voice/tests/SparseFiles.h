#pragma once

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace vordavoice::testing_support {

// Whether the file system at `dir` keeps holes: a freshly extended file there reads as one hole.
inline bool holesSupported(const std::string& dir) {
    const std::string probe = dir + "/hole-probe";
    const int fd = ::open(probe.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool extended = ::ftruncate(fd, 1 << 20) == 0;
    const bool hole = extended && ::lseek(fd, 0, SEEK_HOLE) == 0;
    ::close(fd);
    ::unlink(probe.c_str());
    return hole;
}

// Bytes the file takes on disk.
inline long long allocatedBytes(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_blocks) * 512 : -1;
}

}  // namespace vordavoice::testing_support
