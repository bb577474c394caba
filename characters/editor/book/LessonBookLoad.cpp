// Reading a whole lesson database into a LessonBook.
#include "JetConversion.h"
#include "LessonBook.h"
#include "LessonMessages.h"
#include "LessonStore.h"
#include "LessonText.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace editor {

namespace {

// A database the book cannot be made from; carries the message for the user.
struct Unusable {
    QString message;
};

// Turns the store's std::string into a QString, reading it as UTF-8.
QString qs(const std::string& s) { return QString::fromStdString(s); }

std::unique_ptr<lessons::RecordSet> openTable(lessons::Database& db, const QString& name,
                                              std::initializer_list<const char*> fields) {
    // Problems are reported in this order: missing table, unreadable table, then the first listed
    // field the table lacks. All fields are checked before any row is read.
    if (!db.hasTable(name.toStdString())) throw Unusable{vorda::notice::missingTable(name)};
    std::unique_ptr<lessons::RecordSet> set;
    try {
        set = db.openTable(name.toStdString());
    } catch (const lessons::StoreError&) {
        throw Unusable{vorda::notice::unreadableTable(name)};
    }
    for (const char* f : fields)
        if (!set->hasField(f)) throw Unusable{vorda::notice::missingField(name, QString::fromLatin1(f))};
    return set;
}

std::int32_t int32Of(const lessons::RecordSet& set, const QString& table, const char* field) {
    const auto n = set.field(field).int32();
    // A value that does not read as int32 fails the whole load, naming the table and the field.
    if (!n) throw Unusable{vorda::notice::badValue(table, QString::fromLatin1(field))};
    return *n;
}

Span spanOf(const lessons::RecordSet& set, const QString& table) {
    return Span{int32Of(set, table, "RECbegin"), int32Of(set, table, "RECend")};
}

QVector<CharacterRecord> readCharacters(lessons::Database& db) {
    const QString table = QStringLiteral("recnum");
    auto set = openTable(db, table, {"word", "RECbegin", "RECend", "pinyin"});
    QVector<CharacterRecord> out;
    // Records stay in stored order and duplicates are kept; indexCharacters later picks the first
    // of each.
    for (set->moveFirst(); !set->eof(); set->moveNext())
        out.push_back({qs(set->text("word")), spanOf(*set, table), qs(set->text("pinyin"))});
    return out;
}

QVector<ReadingRecord> readReading(lessons::Database& db, const QString& table) {
    QVector<ReadingRecord> out;
    // A lesson without its table has not been voiced yet: it gets an empty reading and no error.
    if (!db.hasTable(table.toStdString())) return out;
    auto set = openTable(db, table, {"word", "RECbegin", "RECend", "RowNum"});
    for (set->moveFirst(); !set->eof(); set->moveNext()) {
        const auto& rowNum = set->field("RowNum");
        const auto n = rowNum.int16();
        // A null RowNum becomes 0; a value that is present but not int16 fails the load.
        if (!n && !rowNum.isNull()) throw Unusable{vorda::notice::badValue(table, QStringLiteral("RowNum"))};
        out.push_back({qs(set->text("word")), spanOf(*set, table), n.value_or(0)});
    }
    return out;
}

// The rows of the optional per-lesson readings table, by lesson number, in table order.
QHash<std::int32_t, QVector<OwnReading>> readOwnReadings(lessons::Database& db) {
    QHash<std::int32_t, QVector<OwnReading>> out;
    const QString table = QStringLiteral("duoyin");
    if (!db.hasTable(table.toStdString())) return out;
    auto set = openTable(db, table, {"ID", "word", "RECbegin", "RECend", "pinyin"});
    for (set->moveFirst(); !set->eof(); set->moveNext()) {
        const auto id = set->field("ID").int32();
        // Rows whose ID does not read as int32 are skipped without any message.
        if (!id) continue;
        out[*id].push_back({qs(set->text("word")), spanOf(*set, table), qs(set->text("pinyin"))});
    }
    return out;
}

// The readings the lesson gives its characters in vorda, where they differ from the character table's: those
// are what the teacher chose.
QMap<int, QString> chosenFromStore(const LessonBook& book, const Lesson& lesson) {
    QMap<int, QString> chosen;
    const auto id = lessonNumber(lesson.idText);
    for (const TextCharacter& c : textCharacters(lesson)) {
        if (!isHan(c.character)) continue;
        QString reading;
        // A built-in reading for the lesson wins; otherwise the first own reading of the character
        // counts.
        if (const auto builtIn = id ? builtInReading(*id, c.character) : std::nullopt) reading = builtIn->pinyin;
        else
            for (const OwnReading& r : lesson.own)
                if (r.word == c.character) {
                    reading = r.pinyin;
                    break;
                }
        const CharacterRecord* record = book.character(c.character);
        // Only readings that differ from the table's are recorded. With 行 stored as xing, an own
        // reading of hang is kept at its position, while an own reading of xing adds nothing.
        if (!reading.isEmpty() && (!record || record->pinyin != reading)) chosen.insert(c.position, reading);
    }
    return chosen;
}

}  // namespace

QString LessonBook::load(const QString& path) {
    try {
        std::unique_ptr<lessons::Database> db;
        try {
            db = lessons::openDatabase(QFile::encodeName(path).toStdString());
        } catch (const lessons::StoreError&) {
            throw Unusable{vorda::notice::cannotOpenDatabase(QFileInfo(path).fileName())};
        }
        // The book is built apart, and *this is replaced only at the end, so a failure leaves the
        // book unchanged.
        LessonBook book;
        // Whether the file is Jet is decided by its header, not by which store opened it.
        book.fromJet_ = isJetFile(path);
        book.characters_ = readCharacters(*db);
        // The character index must exist before chosenFromStore calls book.character.
        book.indexCharacters();
        const auto own = readOwnReadings(*db);

        const QString table = QStringLiteral("kewen");
        auto kewen = openTable(*db, table, {"ID", "name", "neirong", "num", "wenzi"});
        for (kewen->moveFirst(); !kewen->eof(); kewen->moveNext()) {
            Lesson lesson;
            lesson.idText = qs(kewen->text("ID"));
            lesson.name = qs(kewen->text("name"));
            lesson.rows = splitRows(qs(kewen->text("neirong")));
            lesson.num = qs(kewen->text("num"));
            // wenzi is always set on load, even when the field is empty, so the stored value is
            // kept as it is.
            lesson.wenzi = qs(kewen->text("wenzi"));
            // A lesson whose ID does not parse gets no continuous reading and no own readings.
            if (const auto id = lessonNumber(lesson.idText)) {
                lesson.reading = readReading(*db, QStringLiteral("lesson_") + QString::number(*id));
                lesson.own = own.value(*id);
            }
            // This runs after own is filled, because chosenFromStore reads the lesson's own
            // readings.
            lesson.chosenReadings = chosenFromStore(book, lesson);
            book.lessons_.push_back(lesson);
        }
        *this = std::move(book);
        return {};
    } catch (const Unusable& u) {
        return u.message;
    } catch (const lessons::StoreError&) {
        return vorda::notice::cannotOpenDatabase(QFileInfo(path).fileName());
    }
}

}  // namespace editor
