/*
 * Builds the SQLite tables of a lesson database from a book and writes them with writeSqliteFile.
 * kewen gets one row per lesson and recnum one per character record. lesson_<ID> gets one table
 * per lesson number with a reading, and duoyin the own readings each lesson needs. writeBook
 * checks every lesson number before building any table and turns write errors into messages.
 */
#include "BookWriter.h"

#include "LessonText.h"
#include "SaveMessages.h"
#include "SqliteWriter.h"
#include "TableLayout.h"
#include "VoiceNeeds.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace editor {

namespace {

using lessons::FieldValue;
using lessons::TableToWrite;

// Text is stored as the UTF-8 bytes toStdString gives.
FieldValue text(const QString& s) { return FieldValue(s.toStdString()); }
FieldValue number(std::int64_t n) { return FieldValue(n); }

TableToWrite kewenTable(const LessonBook& book) {
    TableToWrite t{"kewen", layout::kewen(), {}};
    for (const Lesson& l : book.lessons())
        t.rows.push_back({number(*lessonNumber(l.idText)), text(l.name), text(l.rows.join(QString())), text(l.num),
                          text(lessonCharacters(l))});
    return t;
}

TableToWrite recnumTable(const LessonBook& book) {
    TableToWrite t{"recnum", layout::recnum(), {}};
    for (const CharacterRecord& r : book.characters())
        t.rows.push_back({text(r.word), number(r.span.begin), number(r.span.end), text(r.pinyin)});
    return t;
}

TableToWrite lessonTable(const Lesson& lesson) {
    TableToWrite t{"lesson_" + QString::number(*lessonNumber(lesson.idText)).toStdString(), layout::lesson(), {}};
    for (const ReadingRecord& r : lesson.reading)
        t.rows.push_back({text(r.word), number(r.span.begin), number(r.span.end), number(r.rowNum)});
    return t;
}

TableToWrite duoyinTable(const LessonBook& book) {
    TableToWrite t{"duoyin", layout::duoyin(), {}};
    for (const Lesson& l : book.lessons())
        for (const OwnReading& r : neededOwnReadings(book, l))
            t.rows.push_back({number(*lessonNumber(l.idText)), text(r.word), number(r.span.begin), number(r.span.end),
                              text(r.pinyin)});
    return t;
}


}  // namespace

QString writeBook(const LessonBook& book, const QString& path) {
    // The check covers every lesson before any table is built, so one bad number writes nothing.
    for (const Lesson& l : book.lessons())
        if (!lessonNumber(l.idText))
            return QStringLiteral("课文(") + l.name + QStringLiteral(")的课号(") + l.idText + QStringLiteral(")不是数字，无法保存！");

    std::vector<TableToWrite> tables{kewenTable(book), recnumTable(book)};
    QSet<std::int32_t> written;
    for (const Lesson& l : book.lessons()) {
        const std::int32_t id = *lessonNumber(l.idText);
        // Two lessons of one number share their table in vorda; the first one's is written.
        if (l.reading.isEmpty() || written.contains(id)) continue;
        written.insert(id);
        tables.push_back(lessonTable(l));
    }
    // duoyin is left out entirely when no lesson needs an own reading.
    if (TableToWrite own = duoyinTable(book); !own.rows.empty()) tables.push_back(std::move(own));
    try {
        lessons::writeSqliteFile(QFile::encodeName(path).toStdString(), tables);
    } catch (const lessons::WriteError& e) {
        // Reason::Other falls through to the general message naming the file.
        switch (e.reason()) {
        case lessons::WriteError::Reason::DiskFull: return savemessage::diskFull();
        case lessons::WriteError::Reason::NotWritable: return savemessage::notWritable(QFileInfo(path).absolutePath());
        case lessons::WriteError::Reason::Other: break;
        }
        return savemessage::cannotWrite(QFileInfo(path).fileName());
    }
    return {};
}

}  // namespace editor
