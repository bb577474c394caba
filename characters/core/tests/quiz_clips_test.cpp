/*
 * Checks the quiz's spoken clips: each opening, praise, replay and wrong-answer clip lasts exactly
 * from its start to its end, while the silence clip spans 5 but lasts 100. choosePraise reseeds
 * once and picks one of three praise clips from a single draw split into thirds.
 */
#include "QuizClips.h"
#include "Rnd.h"

#include <gtest/gtest.h>

using namespace vorda;

TEST(QuizClips, SpokenClipsLastFromStartToEnd) {
    for (const auto& clip : kOpeningClips) EXPECT_EQ(clip.duration, clip.to - clip.from) << clip.from;
    for (const auto& clip : kPraiseClips) EXPECT_EQ(clip.duration, clip.to - clip.from) << clip.from;
    EXPECT_EQ(kReplayPrompt.duration, kReplayPrompt.to - kReplayPrompt.from);
    EXPECT_EQ(kWrongAnswerClip.duration, kWrongAnswerClip.to - kWrongAnswerClip.from);
    EXPECT_EQ(kSilenceClip.to - kSilenceClip.from, 5);
    EXPECT_EQ(kSilenceClip.duration, 100);
}

TEST(QuizClips, PraiseIsChosenAfterReseeding) {
    struct Case {
        double r;
        int praise;
    };
    const Case cases[] = {{0.0, 0}, {0.34, 1}, {0.66, 1}, {0.67, 2}, {0.999, 2}};
    for (const auto& c : cases) {
        ui::ScriptedRnd rnd{c.r};
        // Addresses are compared, so choosePraise must return a reference into kPraiseClips
        // itself.
        EXPECT_EQ(&choosePraise(rnd), &kPraiseClips[static_cast<std::size_t>(c.praise)]) << c.r;
        EXPECT_EQ(rnd.seeds(), 1);
    }
}
