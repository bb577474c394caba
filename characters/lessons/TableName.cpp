/*
 * Bounds the length first, then checks each byte against an ASCII set. A multibyte UTF-8 name such
 * as 课文 fails on its first byte.
 */
#include "TableName.h"

namespace lessons {

bool isPlainTableName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        if (!plain) return false;
    }
    return true;
}

}  // namespace lessons
