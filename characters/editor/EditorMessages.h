/*
 * Builds every sentence the lesson editor shows to the person as inline constants and small
 * functions, each filling its %n placeholders from its arguments with QString::arg. Some of them
 * are pieces of others. One of convertBeside, convertIntoUserFolder or convertElsewhere fits the
 * where argument of offerConversion. The sentence from shownByVorda fits the trailing shown
 * argument of saved, restored and convertedInto.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What the lesson editor tells the parent or teacher, in its own words.
namespace editor::say {

inline const QString title = QStringLiteral("课文编辑");
inline const QString warningTitle = QStringLiteral("请注意");

inline QString cannotOpen(const QString& file, const QString& why) {
    // The two-argument arg replaces %1 and %2 in a single pass, so a file name or reason that
    // itself contains "%2" is not substituted a second time.
    return QStringLiteral("无法打开课程数据库 %1：%2").arg(file, why);
}
inline QString noDatabase() {
    return QStringLiteral("没有找到识字练习的课程数据库(zimbrel.dat)。请用“文件→打开”选择一个课程数据库。");
}
// The conversion of a Jet database offered; where tells where the converted lessons go.
inline QString offerConversion(const QString& file, const QString& where) {
    return QStringLiteral("%1 是 Access(Jet) 格式的课程数据库。课文编辑只能保存 SQLite 格式。\n"
                          "要把它转换成 SQLite 格式吗？%2")
        .arg(file, where);
}
inline QString convertBeside() { return QStringLiteral("原来的文件会保留在旁边。"); }
inline QString convertIntoUserFolder(const QString& folder) {
    return QStringLiteral("转换后的课文会保存到您自己的数据文件夹(%1)，原来的文件不会改动。").arg(folder);
}
inline QString convertElsewhere(const QString& folder) {
    return QStringLiteral("它所在的文件夹(%1)不能写入，转换后的课文要另选一个地方保存，原来的文件不会改动。").arg(folder);
}
inline QString converted(const QString& original) {
    return QStringLiteral("已转换成 SQLite 格式，原来的文件保留为 %1。").arg(original);
}
// Whether vorda shows the lessons of a database just written: shown, or which database it reads instead.
inline QString shownByVorda(bool shown, const QString& vordas) {
    // The shown flag picks one of two sentences; vordas is read only when shown is false, so
    // callers may pass an empty string when the lessons are shown.
    return shown ? QStringLiteral("下次打开识字练习时，就能看到这些课文。")
                 : QStringLiteral("识字练习不读这个文件，它读的是 %1。").arg(vordas);
}
inline QString convertedInto(const QString& database, const QString& original, const QString& shown) {
    return QStringLiteral("已转换成 SQLite 格式，保存为 %1；原来的文件 %2 没有改动。\n%3").arg(database, original, shown);
}
inline QString cannotConvert(const QString& why) { return QStringLiteral("无法转换这个课程数据库：%1").arg(why); }
inline QString cannotSave(const QString& why) { return QStringLiteral("保存失败，原来的课文没有改动：%1").arg(why); }
inline QString saved(const QString& database, const QString& shown) {
    return QStringLiteral("课文已保存到 %1。%2").arg(database, shown);
}
inline QString noSaveFolder() { return QStringLiteral("没有可以保存的文件夹。"); }
inline QString folderNotWritable(const QString& folder) {
    return QStringLiteral("文件夹(%1)不能写入，课文没法保存在那里。\n要另存到别的地方吗？").arg(folder);
}
inline QString replaceDatabase(const QString& database, const QString& backups) {
    return QStringLiteral("%1 已经存在。要用现在的课文替换它吗？\n替换前的文件会先备份到 %2。").arg(database, backups);
}
inline QString noBackups(const QString& folder) {
    return QStringLiteral("还没有备份。每次保存前，课文编辑都会把原来的课文备份到 %1，保留最近 5 次。").arg(folder);
}
inline QString backupItem(const QDateTime& saved) {
    // The month and day have no leading zeros and the time is 24-hour with seconds, so two backups
    // made in the same minute still get different item texts.
    return saved.toString(QStringLiteral("yyyy年M月d日 HH:mm:ss")) + QStringLiteral(" 保存的课文");
}
inline QString chooseBackup(const QString& folder) {
    return QStringLiteral("要恢复哪一次保存的课文？（备份在 %1）").arg(folder);
}
inline QString confirmRestore(const QString& item) {
    return QStringLiteral("要把课文恢复成“%1”吗？\n现在的课文会先备份，以后还可以再恢复回来。").arg(item);
}
inline QString restored(const QString& item, const QString& shown) {
    return QStringLiteral("课文已恢复成“%1”。%2").arg(item, shown);
}
inline QString problemsBeforeSave(const QString& lesson, const QStringList& problems) {
    // Each problem goes on its own line under the lesson's title; an empty list leaves nothing
    // after the colon and newline.
    return QStringLiteral("课文“%1”还不能保存：\n%2").arg(lesson, problems.join(QLatin1Char('\n')));
}
inline QString cannotVoice(const QString& why) { return QStringLiteral("无法生成朗读：%1").arg(why); }
inline QString cannotListen(const QString& why) { return QStringLiteral("无法试听：%1").arg(why); }
inline QString askSaveChanges() { return QStringLiteral("课文已经改动，要先保存吗？"); }
inline QString rowTooWide(int row) {
    // Row 0 stands for the lesson's title; any other row number is printed as given, so
    // rowTooWide(3) names the third row.
    return row == 0 ? QStringLiteral("课题太长：在 1024×768 的屏幕上放不下，识字练习会把整篇课文的字缩小。")
                    : QStringLiteral("第%1行太长：在 1024×768 的屏幕上放不下，识字练习会把整篇课文的字缩小。").arg(row);
}
inline QString allRowsFit() { return QStringLiteral("每一行都放得下。"); }
inline QString noLessonToListen() { return QStringLiteral("请先在课文列表里选一篇课文。"); }

}  // namespace editor::say
