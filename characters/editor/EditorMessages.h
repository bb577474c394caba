#pragma once

#include <QString>
#include <QStringList>

// What the lesson editor tells the parent or teacher, in its own words.
namespace editor::say {

inline const QString title = QStringLiteral("课文编辑");
inline const QString warningTitle = QStringLiteral("请注意");

inline QString cannotOpen(const QString& file, const QString& why) {
    return QStringLiteral("无法打开课程数据库 %1：%2").arg(file, why);
}
inline QString noDatabase() {
    return QStringLiteral("没有找到识字练习的课程数据库(zimbrel.dat)。请用“文件→打开”选择一个课程数据库。");
}
inline QString offerConversion(const QString& file) {
    return QStringLiteral("%1 是 Access(Jet) 格式的课程数据库。课文编辑只能保存 SQLite 格式。\n"
                          "要把它转换成 SQLite 格式吗？原来的文件会保留在旁边。")
        .arg(file);
}
inline QString converted(const QString& original) {
    return QStringLiteral("已转换成 SQLite 格式，原来的文件保留为 %1。").arg(original);
}
inline QString cannotConvert(const QString& why) { return QStringLiteral("无法转换这个课程数据库：%1").arg(why); }
inline QString cannotSave(const QString& why) { return QStringLiteral("保存失败，原来的课文没有改动：%1").arg(why); }
inline QString saved(const QString& folder) { return QStringLiteral("已保存到 %1").arg(folder); }
inline QString problemsBeforeSave(const QString& lesson, const QStringList& problems) {
    return QStringLiteral("课文“%1”还不能保存：\n%2").arg(lesson, problems.join(QLatin1Char('\n')));
}
inline QString unreadablePicture(const QString& file) {
    return QStringLiteral("无法读取图片 %1，请换一张图片（PNG、JPEG、BMP、GIF 等）。").arg(file);
}
inline QString cannotVoice(const QString& why) { return QStringLiteral("无法生成朗读：%1").arg(why); }
inline QString cannotListen(const QString& why) { return QStringLiteral("无法试听：%1").arg(why); }
inline QString askSaveChanges() { return QStringLiteral("课文已经改动，要先保存吗？"); }
inline QString rowTooWide(int row) {
    return row == 0 ? QStringLiteral("课题太长：在 1024×768 的屏幕上放不下，识字练习会把整篇课文的字缩小。")
                    : QStringLiteral("第%1行太长：在 1024×768 的屏幕上放不下，识字练习会把整篇课文的字缩小。").arg(row);
}
inline QString allRowsFit() { return QStringLiteral("每一行都放得下。"); }
inline QString noLessonToListen() { return QStringLiteral("请先在课文列表里选一篇课文。"); }

}  // namespace editor::say
