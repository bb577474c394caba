// Draws vorda's lesson pictures into a folder: lesson_picture_painter <folder>
#include "Scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lesson_picture_painter <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const auto& scene : pictures::scenes()) {
        // PNG data under the program's own ".tu" name: pictures are recognised by their content.
        if (!pictures::render(scene).save(folder.filePath(scene.file), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(scene.file)));
            return 1;
        }
    }
    return 0;
}
