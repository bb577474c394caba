#pragma once

#include <QString>
#include <optional>

namespace vordavoice {

// Pinyin as the lessons write it, with tone marks ("xiǎo niǎo", "lǜ", "de"), turned into the tone-number form
// that the speech engine reads without guessing ("xiao3 niao3", "lv4", "de5"): ü becomes v, a syllable without a
// mark takes the light tone 5. Empty when a syllable holds something that is not a pinyin letter.
std::optional<QString> toneNumbers(const QString& markedPinyin);

}  // namespace vordavoice
