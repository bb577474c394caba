/*
 * Tests writeSqliteFile by reading files back through openDatabase. It checks that values keep
 * their kind and order, that a second write replaces the file, and that each failure gives the
 * expected WriteError reason and leaves no file.
 */
#include "LessonStore.h"
#include "SqliteWriter.h"

#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

using namespace lessons;

namespace {

TableToWrite kinds() {
    // Columns with and without declared types are both covered. d has no type, so 2.5 stays a
    // real, and z holds a null and then text. 40000 is beyond int16 but within int32.
    return {"kinds",
            {{"n", "INTEGER"}, {"d", ""}, {"t", "TEXT"}, {"z", ""}},
            {{FieldValue(std::int64_t{-3}), FieldValue(2.5), FieldValue("家"), FieldValue()},
             {FieldValue(std::int64_t{40000}), FieldValue(0.5), FieldValue(""), FieldValue("x")}}};
}

}  // namespace

TEST(SqliteWriter, ValuesComeBackAsWrittenInOrder) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.dat").toStdString();
    // "lesson_-3" checks that a hyphen passes the writer's table-name check.
    writeSqliteFile(path, {kinds(), {"lesson_-3", {{"word", "TEXT"}}, {{FieldValue("小")}}}});
    auto db = openDatabase(path);
    EXPECT_EQ(db->tableNames(), (std::vector<std::string>{"kinds", "lesson_-3"}));
    auto set = db->openTable("kinds");
    ASSERT_EQ(set->recordCount(), 2);
    set->moveFirst();
    EXPECT_EQ(set->field("n").data(), FieldValue::Data(std::int64_t{-3}));
    EXPECT_EQ(set->field("d").data(), FieldValue::Data(2.5));
    EXPECT_EQ(set->text("t"), "家");
    EXPECT_TRUE(set->field("z").isNull());
    set->moveNext();
    EXPECT_EQ(set->field("n").int32(), 40000);
    EXPECT_EQ(set->text("z"), "x");
}

TEST(SqliteWriter, ReplacesAnOldFile) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.dat").toStdString();
    writeSqliteFile(path, {kinds()});
    writeSqliteFile(path, {{"other", {{"w", "TEXT"}}, {}}});
    EXPECT_EQ(openDatabase(path)->tableNames(), std::vector<std::string>{"other"});
}

TEST(SqliteWriter, FailuresLeaveNoFile) {
    QTemporaryDir dir;
    const struct {
        const char* what;
        std::string path;
        std::vector<TableToWrite> tables;
        WriteError::Reason reason;
    } cases[] = {
        {"no folder", dir.filePath("none/a.dat").toStdString(), {kinds()}, WriteError::Reason::NotWritable},
        {"odd table name", dir.filePath("b.dat").toStdString(), {{"a b", {{"w", "TEXT"}}, {}}}, WriteError::Reason::Other},
        {"record of the wrong size", dir.filePath("c.dat").toStdString(),
         {{"t", {{"w", "TEXT"}}, {{FieldValue("a"), FieldValue("b")}}}}, WriteError::Reason::Other},
        {"a table twice", dir.filePath("d.dat").toStdString(), {kinds(), kinds()}, WriteError::Reason::Other},
    };
    for (const auto& c : cases) {
        try {
            writeSqliteFile(c.path, c.tables);
            ADD_FAILURE() << c.what << ": written";
        } catch (const WriteError& e) {
            EXPECT_EQ(e.reason(), c.reason) << c.what;
        }
        // The file must be absent after each case, including when it could not be opened.
        EXPECT_FALSE(std::filesystem::exists(c.path)) << c.what;
    }
}
