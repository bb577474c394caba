#include "LessonVoicing.h"

#include "ToneSpeaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using editor::ClipSpan;
using editor::LessonVoicing;
using editor::Samples;

QString text(const char16_t* s) { return QString::fromUtf16(s); }
QStringList texts(std::initializer_list<const char16_t*> list) {
    QStringList out;
    for (const char16_t* s : list) out << text(s);
    return out;
}

std::size_t at(std::int32_t ms) { return static_cast<std::size_t>(ms) * editor::kVoiceRate / 1000; }

// Mean square of the samples in [fromMs, toMs).
double energy(const Samples& samples, std::int32_t fromMs, std::int32_t toMs) {
    double sum = 0;
    for (std::size_t i = at(fromMs); i < at(toMs); ++i) sum += double(samples[i]) * samples[i];
    return sum / double(at(toMs) - at(fromMs));
}

class LessonVoicingTest : public testing::Test {
protected:
    // Steady tones of 200 ms a syllable at the unhurried rate, at another rate than the voice file's.
    speech::ToneSpeaker speaker_{22050, 200, 20, 20};
    LessonVoicing voicing_{speaker_};
};

TEST_F(LessonVoicingTest, ACharacterFillsTheSpanOfAnIsolatedCharacter) {
    const auto clip = voicing_.speakCharacter(text(u"乐"), text(u"yuè"));
    ASSERT_EQ(clip.problem, QString());
    ASSERT_EQ(clip.samples.size(), at(LessonVoicing::kCharacterMs));
    EXPECT_GT(energy(clip.samples, 20, 200), 1e6);
    EXPECT_EQ(clip.samples.front(), 0);
    EXPECT_EQ(clip.samples.back(), 0);
}

TEST_F(LessonVoicingTest, AReadingGivesEachCharacterItsSlotAndPunctuationStaysSilent) {
    const QStringList rows = texts({u"小鸟", u"飞。"});
    const auto clip = voicing_.speakRows(rows, texts({u"xiǎo", u"niǎo", u"fēi"}));
    ASSERT_EQ(clip.problem, QString());
    const std::vector<ClipSpan> expected = {{0, 450}, {480, 930}, {960, 1410}, {1440, 1890}};
    EXPECT_EQ(clip.characters, expected);
    ASSERT_EQ(clip.samples.size(), at(4 * 480));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(energy(clip.samples, expected[i].begin, expected[i].end), 1e6) << i;
        EXPECT_EQ(energy(clip.samples, expected[i].end, expected[i + 1].begin), 0.0) << i;
    }
    EXPECT_EQ(energy(clip.samples, 1440, 1920), 0.0);  // 。

    // The same readings given for every character, punctuation with none, say the same.
    const auto again = voicing_.speakRows(rows, texts({u"xiǎo", u"niǎo", u"fēi", u""}));
    EXPECT_EQ(again.samples, clip.samples);
    EXPECT_EQ(again.characters, expected);
}

TEST(LessonVoicing, TheEngineReadsEachCharactersPinyinWithToneNumbersOrElseTheCharacter) {
    // Remembers what the engine was asked to say.
    struct Listening : speech::ToneSpeaker {
        std::vector<std::string> inputs;
        std::vector<float> say(std::string_view input, speech::Voice voice, int rate) override {
            inputs.emplace_back(input);
            return ToneSpeaker::say(input, voice, rate);
        }
    } speaker;
    LessonVoicing voicing(speaker);
    ASSERT_EQ(voicing.speakRows(texts({u"绿叶，", u"2只"}), texts({u"lǜ", u"yè", u"", u"", u"zhī"})).problem, QString());
    std::vector<std::string> said = speaker.inputs;
    said.erase(std::unique(said.begin(), said.end()), said.end());  // a word too long for its span is said again faster
    EXPECT_EQ(said, (std::vector<std::string>{"lv4", "ye4", "2", "zhi1"}));
}

TEST_F(LessonVoicingTest, PinyinThatCannotBeSaidOrDoesNotMatchGivesAChineseMessage) {
    EXPECT_EQ(voicing_.speakCharacter(text(u"乐"), text(u"yue4")).problem, text(u"文字(乐)的拼音(yue4)无法朗读！"));
    EXPECT_TRUE(voicing_.speakCharacter(text(u"乐"), text(u"yue4")).samples.empty());

    const auto wrong = voicing_.speakRows(texts({u"小鸟。"}), texts({u"xiǎo", u"ni3o"}));
    EXPECT_EQ(wrong.problem, text(u"文字(鸟)的拼音(ni3o)无法朗读！"));
    EXPECT_TRUE(wrong.samples.empty());
    EXPECT_TRUE(wrong.characters.empty());

    EXPECT_EQ(voicing_.speakRows(texts({u"小鸟。"}), texts({u"xiǎo"})).problem, text(u"拼音的个数(1)与文字的个数(2)不符！"));
}

}  // namespace
