/*
 * Gives the three sentences shown and said for a song that is not shipped.
 */
#include "OwnFileSong.h"

namespace songs {

QStringList ownFileSentences() {
    return {QStringLiteral("小朋友，对不起，"), QStringLiteral("这首歌还不在这里。"),
            QStringLiteral("我们去听听别的歌吧！")};
}

}  // namespace songs
