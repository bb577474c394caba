/*
 * Checks FieldValue's conversions. int32 rounds halves to even (2.5→2, 3.5→4, -2.5→-2, "12.5"→12).
 * It also parses trimmed and signed text with exponents ("1e3"→1000) and rejects trailing junk,
 * empty text, null and anything outside the int32 range. int16 is checked at both edges, and
 * text() for each kind.
 */
#include "FieldValue.h"

#include <gtest/gtest.h>

using lessons::FieldValue;

TEST(FieldValue, ConvertsToInt32WithHalvesToEven) {
    struct Case {
        FieldValue value;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {FieldValue(std::int64_t{1000}), 1000},
        {FieldValue(std::int64_t{-90}), -90},
        {FieldValue(2.5), 2},
        {FieldValue(3.5), 4},
        {FieldValue(-2.5), -2},
        {FieldValue(" 7 "), 7},
        {FieldValue("12.5"), 12},
        {FieldValue("+7"), 7},
        {FieldValue("1e3"), 1000},
        {FieldValue("2147483647"), 2147483647},
        {FieldValue("2147483648"), std::nullopt},
        {FieldValue(std::int64_t{-2147483649LL}), std::nullopt},
        {FieldValue("abc"), std::nullopt},
        {FieldValue("7x"), std::nullopt},
        {FieldValue(""), std::nullopt},
        {FieldValue(), std::nullopt},
    };
    // text() is streamed so a failing case names its value.
    for (const auto& c : cases) EXPECT_EQ(c.value.int32(), c.expected) << c.value.text();
}

TEST(FieldValue, Int16RangeIsChecked) {
    EXPECT_EQ(FieldValue(std::int64_t{32767}).int16(), std::int16_t{32767});
    EXPECT_EQ(FieldValue(std::int64_t{32768}).int16(), std::nullopt);
    EXPECT_EQ(FieldValue(std::int64_t{-32768}).int16(), std::int16_t{-32768});
    EXPECT_EQ(FieldValue(std::int64_t{-32769}).int16(), std::nullopt);
}

TEST(FieldValue, TextOfEveryKind) {
    EXPECT_EQ(FieldValue("弯弯的月儿").text(), "弯弯的月儿");
    EXPECT_EQ(FieldValue(std::int64_t{-13}).text(), "-13");
    // A double with an integral value prints without a fraction.
    EXPECT_EQ(FieldValue(7.0).text(), "7");
    EXPECT_EQ(FieldValue(2.25).text(), "2.25");
    EXPECT_EQ(FieldValue().text(), "");
    EXPECT_TRUE(FieldValue().isNull());
    // Null and empty text both give "" from text(), but only the default value is null.
    EXPECT_FALSE(FieldValue("").isNull());
}
