#include "MovieList.h"

#include <QFile>
#include <QTextStream>

namespace movies {

namespace {

bool kindFromText(const QString& text, MovieKind& kind) {
    if (text == QLatin1String("idle")) kind = MovieKind::Idle;
    else if (text == QLatin1String("pinyin")) kind = MovieKind::Pinyin;
    else return false;
    return true;
}

}  // namespace

bool readMovieList(const QString& path, std::vector<MovieEntry>& entries, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        MovieEntry entry;
        if (fields.size() != 3 || fields[0].isEmpty() || fields[1].isEmpty() || !kindFromText(fields[2], entry.kind)) {
            error = QStringLiteral("%1:%2: expected folder, name and kind separated by tabs")
                        .arg(path)
                        .arg(lineNumber);
            return false;
        }
        entry.folder = fields[0];
        entry.name = fields[1];
        entries.push_back(entry);
    }
    return true;
}

}  // namespace movies
