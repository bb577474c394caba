/*
 * Tests LessonVoicing in two ways. With a ToneSpeaker, they check clip lengths, each character's
 * slot and the silence between slots by measuring energy over millisecond windows; they also check
 * the per-character callback and stopping, the strings handed to the engine and the Chinese
 * messages for pinyin that cannot be used. With the real speech helper, named by
 * VORDA_EDITOR_SPEECH, they check that speech falls inside its spans and that it matches, sample
 * for sample, the default voice file named by VORDA_VOICE and indexed by VORDA_SPANS. Every window
 * is converted to sample indices at kVoiceRate.
 */
#include "LessonVoicing.h"

#include "HelperSpeaker.h"
#include "SpanTable.h"
#include "ToneSpeaker.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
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

// At kVoiceRate, 450 ms is sample 7200.
std::size_t at(std::int32_t ms) { return static_cast<std::size_t>(ms) * editor::kVoiceRate / 1000; }

// Mean square of the samples in [fromMs, toMs).
double energy(const Samples& samples, std::int32_t fromMs, std::int32_t toMs) {
    // A mean square of 1e6 is an RMS of 1000 on the 16-bit scale; 0 means every sample in the
    // window is zero. The window must be non-empty and inside the samples, since nothing checks
    // the bounds.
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
    // An isolated character's clip is exactly kCharacterMs long, silent at both ends and loud from
    // 20 to 200 ms.
    ASSERT_EQ(clip.samples.size(), at(LessonVoicing::kCharacterMs));
    EXPECT_GT(energy(clip.samples, 20, 200), 1e6);
    EXPECT_EQ(clip.samples.front(), 0);
    EXPECT_EQ(clip.samples.back(), 0);
}

TEST_F(LessonVoicingTest, AReadingGivesEachCharacterItsSlotAndPunctuationStaysSilent) {
    const QStringList rows = texts({u"小鸟", u"飞。"});
    const auto clip = voicing_.speakRows(rows, texts({u"xiǎo", u"niǎo", u"fēi"}));
    ASSERT_EQ(clip.problem, QString());
    // Every character, punctuation included, takes a 480 ms slot; speech fills its first 450 ms,
    // so the 。 slot is 1440 to 1890 and the clip is 4 * 480 ms long.
    const std::vector<ClipSpan> expected = {{0, 450}, {480, 930}, {960, 1410}, {1440, 1890}};
    EXPECT_EQ(clip.characters, expected);
    ASSERT_EQ(clip.samples.size(), at(4 * 480));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(energy(clip.samples, expected[i].begin, expected[i].end), 1e6) << i;
        // The 30 ms between one character's end and the next slot's begin stays silent.
        EXPECT_EQ(energy(clip.samples, expected[i].end, expected[i + 1].begin), 0.0) << i;
    }
    EXPECT_EQ(energy(clip.samples, 1440, 1920), 0.0);  // 。

    // The same readings given for every character, punctuation with none, say the same.
    const auto again = voicing_.speakRows(rows, texts({u"xiǎo", u"niǎo", u"fēi", u""}));
    EXPECT_EQ(again.samples, clip.samples);
    EXPECT_EQ(again.characters, expected);
}

TEST_F(LessonVoicingTest, ACharacterOutsideTheBasicPlaneIsOneSpokenCharacterOfAReading) {
    // 𠀀 (U+20000) is two UTF-16 units: one slot, spoken from its pinyin like any other character.
    const auto clip = voicing_.speakRows(texts({u"小𠀀。"}), texts({u"xiǎo", u"qiū"}));
    ASSERT_EQ(clip.problem, QString());
    const std::vector<ClipSpan> expected = {{0, 450}, {480, 930}, {960, 1410}};
    EXPECT_EQ(clip.characters, expected);
    EXPECT_GT(energy(clip.samples, 480, 930), 1e6);
    // Only Han characters are counted: 小 and 𠀀 make 2, and 。 is left out.
    EXPECT_EQ(LessonVoicing::spokenCount(texts({u"小𠀀。"})), 2);
}

TEST_F(LessonVoicingTest, AReadingTellsOfEachSpokenCharacterAndStopsWhenTold) {
    int told = 0;
    const auto whole = voicing_.speakRows(texts({u"小鸟，", u"飞。"}), texts({u"xiǎo", u"niǎo", u"fēi"}), [&told] {
        ++told;
        return true;
    });
    ASSERT_EQ(whole.problem, QString());
    // The callback runs once per spoken character, 3 times for 小, 鸟 and 飞, and never for the
    // commas or the full stop.
    EXPECT_EQ(told, 3);

    told = 0;
    const auto stopped = voicing_.speakRows(texts({u"小鸟，", u"飞。"}), texts({u"xiǎo", u"niǎo", u"fēi"}), [&told] {
        // The second call returns false, so voicing stops there: the problem is the stopped
        // message and no partial clip is kept.
        return ++told < 2;
    });
    EXPECT_EQ(stopped.problem, text(u"已经取消。"));
    EXPECT_TRUE(stopped.samples.empty());
    EXPECT_EQ(told, 2);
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
    // unique removes only neighbouring repeats, which are exactly the repeated attempts at one
    // word.
    said.erase(std::unique(said.begin(), said.end()), said.end());  // a word too long for its span is said again faster
    // ǜ is sent as v with tone number 4; the comma's empty pinyin sends nothing; 2 has no pinyin,
    // so the character itself is sent.
    EXPECT_EQ(said, (std::vector<std::string>{"lv4", "ye4", "2", "zhi1"}));
}

TEST_F(LessonVoicingTest, PinyinThatCannotBeSaidOrDoesNotMatchGivesAChineseMessage) {
    // Pinyin already written with tone numbers is refused, with the character and the pinyin named
    // in the message.
    EXPECT_EQ(voicing_.speakCharacter(text(u"乐"), text(u"yue4")).problem, text(u"文字(乐)的拼音(yue4)无法朗读！"));
    EXPECT_TRUE(voicing_.speakCharacter(text(u"乐"), text(u"yue4")).samples.empty());

    const auto wrong = voicing_.speakRows(texts({u"小鸟。"}), texts({u"xiǎo", u"ni3o"}));
    EXPECT_EQ(wrong.problem, text(u"文字(鸟)的拼音(ni3o)无法朗读！"));
    EXPECT_TRUE(wrong.samples.empty());
    EXPECT_TRUE(wrong.characters.empty());

    // One pinyin for two Han characters is a mismatch; the 。 is not counted.
    EXPECT_EQ(voicing_.speakRows(texts({u"小鸟。"}), texts({u"xiǎo"})).problem, text(u"拼音的个数(1)与文字的个数(2)不符！"));
}

}  // namespace

namespace {

// espeak-ng through the editor's speech helper, as the editor speaks.
struct LessonVoicingWithEspeak : testing::Test {
    editor::HelperSpeaker helper{QString::fromLocal8Bit(std::getenv("VORDA_EDITOR_SPEECH"))};
    std::unique_ptr<LessonVoicing> voicing = std::make_unique<LessonVoicing>(helper);
};

TEST_F(LessonVoicingWithEspeak, SpeaksACharacterAndAReadingInsideTheirSpans) {

    const auto character = voicing->speakCharacter(text(u"乐"), text(u"yuè"));
    ASSERT_EQ(character.problem, QString());
    ASSERT_EQ(character.samples.size(), at(LessonVoicing::kCharacterMs));
    // The threshold is ten times lower than for the steady tones, since real speech has quiet
    // stretches inside a syllable.
    EXPECT_GT(energy(character.samples, 0, LessonVoicing::kCharacterMs), 1e5);

    const auto reading = voicing->speakRows(texts({u"小鸟，"}), texts({u"xiǎo", u"niǎo"}));
    ASSERT_EQ(reading.problem, QString());
    ASSERT_EQ(reading.characters.size(), 3u);
    EXPECT_GT(energy(reading.samples, 0, 450), 1e5);
    EXPECT_GT(energy(reading.samples, 480, 930), 1e5);
    // The window from 930 to 1440 ms covers the 30 ms gap and the whole comma slot, and all of it
    // must be silent.
    EXPECT_EQ(energy(reading.samples, 930, 1440), 0.0);
}

}  // namespace

namespace {

// The samples of the default voice file from a position on.
Samples defaultVoice(std::int32_t fromMs, std::size_t count) {
    SF_INFO info{};
    // The file is read as 16-bit samples from at(fromMs), which assumes it is mono at kVoiceRate;
    // a file that cannot be opened gives no samples, and a short read is trimmed, so either way
    // the comparison below fails.
    SNDFILE* file = sf_open(std::getenv("VORDA_VOICE"), SFM_READ, &info);
    if (!file) return {};
    Samples samples(count);
    sf_seek(file, static_cast<sf_count_t>(at(fromMs)), SEEK_SET);
    samples.resize(static_cast<std::size_t>(sf_read_short(file, samples.data(), static_cast<sf_count_t>(count))));
    sf_close(file);
    return samples;
}

TEST_F(LessonVoicingWithEspeak, SaysALessonExactlyAsTheDefaultVoiceFileSaysIt) {
    const auto table = vordavoice::readSpanTable(QString::fromLocal8Bit(std::getenv("VORDA_SPANS")));
    ASSERT_EQ(table.problem, QString());
    QString lesson;
    QStringList pinyin;
    std::int32_t lessonStart = -1;
    const vordavoice::NamedSpan* isolated = nullptr;
    for (const auto& span : table.spans) {
        // The first recnum span stands for an isolated character; the lesson_1 spans are joined in
        // table order into one row, with one pinyin per span, and the lesson starts at the first
        // one's position.
        if (span.table == QStringLiteral("recnum") && !isolated) isolated = &span;
        if (span.table != QStringLiteral("lesson_1")) continue;
        if (lessonStart < 0) lessonStart = span.from;
        lesson += span.word;
        pinyin << span.pinyin;
    }
    ASSERT_NE(isolated, nullptr);
    ASSERT_FALSE(lesson.isEmpty());

    const auto character = voicing->speakCharacter(isolated->word, isolated->pinyin);
    ASSERT_EQ(character.problem, QString());
    // Exact equality holds only because the engine gives the same samples for the same word each
    // time.
    EXPECT_EQ(character.samples, defaultVoice(isolated->from, character.samples.size()));

    const auto reading = voicing->speakRows({lesson}, pinyin);
    ASSERT_EQ(reading.problem, QString());
    EXPECT_EQ(reading.samples, defaultVoice(lessonStart, reading.samples.size()));
}

}  // namespace
