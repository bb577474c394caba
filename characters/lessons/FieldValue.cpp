#include "FieldValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lessons {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// A decimal number with optional sign, fraction and exponent, nothing else but surrounding spaces.
std::optional<double> parseDecimal(const std::string& s) {
    std::size_t begin = 0, end = s.size();
    while (begin < end && isSpace(s[begin])) ++begin;
    while (end > begin && isSpace(s[end - 1])) --end;
    if (begin == end) return std::nullopt;
    const std::string trimmed = s.substr(begin, end - begin);
    for (char c : trimmed) {
        const bool allowed = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
        if (!allowed) return std::nullopt;
    }
    // from_chars reads the C notation whatever the process locale is; it takes no leading "+".
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    if (*first == '+') ++first;
    double value = 0;
    const auto [stop, error] = std::from_chars(first, last, value);
    if (error != std::errc() || stop != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <typename Int>
std::optional<Int> roundedInto(std::optional<double> value) {
    if (!value) return std::nullopt;
    const double rounded = std::nearbyint(*value);  // default rounding mode: halves to even
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

}  // namespace

std::string FieldValue::text() const {
    if (const auto* s = std::get_if<std::string>(&data_)) return *s;
    if (const auto* n = std::get_if<std::int64_t>(&data_)) return std::to_string(*n);
    if (const auto* d = std::get_if<double>(&data_)) {
        if (std::nearbyint(*d) == *d && std::fabs(*d) < 1e15) return std::to_string(static_cast<std::int64_t>(*d));
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return std::string(buffer, result.ptr);
    }
    return {};
}

std::optional<double> FieldValue::number() const {
    if (const auto* n = std::get_if<std::int64_t>(&data_)) {
        // Beyond 2^53 the double loses digits, but such values are far outside every range asked for.
        return static_cast<double>(*n);
    }
    if (const auto* d = std::get_if<double>(&data_)) return std::isfinite(*d) ? std::optional<double>(*d) : std::nullopt;
    if (const auto* s = std::get_if<std::string>(&data_)) return parseDecimal(*s);
    return std::nullopt;
}

std::optional<std::int32_t> FieldValue::int32() const { return roundedInto<std::int32_t>(number()); }

std::optional<std::int16_t> FieldValue::int16() const { return roundedInto<std::int16_t>(number()); }

}  // namespace lessons
