#pragma once

#include <string>

namespace lessons {

// True for the only table names the lesson store hands to a file's reader: ASCII letters, digits, "_" and
// "-" ("lesson_-3" for a negative lesson number), 1 to 64 of them.
bool isPlainTableName(const std::string& name);

}  // namespace lessons
