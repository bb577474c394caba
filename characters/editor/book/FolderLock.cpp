#include "FolderLock.h"

#include "SaveMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace editor {

FolderLock::FolderLock(const DatabaseFiles& files) : lock_(std::make_unique<QLockFile>(files.lockFile())) {
    const QString folder = QFileInfo(files.lockFile()).absolutePath();
    // A save can take long (a voice file copied to a slow stick): the lock ages out only with its program.
    lock_->setStaleLockTime(0);
    if (QDir().mkpath(folder) && lock_->tryLock(0)) return;
    qint64 pid = 0;
    QString computer, program;
    if (lock_->error() == QLockFile::LockFailedError) {
        refusal_ = lock_->getLockInfo(&pid, &computer, &program)
                       ? savemessage::heldBy(program == QStringLiteral("vorda-editor") ? QStringLiteral("课文编辑") : program,
                                             pid, computer)
                       : savemessage::heldByAnother();
        return;
    }
    refusal_ = savemessage::notWritable(QDir::toNativeSeparators(folder));
}

FolderLock::~FolderLock() = default;

}  // namespace editor
