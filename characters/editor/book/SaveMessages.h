#pragma once

#include <QString>

// The messages of saving, shown to the user when a save could not be completed. Nothing is lost then: the
// previous files stay as they were and the lessons stay open in the editor.
namespace editor::savemessage {

inline QString diskFull() { return QStringLiteral("磁盘已满，课文没有保存！"); }
inline QString notWritable(const QString& folder) {
    return QStringLiteral("文件夹(") + folder + QStringLiteral(")不能写入，课文没有保存！");
}
inline QString cannotWrite(const QString& file) {
    return QStringLiteral("无法写入文件(") + file + QStringLiteral(")，课文没有保存！");
}
inline QString notVoiced(const QString& lesson) {
    return QStringLiteral("课文(") + lesson + QStringLiteral(")还没有配音，课文没有保存！");
}
inline QString cannotRead(const QString& file) {
    return QStringLiteral("无法读取文件(") + file + QStringLiteral(")，课文没有保存！");
}
inline QString unreadablePicture(const QString& file) {
    return QStringLiteral("无法读取图片 %1，请换一张图片（PNG、JPEG、BMP、GIF 等）。").arg(file);
}
inline QString companionTaken(const QString& name, const QString& folder) {
    return QStringLiteral("不能保存成 ") + name + QStringLiteral("：它的声音和图片要放在同名的文件夹(") + folder +
           QStringLiteral(")里，可那里已经有一个同名的文件。请换一个名字。");
}
inline QString heldBy(const QString& program, qint64 pid, const QString& computer) {
    return QStringLiteral("另一个程序正在保存这里的课文：%1（进程号 %2，电脑 %3）。请等它保存完或者关掉它，再保存一次。课文没有保存！")
        .arg(program, QString::number(pid), computer);
}
inline QString heldByAnother() {
    return QStringLiteral("另一个程序正在保存这里的课文。请等它保存完，再保存一次。课文没有保存！");
}
inline QString notUndone(const QString& backup) {
    return QStringLiteral("保存没有完成，原来的文件也没能全部放回。保存前的课文都在备份文件夹(") + backup +
           QStringLiteral(")里，可以用“文件→恢复备份”找回。");
}

}  // namespace editor::savemessage
