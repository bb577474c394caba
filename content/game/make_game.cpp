// Builds the jigsaw game 中国地图拼图 from the map text: two levels, the seven geographic regions and the 34
// provincial-level divisions, each piece with its spoken name, and a chime and spoken praise for the finished map.
//   make_game <map text> <game file>

#include "ChinaMap.h"
#include "EspeakSpeaker.h"
#include "PraiseSound.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Every piece of the level says its name, as the map text spells it in pinyin.
void giveVoices(pinyin::JigsawLevel& level, const std::vector<game::MapArea>& areas, speech::Speaker& speaker) {
    for (std::size_t i = 0; i < areas.size(); ++i)
        level.pieces[i].voice = game::spokenWav(speaker.say(areas[i].said.toStdString(), speech::Voice::female, 130),
                                                speaker.sampleRate());
}

}  // namespace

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
    speech::EspeakSpeaker speaker;
    pinyin::JigsawGame jigsaw;
    jigsaw.board = QSizeF(game::kBoardWidth, game::kBoardHeight);
    jigsaw.praise = QStringLiteral("真棒！你拼好了中国地图！");
    jigsaw.praiseSound = game::praiseWav(speaker.say(jigsaw.praise.toStdString(), speech::Voice::female, 140),
                                         speaker.sampleRate());
    jigsaw.levels.push_back(game::mapLevel(map, map.regions, QStringLiteral("简单"), QStringLiteral("七大地区")));
    giveVoices(jigsaw.levels.back(), map.regions, speaker);
    jigsaw.levels.push_back(game::mapLevel(map, map.provinces, QStringLiteral("难一点"), QStringLiteral("省级行政区")));
    giveVoices(jigsaw.levels.back(), map.provinces, speaker);
    const QByteArray bytes = pinyin::writeJigsawGame(jigsaw);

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
