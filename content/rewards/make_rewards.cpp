// Draws vorda's reward pictures and badges into the given folder:
//   <folder>/<step>.gtu for steps 0 to 30 (PNG pictures) and <folder>/jiangli<i>.gif for badges 1 to 6.
#include "Badges.h"
#include "GifWriter.h"
#include "GrowingFlower.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <cstdio>

namespace {

// Writes PNG whatever the extension says, since the ".gtu" names carry no format Qt knows; on
// failure it prints the writer's own error text.
bool writePicture(const QString& path, const QImage& image) {
    QImageWriter writer(path, "png");
    if (writer.write(image)) return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

// An empty byte array counts as a failure, which is how an animation that encodeGif refused shows
// up here; a short write also fails.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

// Exits with 2 on wrong usage and with 1 at the first file that cannot be written; files written
// before that stay in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_rewards <answer folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int step = 0; step < rewards::kGrowthSteps; ++step) {
        if (!writePicture(QStringLiteral("%1/%2.gtu").arg(folder).arg(step), rewards::growingFlower(step))) return 1;
    }
    for (int badge = 1; badge <= rewards::kBadgeCount; ++badge) {
        const QByteArray gif = rewards::encodeGif(rewards::badgeAnimation(badge));
        if (!writeFile(QStringLiteral("%1/jiangli%2.gif").arg(folder).arg(badge), gif)) return 1;
    }
    return 0;
}
