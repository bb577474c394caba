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

}  // namespace editor::savemessage
