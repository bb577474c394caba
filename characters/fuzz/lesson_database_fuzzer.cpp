// Opens a lesson database made of the fuzzer's bytes and loads every lesson it lists.
#include "LessonLoader.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/lesson-database-fuzz-" + std::to_string(getpid()) + ".dat";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    vorda::LessonLoader loader;
    const auto listing = loader.open(QString::fromStdString(path));
    for (const QString& item : listing.items) loader.select(item);
    std::remove(path.c_str());
    return 0;
}
