// Renders one SVG icon into PNG files of the given sizes, for the hicolor icon theme.
//   render_icon <icon.svg> <out-folder> <name> <size>...
// writes <out-folder>/<size>x<size>/apps/<name>.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// Draws the whole SVG scaled to a size-by-size square on a transparent premultiplied ARGB image,
// then writes it as a PNG. Returns false when the folder cannot be made or the file cannot be
// saved.
bool renderSize(QSvgRenderer& svg, const QString& outFolder, const QString& name, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    // For the out-folder icons and size 48, this gives icons/48x48/apps.
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outFolder).arg(size);
    if (!QDir().mkpath(folder)) return false;
    return image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // args[0] is the program, so naming at least one size takes five arguments; usage errors exit
    // with 2.
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: render_icon <icon.svg> <out-folder> <name> <size>...\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icon: %s is not a readable SVG picture\n", qPrintable(args[1]));
        return 1;
    }
    // Sizes are written in the order given. The first bad size exits with 2 and the first failed
    // write exits with 1, and sizes written before it stay on disk.
    for (int i = 4; i < args.size(); ++i) {
        bool isNumber = false;
        const int size = args[i].toInt(&isNumber);
        // Accepts whole numbers from 1 to 4096.
        if (!isNumber || size <= 0 || size > 4096) {
            std::fprintf(stderr, "render_icon: '%s' is not an icon size\n", qPrintable(args[i]));
            return 2;
        }
        if (!renderSize(svg, args[2], args[3], size)) {
            std::fprintf(stderr, "render_icon: cannot write the %dx%d picture into %s\n", size, size,
                         qPrintable(args[2]));
            return 1;
        }
    }
    return 0;
}
