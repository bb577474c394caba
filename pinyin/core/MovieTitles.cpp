/*
 * Joins a base title, a status phrase and the item name; the game item gets its own status.
 */
#include "MovieTitles.h"

namespace pinyin {

QString pinyinTitle(const QString& name) { return kBaseTitle + kLearningStatus + name; }

QString songTitle(const QString& name) {
    return kSongBaseTitle + (name == kGameName ? kGameStatus : kSongStatus) + name;
}

QString stoppedTitle() { return kBaseTitle + kStoppedStatus; }

}  // namespace pinyin
