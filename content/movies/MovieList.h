#pragma once

#include <QString>
#include <vector>

namespace movies {

enum class MovieKind { Idle, Pinyin };

// One default movie, written to <folder>/<name>.mv; what it shows and says comes from the pinyin lesson table.
struct MovieEntry {
    QString folder;
    QString name;
    MovieKind kind = MovieKind::Pinyin;
};

// Reads the tab-separated movie list; lines starting with "#" and empty lines are skipped. Returns false with
// a message in error when a line is malformed.
bool readMovieList(const QString& path, std::vector<MovieEntry>& entries, QString& error);

}  // namespace movies
