/*
 * Reads the movie list file through the shared table reader. Each row must hold exactly three
 * tab-separated fields: folder, name and a kind word. The first bad row stops the read with a
 * message naming the path and line.
 */
#include "MovieList.h"

#include "TextTable.h"

namespace movies {

namespace {

// Only the two listed words are accepted; on any other text kind is left unchanged and false is
// returned.
bool kindFromText(const QString& text, MovieKind& kind) {
    if (text == QLatin1String("idle")) kind = MovieKind::Idle;
    else if (text == QLatin1String("pinyin")) kind = MovieKind::Pinyin;
    else return false;
    return true;
}

}  // namespace

bool readMovieList(const QString& path, std::vector<MovieEntry>& entries, QString& error) {
    std::vector<content::TableLine> lines;
    if (!content::readTableLines(path, lines, error)) return false;
    for (const content::TableLine& row : lines) {
        const int lineNumber = row.number;
        const QStringList& fields = row.fields;
        MovieEntry entry;
        // All three fields are checked before anything is stored, so a rejected row never reaches
        // entries. Rows read before it stay in entries.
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
