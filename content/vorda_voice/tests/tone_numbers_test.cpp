/*
 * Checks that toneNumbers turns tone-marked pinyin into numbered syllables. Each syllable is
 * lowercased, ü is written v, and the mark becomes a digit 1 to 4 after the syllable, or 5 where
 * none is marked. Spaces around and between syllables shrink to single separators. It also checks
 * that input which is not marked pinyin gives no value.
 */
#include "ToneNumbers.h"

#include <gtest/gtest.h>

namespace {

// Pairs a tone-marked input with the numbered reading expected for it.
struct Case {
    const char16_t* marked;
    const char* numbered;
};

class ToneNumbersTest : public testing::TestWithParam<Case> {};

TEST_P(ToneNumbersTest, GivesTheEngineReading) {
    const auto got = vordavoice::toneNumbers(QString::fromUtf16(GetParam().marked));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->toStdString(), GetParam().numbered);
}

INSTANTIATE_TEST_SUITE_P(Syllables, ToneNumbersTest,
                         testing::Values(Case{u"xiǎo niǎo", "xiao3 niao3"}, Case{u"qīng", "qing1"},
                                         Case{u"yuán", "yuan2"}, Case{u"zhǐ", "zhi3"}, Case{u"lǜ", "lv4"},
                                         Case{u"nǚ", "nv3"}, Case{u"lüè", "lve4"}, Case{u"lü", "lv5"},
                                         Case{u"de", "de5"}, Case{u"ér", "er2"}, Case{u"Zhāng", "zhang1"},
                                         Case{u"  tīng  yì ", "ting1 yi4"},
                                         Case{u"xia\u030Co", "xiao3"}));  // a combining mark joins its vowel

TEST(ToneNumbers, RefusesWhatIsNotPinyin) {
    // Blank text, already numbered pinyin, a Chinese character, two marked vowels alone and
    // trailing full-width punctuation are each refused.
    for (const char16_t* bad : {u"", u"   ", u"xiao3", u"好", u"ǎá", u"zhī，"})
        EXPECT_FALSE(vordavoice::toneNumbers(QString::fromUtf16(bad)).has_value()) << QString::fromUtf16(bad).toStdString();
}

}  // namespace
