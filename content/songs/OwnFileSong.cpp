#include "OwnFileSong.h"

namespace songs {

QStringList ownFileSentences() {
    return {QStringLiteral("小朋友，对不起，这首歌还不在这里。"), QStringLiteral("请爸爸妈妈把自己的这首歌，"),
            QStringLiteral("放进下面的文件夹，就能听啦！")};
}

QStringList ownFilePlaces(const QString& name) {
    const QString relative = QStringLiteral("/quenby-suite/pimbra/song/") + name + QStringLiteral(".mv");
    return {QStringLiteral("~/.local/share") + relative,
            QStringLiteral("（设了 XDG_DATA_HOME 时：$XDG_DATA_HOME%1）").arg(relative)};
}

}  // namespace songs
