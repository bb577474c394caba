// Whatever lies where the store should be: the log opens it (keeping it aside when it is not a sound store of its
// own), reads everything, records and reads again, and must neither crash nor hang.
#include "SqliteProgressLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In memory where the system has a folder for it: the store syncs to the disk when it is made and closed.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/progress-fuzz-XXXXXX")
                                                                       : QDir::tempPath() + "/progress-fuzz-XXXXXX");
    QDir folder(dir.path());
    for (const QString& name : folder.entryList(QDir::Files)) folder.remove(name);
    const QString path = folder.filePath("progress.db");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    progress::SystemClock clock;
    progress::SqliteProgressLog log(path, clock);
    log.read(progress::allKinds);
    log.record(progress::QuizAnswered{1, "鸟", {"鸟", "鱼", "虫"}, "鱼", false, 2000});
    log.read(progress::allKinds);
    while (log.takeNotice()) {
    }
    return 0;
}
