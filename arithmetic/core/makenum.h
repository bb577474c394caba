#pragma once

#include <QString>
#include <cstdint>

namespace ui {
class Rnd;
}

// The trainer's arithmetic: drawing operands, the expected answer, the compared form of a typed answer, and
// the two number conversions used everywhere. Numbers are kept as decimal texts and turned into doubles for
// arithmetic.
namespace kalvo {

// A whole number from low to high, both included, each equally likely.
std::int32_t randnum(const QString& low, const QString& high, ui::Rnd& rnd);
// The expected answer of first <sign> second, as text; sign is "+", "-" or "*".
QString rightanswer(const QString& first, const QString& second, const QString& sign);
// The form of a numeric answer that is compared, character by character, with the expected answer.
QString normanswer(const QString& text);
// True for an optional leading "-", decimal digits and at most one ".", with at least one digit.
bool numerictext(const QString& text);
// The decimal text of a whole number: no leading zeros, "0" for zero, "-" before a negative number.
QString numbertext(double number);
// The value of a numeric text ("7." is 7, ".5" is 0.5); 0 for anything else.
double textvalue(const QString& text);

}  // namespace kalvo
