#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace lessons {

// One value of a lesson database field as the store hands it over: nothing (NULL), a whole number, a
// floating-point number or a UTF-8 text. Backends keep what the file holds; the conversions the lesson
// loader needs live here, so both backends convert alike.
class FieldValue {
public:
    using Data = std::variant<std::monostate, std::int64_t, double, std::string>;

    FieldValue() = default;
    FieldValue(std::int64_t n) : data_(n) {}
    FieldValue(double d) : data_(d) {}
    FieldValue(std::string s) : data_(std::move(s)) {}
    FieldValue(const char* s) : data_(std::string(s)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    const Data& data() const { return data_; }

    // The value as text: numbers in their usual decimal form, NULL as the empty text.
    std::string text() const;
    // The value as a 32-bit signed integer, halves rounded to the even neighbour; texts are read as decimal
    // numbers with surrounding spaces allowed. Empty when there is no number or it does not fit.
    std::optional<std::int32_t> int32() const;
    // Same as int32() for the 16-bit range.
    std::optional<std::int16_t> int16() const;

private:
    std::optional<double> number() const;

    Data data_;
};

}  // namespace lessons
