/*
 * Builds test books and files: raw file reads and writes, SQLite lesson databases, lessons as the
 * form gives them, and made-up clips for every voice need of a lesson. loaderResults sums up what
 * vorda's lesson loader reads from a database. voiceLesson asks voiceNeeds what is missing and
 * hands the clips to the book's add and set methods.
 */
#include "BookFixtures.h"

#include "LessonLoader.h"
#include "LessonText.h"
#include "Module1.h"
#include "VoiceNeeds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace editor::testing {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Removing the old file first gives the new bytes a file of their own, so a backup that shares
    // the old file through a hard link keeps its bytes.
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) throw std::runtime_error("cannot write " + path.toStdString());
}

QString writeDatabase(const QString& dir, const std::vector<lessons::testing::NamedTable>& tables, const QString& name) {
    const QString path = dir + QStringLiteral("/") + name;
    lessons::testing::writeSqlite(path.toStdString(), tables);
    return path;
}

LessonBook fixtureBook(const QString& dir) {
    LessonBook book;
    // Any non-empty message from load counts as a failure and becomes an exception, so a test
    // never goes on with a book that did not load.
    const QString message = book.load(writeDatabase(dir, lessons::testing::fixtureTables(), QStringLiteral("fixture.dat")));
    if (!message.isEmpty()) throw std::runtime_error(message.toStdString());
    return book;
}

Lesson lessonOf(const QString& idText, const QString& name, const QStringList& rows) {
    Lesson l;
    l.idText = idText;
    l.name = name;
    l.rows = rows;
    l.num = idText;
    return l;
}

QVector<Span> readingSpans(const Lesson& lesson, std::int32_t start) {
    QVector<Span> spans;
    for (const QString& row : readingRows(lesson))
        for (qsizetype k = 0; k < vorda::characters(row).size(); ++k) {
            // Each span starts 500 ms after the one before it. From start 702000 the first is
            // 702000-702400 and the eleventh is 707000-707400.
            const std::int32_t begin = start + static_cast<std::int32_t>(spans.size()) * 500;
            spans.push_back({begin, begin + 400});
        }
    return spans;
}

void voiceLesson(LessonBook& book, int index, std::int32_t start) {
    const VoiceNeeds needs = voiceNeeds(book, index);
    std::int32_t at = start;
    for (const VoiceRequest& c : needs.characters) {
        // New characters and then own readings each get a 300 ms clip at one-second steps, and the
        // continuous reading starts where they left off. With start 700000, one new character and
        // one own reading, the reading starts at 702000.
        book.addCharacter({c.word, {at, at + 300}, c.pinyin});
        at += 1000;
    }
    for (const VoiceRequest& r : needs.ownReadings) {
        book.setOwnReading(index, {r.word, {at, at + 300}, r.pinyin});
        at += 1000;
    }
    if (needs.continuousReading && !book.setContinuousReading(index, readingSpans(book.lesson(index), at)))
        throw std::runtime_error("reading spans do not fit");
}

QStringList loaderResults(const QString& databasePath) {
    QStringList out;
    vorda::LessonLoader loader;
    const auto listing = loader.open(databasePath);
    // The first two texts are the item list and the notices, each joined with '|'. Then comes one
    // text per item, empty items included.
    out << listing.items.join('|') << listing.notices.join('|');
    for (const QString& item : listing.items) {
        const auto s = loader.select(item);
        QString lists;
        for (const auto& e : loader.wordlist())
            lists += e.word + QString::number(e.RECbegin) + '-' + QString::number(e.RECend) + e.pinyin + ' ';
        // Five row lists are read for every item, each after a '/'.
        for (int row = 0; row < 5; ++row) {
            lists += '/';
            for (const auto& e : loader.rowlist(row))
                lists += e.word + QString::number(e.RECbegin) + '-' + QString::number(e.RECend) + ' ';
        }
        out << item + ':' + (s.view ? s.view->text + s.view->picture : QString()) + ':' +
                   QString::number(s.completed) + ':' + s.notices.join('|') + ':' + QString::number(loader.lessonid()) +
                   ':' + lists;
    }
    return out;
}

}  // namespace editor::testing
