#pragma once

#include "LessonStore.h"

namespace lessons {

// A lesson database in a Jet (.mdb) file, read through libmdb; tables are read in stored order.
std::unique_ptr<Database> openJetDatabase(const std::string& path);

}  // namespace lessons
