// cursor_painter: draws the character trainer's default animated pointers.
//     cursor_painter <folder>    writes <folder>/shubiao.ani and <folder>/dongwu2.ani
#include "AniWriter.h"
#include "CursorArt.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <iostream>

namespace {

// Opens with truncation, writes the whole ANI file and flushes. If any of the three fails, it
// prints the file's error text and returns false.
bool write(const QString& path, const cursors::AnimatedPointer& pointer, const QString& title) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(ui::aniFile(pointer.frames, pointer.steps, title)) < 0 || !file.flush()) {
        std::cerr << "cursor_painter: cannot write " << path.toStdString() << ": " << file.errorString().toStdString()
                  << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Exits with 2 for wrong usage and 1 when the folder or a file cannot be written.
    if (argc != 2) {
        std::cerr << "usage: cursor_painter <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder and any missing parents; a folder that already exists is accepted.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::cerr << "cursor_painter: cannot create " << argv[1] << "\n";
        return 1;
    }
    // && stops at the first failure, so dongwu2.ani is not written when shubiao.ani fails.
    const bool written = write(folder.filePath(QStringLiteral("shubiao.ani")), cursors::pencilPointer(),
                               QStringLiteral("shubiao")) &&
                         write(folder.filePath(QStringLiteral("dongwu2.ani")), cursors::chickPointer(),
                               QStringLiteral("dongwu2"));
    return written ? 0 : 1;
}
