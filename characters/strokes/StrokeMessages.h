#pragma once

#include <QString>

// What the writing panel tells the child or the parent about the stroke data.
namespace strokes::notice {

inline QString missingTable(const QString& file) { return QStringLiteral("找不到笔顺数据文件(") + file + QStringLiteral(")！"); }
inline QString unreadableTable(const QString& file) { return QStringLiteral("无法读取笔顺数据文件(") + file + QStringLiteral(")！"); }
inline QString damagedTable(const QString& file) { return QStringLiteral("笔顺数据文件(") + file + QStringLiteral(")已损坏！"); }
inline QString noStrokeData(const QString& ch) { return QStringLiteral("“") + ch + QStringLiteral("”字还没有笔顺数据。"); }

}  // namespace strokes::notice
