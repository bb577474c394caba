#pragma once

#include <QString>

namespace pinyin {

// Where the movies live, relative to the program folder. The item name is joined as it is, "ü" and Chinese
// characters included.
inline const QString kIdleMovie = QStringLiteral("\\mv\\1.mv");
inline QString pinyinMovie(const QString& name) { return QStringLiteral("\\mv\\") + name + QStringLiteral(".mv"); }
inline QString songMovie(const QString& name) { return QStringLiteral("\\song\\") + name + QStringLiteral(".mv"); }

}  // namespace pinyin
