#pragma once

#include "DatabaseFiles.h"

#include <QString>
#include <memory>

class QLockFile;

namespace editor {

// Holds a lesson database and its files for one save: a second save, in this editor or another one, is refused
// while the first runs and told who holds them. A lock left by a program that ended is taken over.
class FolderLock {
public:
    explicit FolderLock(const DatabaseFiles& files);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return refusal_.isEmpty(); }
    // Why it is not held, for the person, in Chinese.
    const QString& refusal() const { return refusal_; }

private:
    std::unique_ptr<QLockFile> lock_;
    QString refusal_;
};

}  // namespace editor
