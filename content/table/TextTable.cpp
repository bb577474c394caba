/*
 * Reads a UTF-8 tab-separated file line by line into field lists that keep their 1-based line
 * numbers, skipping blank lines and comment lines while still counting them.
 */
#include "TextTable.h"

#include <QFile>
#include <QTextStream>

namespace content {

bool readTableLines(const QString& path, std::vector<TableLine>& lines, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++number;
        // A line of only spaces is skipped, but a '#' after leading spaces is not a comment. Lines
        // are appended to whatever the vector already holds.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        lines.push_back({number, line.split(QLatin1Char('\t'))});
    }
    return true;
}

}  // namespace content
