#pragma once

#include <QString>
#include <vector>

namespace movies {

enum class MovieKind { Idle, Pinyin, Song, Game };

// One default movie: written to <folder>/<name>.mv, showing the name and the caption, saying the spoken
// pinyin (tone numbers) when there is one.
struct MovieEntry {
    QString folder;
    QString name;
    QString spoken;
    QString caption;
    MovieKind kind = MovieKind::Pinyin;
};

// Reads the tab-separated movie list; lines starting with "#" and empty lines are skipped. Returns false with
// a message in error when a line is malformed.
bool readMovieList(const QString& path, std::vector<MovieEntry>& entries, QString& error);

}  // namespace movies
