#include "LessonFiles.h"
#include "LessonLoader.h"
#include "LessonMessages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorda;
using lessons::FieldValue;
using lessons::TableData;
using lessons::testing::NamedTable;
using lessons::testing::findTable;
using lessons::testing::fixtureTables;
using lessons::testing::lessonTable;
using lessons::testing::writeSqlite;

namespace {

// The fixture lessons plus lessons 28 (which the built-in table reads 只 zhī in), 50, 52 and 53, and 只 and 长 in
// the character table.
std::vector<NamedTable> lessonsWithPolyphones() {
    auto tables = fixtureTables();
    auto& recnum = findTable(tables, "recnum")->data.rows;
    recnum.push_back({"只", std::int64_t{4000000}, std::int64_t{4000500}, "zhī"});
    recnum.push_back({"长", std::int64_t{4100000}, std::int64_t{4100500}, "cháng"});
    auto add = [&](std::int64_t id, const char* name, const char* wenzi) {
        findTable(tables, "kewen")->data.rows.push_back({id, name, name, std::to_string(id), wenzi});
        tables.push_back({"lesson_" + std::to_string(id), lessonTable({"只", "长", "小", "小", "小"}, 500000)});
    };
    add(28, "一只", "只长");
    add(50, "两只", "只长小");
    add(52, "三只", "只长");
    add(53, "四只", "长只");
    return tables;
}

NamedTable duoyin(std::vector<std::vector<FieldValue>> rows) {
    return {"duoyin", TableData{{"ID", "word", "RECbegin", "RECend", "pinyin"}, std::move(rows)}};
}

// Lesson 28's 只 is in the built-in table; lesson 50 reads 只 and 长 its own way (twice for 只: the first row
// counts); lesson 53 too, after a row whose lesson number is no number; lesson 52 has no rows.
NamedTable ownReadings() {
    return duoyin({{std::int64_t{28}, "只", std::int64_t{10}, std::int64_t{20}, "zhǐ"},
                   {std::int64_t{50}, "只", std::int64_t{6000000}, std::int64_t{6000400}, "zhǐ"},
                   {std::int64_t{50}, "长", std::int64_t{6100000}, std::int64_t{6100400}, "zhǎng"},
                   {std::int64_t{50}, "只", std::int64_t{7000000}, std::int64_t{7000400}, "zhī"},
                   {"第五十三", "长", std::int64_t{1}, std::int64_t{2}, "x"},
                   {std::int64_t{53}, "长", std::int64_t{6200000}, std::int64_t{6200400}, "zhǎng"}});
}

class OwnReadings : public ::testing::Test {
protected:
    void open(const std::vector<NamedTable>& tables) {
        ASSERT_TRUE(dir_.isValid());
        const QString path = dir_.filePath("zimbrel.dat");
        writeSqlite(path.toStdString(), tables);
        ASSERT_TRUE(loader_.open(path).notices.isEmpty());
    }

    QTemporaryDir dir_;
    LessonLoader loader_;
};

struct Case {
    const char16_t* lesson;
    int entry;
    bool withTable;
    WordClip expected;
};

}  // namespace

TEST_F(OwnReadings, ApplyAfterTheBuiltInTable) {
    const Case cases[] = {
        // the built-in row wins over the database's own
        {u"一只", 0, true, {u"只"_qs, 3480887, 3482884, u"zhī"_qs}},
        // the built-in table has no 长 in lesson 28, and the database none either
        {u"一只", 1, true, {u"长"_qs, 4099910, 4100500, u"cháng"_qs}},
        // the database's own readings, their clips as stored (no lead-in), the first row of 只
        {u"两只", 0, true, {u"只"_qs, 6000000, 6000400, u"zhǐ"_qs}},
        {u"两只", 1, true, {u"长"_qs, 6100000, 6100400, u"zhǎng"_qs}},
        {u"两只", 2, true, {u"小"_qs, 4910, 5400, u"xiǎo"_qs}},
        // rows of other lessons do not apply
        {u"三只", 0, true, {u"只"_qs, 3999910, 4000500, u"zhī"_qs}},
        {u"三只", 1, true, {u"长"_qs, 4099910, 4100500, u"cháng"_qs}},
        // a row that names no lesson is passed over
        {u"四只", 0, true, {u"长"_qs, 6200000, 6200400, u"zhǎng"_qs}},
        // without the table every lesson reads as the character table and the built-in table say
        {u"一只", 0, false, {u"只"_qs, 3480887, 3482884, u"zhī"_qs}},
        {u"两只", 0, false, {u"只"_qs, 3999910, 4000500, u"zhī"_qs}},
        {u"两只", 1, false, {u"长"_qs, 4099910, 4100500, u"cháng"_qs}},
        {u"四只", 0, false, {u"长"_qs, 4099910, 4100500, u"cháng"_qs}},
    };
    for (bool withTable : {true, false}) {
        auto tables = lessonsWithPolyphones();
        if (withTable) tables.push_back(ownReadings());
        open(tables);
        for (const Case& c : cases) {
            if (c.withTable != withTable) continue;
            const auto s = loader_.select(QString::fromUtf16(c.lesson));
            ASSERT_TRUE(s.completed) << s.notices.join(' ').toStdString();
            EXPECT_EQ(loader_.wordlist().at(static_cast<std::size_t>(c.entry)), c.expected)
                << QString::fromUtf16(c.lesson).toStdString() << " " << c.entry << " table " << withTable;
        }
    }
}

TEST_F(OwnReadings, DamagedTableIsReportedOnlyWhereItIsUsed) {
    struct Damage {
        NamedTable table;
        const char16_t* lesson;
        QString notice;
        bool lesson28Loads;
    };
    Damage damages[] = {
        {{"duoyin", TableData{{"ID", "word", "RECbegin", "RECend"}, {}}}, u"三只",
         notice::missingField(u"duoyin"_qs, u"pinyin"_qs), false},
        {duoyin({{std::int64_t{50}, "只", "早", std::int64_t{2}, "zhǐ"}}), u"两只",
         notice::badValue(u"duoyin"_qs, u"RECbegin"_qs), true},
        {duoyin({{std::int64_t{50}, "只", std::int64_t{1}, FieldValue(), "zhǐ"}}), u"两只",
         notice::badValue(u"duoyin"_qs, u"RECend"_qs), true},
    };
    for (auto& d : damages) {
        auto tables = lessonsWithPolyphones();
        tables.push_back(d.table);
        open(tables);
        const auto s = loader_.select(QString::fromUtf16(d.lesson));
        EXPECT_FALSE(s.completed);
        EXPECT_EQ(s.notices, QStringList{d.notice});
        // A table without its fields cannot be searched; a bad value only matters in the lesson it belongs to.
        EXPECT_EQ(loader_.select(u"一只"_qs).completed, d.lesson28Loads);
    }
}
