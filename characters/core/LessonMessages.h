/*
 * Builds the notice strings of lesson loading. Each function wraps the table, field, character or
 * lesson name it is given into a fixed sentence. title is the heading of the message box.
 */
#pragma once

#include <QString>

// The notices of lesson loading, shown to the child in a message box with one OK button.
namespace vorda::notice {

inline const QString title = QStringLiteral("请注意");

// The character appears in parentheses inside the notice.
inline QString missingRecording(const QString& ch) { return QStringLiteral("缺少文字(") + ch + QStringLiteral(")的音频信息！"); }
inline QString emptyRecordTable() { return QStringLiteral("字记录长度为0！"); }

inline QString cannotOpenDatabase(const QString& file) { return QStringLiteral("无法打开课程数据库(") + file + QStringLiteral(")！"); }
inline QString missingTable(const QString& table) { return QStringLiteral("课程数据库缺少表(") + table + QStringLiteral(")！"); }
inline QString unreadableTable(const QString& table) { return QStringLiteral("无法读取课程数据库的表(") + table + QStringLiteral(")！"); }
inline QString missingField(const QString& table, const QString& field) {
    return QStringLiteral("课程数据库的表(") + table + QStringLiteral(")缺少字段(") + field + QStringLiteral(")！");
}
inline QString badValue(const QString& table, const QString& field) {
    return QStringLiteral("课程数据库的表(") + table + QStringLiteral(")中字段(") + field + QStringLiteral(")的值无效！");
}
inline QString lessonNotFound(const QString& name) { return QStringLiteral("找不到课程(") + name + QStringLiteral(")！"); }
// The 32767 in this text and the next is the loader's maxCount.
inline QString tooManyCharacters() { return QStringLiteral("本课的生字超过32767个！"); }
inline QString tooManyRecords() { return QStringLiteral("字记录超过32767条！"); }
// row arrives 0-based and is shown 1-based, so row 0 reads as the first row.
inline QString rowTooShort(const QString& table, int row) {
    return QStringLiteral("表(") + table + QStringLiteral(")第") + QString::number(row + 1) +
           QStringLiteral("行的字数(RowNum)小于1！");
}
inline QString rowsTooLong(const QString& table) { return QStringLiteral("表(") + table + QStringLiteral(")各行字数之和超过32767！"); }
// Used both when a lesson table has fewer than five records and when it has fewer than the sum of
// its RowNum values.
inline QString tooFewRecords(const QString& table) {
    return QStringLiteral("表(") + table + QStringLiteral(")的记录少于各行字数之和！");
}

}  // namespace vorda::notice
