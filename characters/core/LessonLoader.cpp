/*
 * Loads the lesson database for the lesson list and fills the current lesson's lists on each
 * selection. open resets the loader, opens the kewen and recnum tables and lists the lesson names.
 * select finds the lesson in kewen and lays out its text, then builds the character list from
 * recnum with built-in or duoyin readings. It then reads five rows from the lesson's own table.
 * Every failure is thrown as Stop and caught in open or select as a notice, and the recnum and
 * duoyin indexes are built on first need and kept until the next open.
 */
#include "LessonLoader.h"

#include "LessonMessages.h"
#include "Module1.h"

#include <QFile>
#include <QFileInfo>
#include <limits>

namespace vorda {

namespace {

// 32767; the header's accessors return counts as int16, so every larger count is refused before it
// could wrap.
constexpr long long maxCount = std::numeric_limits<std::int16_t>::max();

// A loading step that cannot go on; carries the notice for the child.
struct Stop {
    QString notice;
};

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Checking fields before any read turns a missing one into a notice that names both the table and
// the field.
void requireFields(const lessons::RecordSet& set, const QString& table, std::initializer_list<const char*> fields) {
    for (const char* f : fields)
        if (!set.hasField(f)) throw Stop{notice::missingField(table, QString::fromLatin1(f))};
}

// An empty optional means the value would not convert to int32.
std::int32_t int32Of(const lessons::FieldValue& v, const QString& table, const char* field) {
    const auto n = v.int32();
    if (!n) throw Stop{notice::badValue(table, QString::fromLatin1(field))};
    return *n;
}

WordClip clipOf(const lessons::RecordSet& set, const QString& table) {
    // Lesson rows carry no pinyin here, so it stays empty.
    return WordClip{qs(set.text("word")), int32Of(set.field("RECbegin"), table, "RECbegin"),
                    int32Of(set.field("RECend"), table, "RECend"), QString()};
}

std::unique_ptr<lessons::RecordSet> openTable(lessons::Database& db, const QString& name) {
    // The separate check gives a missing table its own notice, apart from one that exists but
    // cannot be read.
    if (!db.hasTable(name.toStdString())) throw Stop{notice::missingTable(name)};
    try {
        return db.openTable(name.toStdString());
    } catch (const lessons::StoreError&) {
        throw Stop{notice::unreadableTable(name)};
    }
}

}  // namespace

struct LessonLoader::KewenRecord {
    QString name;
    QString neirong;
    QString num;
    std::int32_t id = 0;
    QString wenzi;
};

QString picturePath(const QString& num) {
    const QString trimmed = trimSpaces(num);
    // Any occurrence of ".." rejects the name, so "a..b" gives an empty path too.
    if (trimmed.contains(QLatin1Char('\\')) || trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1String("..")))
        return {};
    return QStringLiteral("\\tu\\") + trimmed + QStringLiteral(".tu");
}

// Resetting first drops the previous database, cursors and cached indexes; a failure resets again
// so no half-opened state is kept.
LessonListing LessonLoader::open(const QString& databasePath) {
    *this = LessonLoader();
    LessonListing listing;
    try {
        try {
            learndb_ = lessons::openDatabase(QFile::encodeName(databasePath).toStdString());
        } catch (const lessons::StoreError&) {
            // The notice shows only the file name, not the full path.
            throw Stop{notice::cannotOpenDatabase(QFileInfo(databasePath).fileName())};
        }
        kewenset_ = openTable(*learndb_, QStringLiteral("kewen"));
        recnumset_ = openTable(*learndb_, QStringLiteral("recnum"));
        // Only name is needed for the listing; the other kewen fields are checked when a lesson is
        // selected.
        requireFields(*kewenset_, QStringLiteral("kewen"), {"name"});
        kewenset_->moveFirst();
        recnumset_->moveFirst();
        for (; !kewenset_->eof(); kewenset_->moveNext()) {
            listing.items << QString() << qs(kewenset_->text("name"));
        }
        listing.items << QString();
        kewenset_->moveFirst();
    } catch (const Stop& stop) {
        *this = LessonLoader();
        listing.items.clear();
        listing.notices << stop.notice;
    }
    return listing;
}

// A linear scan by exact name from the first record; when nothing matches, the cursor is rewound
// before the throw.
LessonLoader::KewenRecord LessonLoader::readLesson(const QString& name) const {
    const QString table = QStringLiteral("kewen");
    requireFields(*kewenset_, table, {"name", "neirong", "num", "ID", "wenzi"});
    kewenset_->moveFirst();
    while (!kewenset_->eof() && qs(kewenset_->text("name")) != name) kewenset_->moveNext();
    if (kewenset_->eof()) {
        kewenset_->moveFirst();
        throw Stop{notice::lessonNotFound(name)};
    }
    KewenRecord r;
    r.name = qs(kewenset_->text("name"));
    r.neirong = qs(kewenset_->text("neirong"));
    r.num = qs(kewenset_->text("num"));
    r.id = int32Of(kewenset_->field("ID"), table, "ID");
    r.wenzi = qs(kewenset_->text("wenzi"));
    // Counts user characters, the same units fillWordlist turns into entries.
    if (characters(r.wenzi).size() > maxCount) throw Stop{notice::tooManyCharacters()};
    return r;
}

LessonSelection LessonLoader::select(const QString& itemText) {
    LessonSelection result;
    // An item of spaces only also counts as a separator.
    if (trimSpaces(itemText).isEmpty()) {
        result.separator = true;
        return result;
    }
    // Without an opened database, a selection changes nothing and shows no notice.
    if (!kewenset_) return result;
    try {
        const KewenRecord lesson = readLesson(itemText);
        result.view = LessonView{QStringLiteral("\r\n") + layouttext(lesson.name) + QStringLiteral("\r\n\r\n") +
                                     layouttext(lesson.neirong),
                                 picturePath(lesson.num)};
        // lessonid_ and wordlist_ change before anything later can stop. A lesson with empty wenzi
        // therefore ends with an empty wordlist, the previous rows, and completed left false.
        lessonid_ = lesson.id;
        wordlist_.clear();
        if (lesson.wenzi.isEmpty()) return result;
        fillWordlist(lesson.wenzi, result.notices);
        loadRows();
        result.completed = true;
    } catch (const Stop& stop) {
        result.notices << stop.notice;
    }
    return result;
}

void LessonLoader::buildRecordIndex() {
    if (recordOf_) return;
    QHash<QString, RecordedWord> index;
    for (recnumset_->moveFirst(); !recnumset_->eof(); recnumset_->moveNext()) {
        const QString word = qs(recnumset_->text("word"));
        // Only the first record of each word is kept; later duplicates are ignored.
        if (!index.contains(word))
            index.insert(word, RecordedWord{recnumset_->field("RECbegin"), recnumset_->field("RECend"),
                                            qs(recnumset_->text("pinyin"))});
    }
    recnumset_->moveFirst();
    recordOf_ = std::move(index);
}

void LessonLoader::fillWordlist(const QString& wenzi, QStringList& notices) {
    const QString table = QStringLiteral("recnum");
    // Entries start with zero bounds, so a stop partway leaves the rest as placeholders.
    for (const QString& ch : characters(wenzi)) wordlist_.push_back(WordClip{ch, 0, 0, QString()});

    recnumset_->moveFirst();
    const long long count = recnumset_->recordCount();
    if (count > maxCount) throw Stop{notice::tooManyRecords()};
    reccount_ = static_cast<std::int32_t>(count);
    // An empty recnum table adds a notice but does not stop; select still goes on to load the
    // rows.
    if (reccount_ == 0) {
        notices << notice::emptyRecordTable();
        return;
    }
    // The fields are required only when the table has records.
    requireFields(*recnumset_, table, {"word", "RECbegin", "RECend", "pinyin"});
    buildRecordIndex();

    for (WordClip& entry : wordlist_) {
        const auto found = recordOf_->constFind(entry.word);
        // One missing character stops the selection; entries before it are already filled.
        if (found == recordOf_->constEnd()) throw Stop{notice::missingRecording(entry.word)};
        // The character's clip starts 90 ms early, a lead-in before the isolated recording.
        const std::int64_t begin = std::int64_t{int32Of(found->begin, table, "RECbegin")} - 90;
        // For example, a stored begin 50 above the int32 minimum would fall below it after the
        // lead-in, and is refused.
        if (begin < std::numeric_limits<std::int32_t>::min()) throw Stop{notice::badValue(table, QStringLiteral("RECbegin"))};
        entry.RECbegin = static_cast<std::int32_t>(begin);
        entry.RECend = int32Of(found->end, table, "RECend");
        entry.pinyin = found->pinyin;
        // A built-in reading replaces the clip and pinyin outright, without the lead-in; only when
        // none matches is duoyin tried.
        if (!fixreading(lessonid_, entry)) applyOwnReading(entry);
    }
}

void LessonLoader::buildOwnReadingIndex() {
    if (ownReadingOf_) return;
    const QString table = QStringLiteral("duoyin");
    QHash<QPair<std::int32_t, QString>, RecordedWord> index;
    // A missing duoyin table leaves the index empty without a notice, but a present table without
    // the needed fields stops.
    if (learndb_->hasTable(table.toStdString())) {
        auto set = openTable(*learndb_, table);
        requireFields(*set, table, {"ID", "word", "RECbegin", "RECend", "pinyin"});
        for (set->moveFirst(); !set->eof(); set->moveNext()) {
            // A row without a usable lesson number belongs to no lesson.
            const auto id = set->field("ID").int32();
            if (!id) continue;
            const QPair<std::int32_t, QString> key{*id, qs(set->text("word"))};
            // The first row for a lesson and character wins.
            if (!index.contains(key))
                index.insert(key, RecordedWord{set->field("RECbegin"), set->field("RECend"), qs(set->text("pinyin"))});
        }
    }
    ownReadingOf_ = std::move(index);
}

// The database's own reading of a character in this lesson, for characters the built-in table leaves alone.
// Its clip is used as stored, like the built-in table's.
void LessonLoader::applyOwnReading(WordClip& entry) {
    buildOwnReadingIndex();
    const auto found = ownReadingOf_->constFind({lessonid_, entry.word});
    // With no duoyin row, the recnum values stay.
    if (found == ownReadingOf_->constEnd()) return;
    const QString table = QStringLiteral("duoyin");
    // Both bounds are converted before either is assigned, so a bad end leaves entry untouched.
    const std::int32_t begin = int32Of(found->begin, table, "RECbegin");
    const std::int32_t end = int32Of(found->end, table, "RECend");
    entry.RECbegin = begin;
    entry.RECend = end;
    entry.pinyin = found->pinyin;
}

void LessonLoader::loadRows() {
    // For example, lesson id 12 reads table "lesson_12".
    const QString table = QStringLiteral("lesson_") + QString::number(lessonid_);
    auto lessonset = openTable(*learndb_, table);
    requireFields(*lessonset, table, {"word", "RECbegin", "RECend", "RowNum"});
    // Each of the five rows takes its length from one of the first five records, so fewer than
    // five cannot be read.
    if (lessonset->recordCount() < 5) throw Stop{notice::tooFewRecords(table)};

    std::array<int, 5> rowNum{};
    long long irownum = 0;
    lessonset->moveFirst();
    // Record k gives the length of row k, for k from 0 (the title) to 4.
    for (int row = 0; row < 5; ++row, lessonset->moveNext()) {
        const auto n = lessonset->field("RowNum").int16();
        if (!n) throw Stop{notice::badValue(table, QStringLiteral("RowNum"))};
        // row is 0-based here; the notice shows it 1-based.
        if (*n < 1) throw Stop{notice::rowTooShort(table, row)};
        rowNum[static_cast<std::size_t>(row)] = *n;
        irownum += *n;
    }
    if (irownum > maxCount) throw Stop{notice::rowsTooLong(table)};
    // For example, RowNum 3, 4, 5, 6 and 7 sum to 25, so at least 25 records are needed. Records 0
    // to 2 form row 0, records 3 to 6 form row 1, and so on.
    if (lessonset->recordCount() < irownum) throw Stop{notice::tooFewRecords(table)};

    // Rows follow one another in the table; the whole lesson is the same records from the first on.
    std::array<ClipList, 5> rows;
    ClipList all;
    lessonset->moveFirst();
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k < rowNum[static_cast<std::size_t>(row)]; ++k, lessonset->moveNext()) {
            // clipOf can throw on a bad value; nothing is committed until every record has been
            // read.
            all.push_back(clipOf(*lessonset, table));
            rows[static_cast<std::size_t>(row)].push_back(all.back());
        }
    lessonset->moveFirst();

    // Assigned only after every read succeeded, so a failure keeps the previous lesson's rows and
    // lesson table name.
    rowlists_ = std::move(rows);
    alllist_ = std::move(all);
    lessoncell_ = table;
}

QString trimSpaces(const QString& s) {
    // Only the space character is stripped; tabs and other white space stay.
    qsizetype begin = 0, end = s.size();
    while (begin < end && s[begin] == QLatin1Char(' ')) ++begin;
    while (end > begin && s[end - 1] == QLatin1Char(' ')) --end;
    return s.mid(begin, end - begin);
}

}  // namespace vorda
