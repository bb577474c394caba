/*
 * Turns each Trouble into a message for the user and queues it under a mutex, so post and take may
 * come from different threads. post queues a trouble only the first time it is posted to this
 * object, and take hands the messages out one per call, in the order they were posted.
 */
#include "Notices.h"

namespace progress {

QString noticeText(Trouble trouble, const QString& name) {
    // name is the renamed file's name in the three kept-aside texts and the folder in NotWritable;
    // the other texts ignore it.
    const QString freshStart =
        QStringLiteral("它已改名为“%1”，留在原来的文件夹里；学习记录从现在起重新开始。").arg(name);
    switch (trouble) {
        case Trouble::KeptAsideDamaged:
            return QStringLiteral("学习记录文件损坏了，无法读取。") + freshStart;
        case Trouble::KeptAsideForeign:
            return QStringLiteral("学习记录文件的位置上是一个别的文件，不是学习记录。") + freshStart;
        case Trouble::KeptAsideNewer:
            return QStringLiteral("学习记录文件是新版本的软件写的，这个版本读不了。") + freshStart;
        case Trouble::DamagedInUse:
            return QStringLiteral(
                "学习记录文件损坏了，这次不再记录，练习照常进行。下次打开时会把它改名留存，重新开始记录。");
        case Trouble::DiskFull:
            return QStringLiteral("磁盘已满，学习记录无法保存，这次不再记录，练习照常进行。");
        case Trouble::WriteFailed:
            return QStringLiteral("学习记录写不进磁盘（可能是磁盘满了），这次不再记录，练习照常进行。");
        case Trouble::NotWritable:
            return QStringLiteral("文件夹“%1”不能写入，学习记录无法保存，这次不再记录，练习照常进行。").arg(name);
    }
    // Reached only for a value outside the listed troubles, which gets an empty text.
    return {};
}

void Notices::post(Trouble trouble, const QString& name) {
    std::lock_guard lock(mutex_);
    // insert returns false for a trouble already told, so posting it again, even with another
    // name, adds nothing.
    if (told_.insert(trouble).second) waiting_.push_back(noticeText(trouble, name));
}

std::optional<QString> Notices::take() {
    std::lock_guard lock(mutex_);
    if (waiting_.empty()) return std::nullopt;
    QString text = waiting_.front();
    waiting_.pop_front();
    return text;
}

}  // namespace progress
