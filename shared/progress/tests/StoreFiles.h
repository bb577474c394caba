#pragma once

#include <sqlite3.h>
#include <QByteArray>
#include <QString>
#include <QStringList>

// Looking into store files from outside, as another program would.
namespace progress::testing {

// The first column of the first row, as text; empty when there is none.
QString query(const QString& path, const char* sql);
// Runs statements on the file, creating it and its folder when needed.
void execute(const QString& path, const char* sql);
QByteArray contents(const QString& path);
void write(const QString& path, const QByteArray& bytes);
// The files of a folder, by name, sorted.
QStringList files(const QString& folder);

}  // namespace progress::testing
