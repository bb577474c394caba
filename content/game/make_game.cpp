// Builds the jigsaw game 中国地图拼图 from the map text: the map cut into a few large pieces that start in a tray
// beside it, with a chime and spoken praise for the finished map.
//   make_game <map text> <game file>

#include "ChinaMap.h"
#include "EspeakSpeaker.h"
#include "PraiseSound.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: make_game <map text> <game file>\n";
        return 2;
    }
    game::ChinaMap map;
    QString error;
    if (!game::readChinaMap(args[1], map, error)) {
        err << error << "\n";
        return 1;
    }
    const QString praise = QStringLiteral("真棒！你拼好了中国地图！");
    speech::EspeakSpeaker speaker;
    const std::vector<float> spoken = speaker.say(praise.toStdString(), speech::Voice::female, 140);
    const QByteArray bytes = game::gameFile(game::cutIntoPieces(map), praise, game::praiseWav(spoken, speaker.sampleRate()));

    // Written beside its place and renamed at the end, so a broken run never leaves half a game.
    const QString partial = args[2] + QStringLiteral(".part");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        err << "cannot write " << partial << "\n";
        return 1;
    }
    file.close();
    QFile::remove(args[2]);
    return QFile::rename(partial, args[2]) ? 0 : 1;
}
