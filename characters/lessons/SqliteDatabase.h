#pragma once

#include "LessonStore.h"

namespace lessons {

// A lesson database in a SQLite file, opened read-only; tables are read in rowid order.
std::unique_ptr<Database> openSqliteDatabase(const std::string& path);

}  // namespace lessons
