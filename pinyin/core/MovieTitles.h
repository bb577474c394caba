#pragma once

#include <QString>

namespace pinyin {

// The window titles of the pinyin trainer. The title is the only record of what is playing.
inline const QString kBaseTitle = QStringLiteral("Pimbra2.0版");
inline const QString kSongBaseTitle = QStringLiteral("Pimbra2.0");
inline const QString kLearningStatus = QStringLiteral("      您正在学习的是： ");
inline const QString kSongStatus = QStringLiteral("      您正在欣赏的歌曲是： ");
inline const QString kGameStatus = QStringLiteral("     您正在玩的游戏是： ");
inline const QString kStoppedStatus = QStringLiteral("           已停止");
// The one item of the songs menu that is a game rather than a song.
inline const QString kGameName = QStringLiteral("中国地图拼图");

QString pinyinTitle(const QString& name);
QString songTitle(const QString& name);
QString stoppedTitle();

}  // namespace pinyin
