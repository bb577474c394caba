/*
 * Checks ClipMaker and writeVoice with a ToneSpeaker, so these tests need no speech engine. The
 * fixture chains speaker, SpanFitter and ClipMaker in the same order the tool does. ToneSpeaker's
 * ratesAsked() shows whether the maker went back to the speaker or reused a clip it had already
 * made. The writing tests read the file back with libsndfile and measure the loudness of each
 * stretch of samples.
 */
#include "ClipMaker.h"
#include "ToneSpeaker.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QTemporaryDir>

#include <cmath>

namespace {

using vordavoice::PlannedClip;

// Builds a clip from bounds in milliseconds. The origin only matters for messages.
PlannedClip clip(std::int32_t from, std::int32_t to, const char16_t* text, const char* reading) {
    return {from, to, QString::fromUtf16(text), QString::fromUtf8(reading), QStringLiteral("test")};
}

class ClipMakerTest : public testing::Test {
protected:
    speech::ToneSpeaker speaker_{16000, 200, 20, 20};
    speech::SpanFitter fitter_{speaker_};
    vordavoice::ClipMaker maker_{fitter_, speech::Voice::female};
};

// 700 ms at 16 kHz is 11200 samples. The same text and reading at the same length, even on another
// span, come back equal without a new call to the speaker. A new length (450 ms, 7200 samples), a
// new reading or new text each counts as one more word spoken, which takes the count from 1 to 4.
TEST_F(ClipMakerTest, SpeaksEachWordOnceForEveryLengthItIsNeededIn) {
    const auto& first = maker_.make(clip(0, 700, u"小", "xiao3"), 11200);
    EXPECT_EQ(first.size(), 11200u);
    const std::size_t asked = speaker_.ratesAsked().size();
    const auto again = maker_.make(clip(5000, 5700, u"小", "xiao3"), 11200);
    EXPECT_EQ(speaker_.ratesAsked().size(), asked);
    EXPECT_EQ(again, first);
    EXPECT_EQ(maker_.wordsSpoken(), 1u);

    EXPECT_EQ(maker_.make(clip(0, 450, u"小", "xiao3"), 7200).size(), 7200u);
    maker_.make(clip(0, 700, u"小", "xiao1"), 11200);
    maker_.make(clip(0, 700, u"鸟", "xiao3"), 11200);
    EXPECT_EQ(maker_.wordsSpoken(), 4u);
    EXPECT_GT(speaker_.ratesAsked().size(), asked);
}

// Positions are milliseconds, floored to a whole sample: 1 ms at 22050 Hz is 22.05 samples, so 22.
// 3513231 ms times 16000 exceeds 32-bit range, so that case shows the product is taken wide
// enough. A negative position gives sample 0.
TEST(SampleAt, IsTheSampleAtOrBeforeAPosition) {
    EXPECT_EQ(vordavoice::sampleAt(0, 16000), 0u);
    EXPECT_EQ(vordavoice::sampleAt(1, 16000), 16u);
    EXPECT_EQ(vordavoice::sampleAt(1, 22050), 22u);
    EXPECT_EQ(vordavoice::sampleAt(3513231, 16000), 56211696u);
    EXPECT_EQ(vordavoice::sampleAt(-90, 16000), 0u);
}

// The clips at 1000-1700 ms and 2000-2450 ms fall on samples 16000-27200 and 32000-39200 of a 3000
// ms, 48000-sample file. The checks want speech there and exact zeros in the three gaps around
// them.
TEST_F(ClipMakerTest, WritesThePlanWithSoundOnlyInsideItsSpans) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("voice.voc")).toStdString();
    vordavoice::VoicePlan plan;
    plan.clips = {clip(1000, 1700, u"小", "xiao3"), clip(2000, 2450, u"鸟", "niao3")};
    plan.lengthMs = 3000;
    ASSERT_EQ(vordavoice::writeVoice(plan, maker_, 16000, path), "");

    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.frames, 48000);
    std::vector<short> samples(48000);
    ASSERT_EQ(sf_read_short(file, samples.data(), 48000), 48000);
    sf_close(file);

    const auto loudness = [&](std::size_t from, std::size_t to) {
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        return std::sqrt(sum / static_cast<double>(to - from));
    };
    EXPECT_GT(loudness(16000, 27200), 3000.0);
    EXPECT_GT(loudness(32000, 39200), 3000.0);
    EXPECT_EQ(loudness(0, 16000), 0.0);
    EXPECT_EQ(loudness(27200, 32000), 0.0);
    EXPECT_EQ(loudness(39200, 48000), 0.0);
}

// The 1500 ms plan ends at sample 24000, but the clip runs to 27200. writeVoice therefore returns
// an error naming the clip's first sample, 16000.
TEST_F(ClipMakerTest, StopsAtAPlanItCannotWrite) {
    QTemporaryDir dir;
    vordavoice::VoicePlan plan;
    plan.clips = {clip(1000, 1700, u"小", "xiao3")};
    plan.lengthMs = 1500;  // shorter than its clip
    EXPECT_EQ(vordavoice::writeVoice(plan, maker_, 16000, dir.filePath(QStringLiteral("v.voc")).toStdString()),
              "sound at sample 16000 reaches past the end of the recording");
}

}  // namespace
