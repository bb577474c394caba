/*
 * Converts a Jet lesson database into a SQLite one. readTables opens the Jet file, requires kewen
 * and recnum, and copies them with each lesson table and an optional duoyin, keeping only the
 * layout fields each table has. write hands the tables to the SQLite writer and turns its errors
 * into messages. Each step throws Failed, and convertToSqlite catches it in one place, removes the
 * partly written ".new" file and reports the message. convertInto converts into a scratch folder,
 * loads the result as a LessonBook to check it, then gathers the database, voice file and pictures
 * and puts them in place with SafeReplace under a lock on the target.
 */
#include "JetConversion.h"

#include "DatabaseFiles.h"
#include "FolderLock.h"
#include "LessonBook.h"
#include "LessonMessages.h"
#include "LessonStore.h"
#include "SaveMessages.h"
#include "SyncedFiles.h"
#include "LessonText.h"
#include "TableLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <unistd.h>

namespace editor {

namespace {

// Carries the message for the user from any depth out to convertToSqlite's single catch.
struct Failed {
    QString message;
};

bool isLessonTable(const std::string& name) {
    const std::string prefix = "lesson_";
    // The name must be longer than the prefix, so a table named just "lesson_" is not copied.
    return name.size() > prefix.size() && lessons::sameName(name.substr(0, prefix.size()), prefix);
}

// One table of the Jet file with the fields vorda reads, values as stored. A field the table lacks stays
// missing, so vorda tells of it in the copy as it would in the original.
lessons::TableToWrite copyTable(lessons::Database& db, const std::string& name, const layout::Fields& wanted) {
    const QString table = QString::fromStdString(name);
    std::unique_ptr<lessons::RecordSet> set;
    try {
        set = db.openTable(name);
    } catch (const lessons::StoreError&) {
        throw Failed{vorda::notice::unreadableTable(table)};
    }
    layout::Fields fields;
    // Fields keep the order the layout lists, not the table's own order.
    for (const auto& f : wanted)
        if (set->hasField(f.name)) fields.push_back(f);
    lessons::TableToWrite out{name, fields, {}};
    for (set->moveFirst(); !set->eof(); set->moveNext()) {
        std::vector<lessons::FieldValue> row;
        for (const auto& f : fields) row.push_back(set->field(f.name));
        out.rows.push_back(std::move(row));
    }
    return out;
}

std::vector<lessons::TableToWrite> readTables(const QString& jetPath) {
    std::unique_ptr<lessons::Database> db;
    try {
        db = lessons::openDatabase(QFile::encodeName(jetPath).toStdString());
    } catch (const lessons::StoreError&) {
        throw Failed{vorda::notice::cannotOpenDatabase(QFileInfo(jetPath).fileName())};
    }
    // A missing kewen or recnum stops the conversion before anything is written.
    for (const char* required : {"kewen", "recnum"})
        if (!db->hasTable(required)) throw Failed{vorda::notice::missingTable(QString::fromLatin1(required))};
    // Tables are written in this order: kewen, recnum, the lesson tables in the order tableNames
    // gives, and duoyin last.
    std::vector<lessons::TableToWrite> tables{copyTable(*db, "kewen", layout::kewen()),
                                              copyTable(*db, "recnum", layout::recnum())};
    for (const std::string& name : db->tableNames())
        if (isLessonTable(name)) tables.push_back(copyTable(*db, name, layout::lesson()));
    if (db->hasTable("duoyin")) tables.push_back(copyTable(*db, "duoyin", layout::duoyin()));
    return tables;
}

void write(const std::vector<lessons::TableToWrite>& tables, const QString& path) {
    try {
        lessons::writeSqliteFile(QFile::encodeName(path).toStdString(), tables);
    } catch (const lessons::WriteError& e) {
        // Only a full disk and an unwritable folder get messages of their own; any other reason
        // falls through to the general cannotWrite message below.
        switch (e.reason()) {
        case lessons::WriteError::Reason::DiskFull: throw Failed{savemessage::diskFull()};
        case lessons::WriteError::Reason::NotWritable:
            throw Failed{savemessage::notWritable(QDir::toNativeSeparators(QFileInfo(path).absolutePath()))};
        case lessons::WriteError::Reason::Other: break;
        }
        throw Failed{savemessage::cannotWrite(QDir::toNativeSeparators(path))};
    }
}

// A nonzero result from a synced helper becomes a failure that names the file.
void check(int error, const QString& file) {
    if (error) throw Failed{savemessage::cannotWrite(QDir::toNativeSeparators(file))};
}

}  // namespace

bool isJetFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // The signature text sits in bytes 4 to 18, so a file shorter than 19 bytes or one that cannot
    // be opened counts as not Jet.
    const QByteArray head = f.read(19);
    return head.size() == 19 && (head.mid(4) == "Standard Jet DB" || head.mid(4) == "Standard ACE DB");
}

QString keptOriginalPath(const QString& jetPath) {
    QString kept = jetPath + QStringLiteral(".mdb");
    // For example, "a.db" gives "a.db.mdb"; if that exists it tries "a.db.1.mdb", "a.db.2.mdb" and
    // so on, and takes the first free one.
    for (int n = 1; QFileInfo::exists(kept); ++n) kept = jetPath + QStringLiteral(".") + QString::number(n) + QStringLiteral(".mdb");
    return kept;
}

ConversionResult convertToSqlite(const QString& jetPath, const QString& sqlitePath) {
    const bool inPlace = QFileInfo(jetPath).absoluteFilePath() == QFileInfo(sqlitePath).absoluteFilePath();
    const QString kept = inPlace ? keptOriginalPath(jetPath) : jetPath;
    // The SQLite data is written whole under a side name, so sqlitePath is replaced only by the
    // rename below.
    const QString fresh = sqlitePath + QStringLiteral(".new");
    // The lock is taken before anything is read. A refusal returns the lock's own message, and
    // originalPath stays jetPath.
    const FolderLock lock{DatabaseFiles(sqlitePath)};
    if (!lock.held()) return ConversionResult{false, lock.refusal(), jetPath};
    try {
        if (!isJetFile(jetPath)) throw Failed{vorda::notice::cannotOpenDatabase(QFileInfo(jetPath).fileName())};
        const auto tables = readTables(jetPath);
        write(tables, fresh);
        if (inPlace) {
            // The original gets its second name first, so it is never without one.
            const QByteArray from = QFile::encodeName(jetPath), to = QFile::encodeName(kept);
            // A hard link gives the original its kept name without copying any data; the file is
            // copied only when the link cannot be made.
            if (::link(from.constData(), to.constData()) != 0) check(synced::copyFile(jetPath, kept), kept);
            // The kept name is flushed to disk before the rename below takes the original name
            // away.
            check(synced::flush(QFileInfo(kept).absolutePath()), kept);
        }
        check(synced::rename(fresh, sqlitePath), sqlitePath);
        check(synced::flush(QFileInfo(sqlitePath).absolutePath()), sqlitePath);
    } catch (const Failed& f) {
        // On any failure the side file is removed; when the failure came before writing, there is
        // none to remove.
        QFile::remove(fresh);
        return ConversionResult{false, f.message, jetPath};
    }
    // On success originalPath points at the kept copy when converting in place, and otherwise at
    // jetPath itself.
    return ConversionResult{true, {}, kept};
}

ConversionResult convertInto(const QString& jetPath, const QString& database, const ui::Shell& shell, StepHook hook) {
    QTemporaryDir scratch;
    const QString converted = scratch.filePath(DatabaseFiles::vordaName);
    // The scratch path is never jetPath, so this conversion is never in place and the Jet file
    // keeps its name.
    const ConversionResult result = convertToSqlite(jetPath, converted);
    if (!result.converted) return result;
    LessonBook book;
    // Loading the copy checks it as the editor would, and the lessons it yields tell which
    // pictures to take along.
    if (const QString problem = book.load(converted); !problem.isEmpty()) return ConversionResult{false, problem, jetPath};
    const DatabaseFiles from(jetPath), to(database);
    QVector<FileChange> changes{FileChange::copy(FileChange::Kind::Database, to.database(), converted)};
    if (const QString voice = presentVoice(from, shell); QFileInfo(voice).isFile())
        changes << FileChange::copy(FileChange::Kind::Voice, to.voice(), voice);
    QSet<QString> numbers;
    for (const Lesson& lesson : book.lessons()) {
        const QString num = pictureNumber(lesson);
        // Each picture number is copied only once, and numbers that lessonNumber rejects are
        // skipped.
        if (numbers.contains(num) || !lessonNumber(num)) continue;
        numbers.insert(num);
        if (const QString picture = presentPicture(from, num, shell); QFileInfo(picture).isFile())
            changes << FileChange::copy(FileChange::Kind::Picture, to.picture(num), picture);
    }
    const FolderLock lock(to);
    // The scratch folder still exists here, because it is removed only when the function returns.
    const SaveResult saved = SafeReplace(to, std::move(hook)).run(changes, lock);
    return ConversionResult{saved.saved, saved.message, jetPath};
}

}  // namespace editor
