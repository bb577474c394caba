#pragma once

#include "SqliteWriter.h"

#include <vector>

// The tables of a lesson database as vorda reads them, with the fields it reads and their SQLite types.
namespace editor::layout {

using Fields = std::vector<lessons::TableToWrite::Field>;

inline Fields kewen() { return {{"ID", "INTEGER"}, {"name", "TEXT"}, {"neirong", "TEXT"}, {"num", "TEXT"}, {"wenzi", "TEXT"}}; }
inline Fields recnum() { return {{"word", "TEXT"}, {"RECbegin", "INTEGER"}, {"RECend", "INTEGER"}, {"pinyin", "TEXT"}}; }
inline Fields lesson() { return {{"word", "TEXT"}, {"RECbegin", "INTEGER"}, {"RECend", "INTEGER"}, {"RowNum", "INTEGER"}}; }
inline Fields duoyin() {
    return {{"ID", "INTEGER"}, {"word", "TEXT"}, {"RECbegin", "INTEGER"}, {"RECend", "INTEGER"}, {"pinyin", "TEXT"}};
}

}  // namespace editor::layout
