#pragma once

#include <array>
#include <cstdint>

namespace ui {
class Rnd;
}

namespace vorda {

// A span of the voice file and how long the quiz lets it play before going on (milliseconds).
struct QuizClip {
    std::int32_t from;
    std::int32_t to;
    std::int32_t duration;
};

// The spoken introduction when the quiz opens, in order.
inline constexpr std::array<QuizClip, 8> kOpeningClips{{
    {3304003, 3305020, 1017},
    {3305551, 3306549, 998},
    {3306583, 3307426, 843},
    {3307458, 3308541, 1083},
    {3308550, 3309999, 1449},
    {3310476, 3311433, 957},
    {3311451, 3312903, 1452},
    {3313063, 3314817, 1754},
}};

// Said before the question's character is spoken again.
inline constexpr QuizClip kReplayPrompt{3317143, 3318268, 1125};

// The three words of praise for a right answer.
inline constexpr std::array<QuizClip, 3> kPraiseClips{{
    {3319296, 3321343, 2047},
    {3322045, 3324163, 2118},
    {3324830, 3326947, 2117},
}};

inline constexpr QuizClip kWrongAnswerClip{3327724, 3329708, 1984};

// A 5 ms span that cuts whatever is playing when the quiz is left.
inline constexpr QuizClip kSilenceClip{10, 15, 100};

// One of the praise clips at random, after reseeding the generator.
const QuizClip& choosePraise(ui::Rnd& rnd);

}  // namespace vorda
