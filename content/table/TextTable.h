#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace content {

// One line of a table file: where it stands in the file, from 1, and its tab-separated fields.
struct TableLine {
    int number = 0;
    QStringList fields;
};

// The lines of a UTF-8 text file of tab-separated fields, leaving out empty lines and lines starting with "#".
// Returns false with "cannot read <path>" in error when the file cannot be read.
bool readTableLines(const QString& path, std::vector<TableLine>& lines, QString& error);

}  // namespace content
