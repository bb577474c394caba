#pragma once

#include "Events.h"

#include <map>
#include <optional>

// How well the child knows each character, from the listening quiz.
//
// The model is FSRS-4.5 (the Free Spaced Repetition Scheduler's memory model, with its published default
// weights) and one weight of the child's own. A character's memory has a stability S, the days after which the
// chance of recalling it has fallen to 90 %, and a difficulty D from 1 to 10. The chance of recalling it t days
// after its last review, its retrievability, follows a power curve: R = (1 + 19/81 · t / S)^-0.5. Each review has a
// grade: forgotten (Again), recalled with effort (Hard), recalled (Good) or recalled with ease (Easy). The first
// review sets S and D from the grade; later ones raise S after a recall, the more the lower R had fallen (spacing
// pays) and the easier the character, and cut it after a lapse; each grade below Good raises D, Easy lowers it,
// and D drifts slowly back to where a Good start puts it.
//
// Fitting it to a young child and a three-way quiz:
//   - The grade comes from the answer and its time: a wrong choice is Again, a right one within quickAnswerMs of
//     hearing the character is Good, a slower right one is Hard. A three-way choice never shows that a character
//     is easy (a third of blind choices are right), so the quiz gives no Easy.
//   - A quiz asks each character of a lesson many times in a few minutes. Those answers are one review: a sitting
//     (answers of the character less than sittingGapMs apart) takes the grade of its first answer, or Again as
//     soon as any answer in it is wrong, and is applied once, at its first answer. Answers moments apart say
//     little about memory, and counted one by one they would make a character look learnt after one afternoon.
//   - FSRS's weights were fitted to adults. A five-year-old may forget much faster, so the model's time runs at the
//     child's own forgetting rate m: R = (1 + 19/81 · m · t / S)^-0.5, and S / m is the stability in real days.
//     m is fitted to the child's history (see CharacterMemories::fromAnswers): the m under which the first answers
//     of the sittings after a character's first were most likely, where a right answer comes from recalling (R)
//     or from a lucky guess among three (a third of the rest). m starts at 1 and is pulled gently towards it, so a
//     short history keeps FSRS's own pace.
namespace progress {

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// A right answer this quick is a plain recall; a slower one needed effort.
constexpr int quickAnswerMs = 3000;
// Answers of one character closer together than this belong to one sitting.
constexpr TimeMs sittingGapMs = 60 * 60 * 1000;

Grade quizGrade(bool right, int ms);

// What a review found: the days since the review before, the stability (model days) it had then, and whether the
// first answer of the sitting was right.
struct ReviewOutcome {
    double days = 0;
    double stability = 0;
    bool right = false;
};

class CharacterMemory {
public:
    explicit CharacterMemory(double forgettingRate = 1) : rate_(forgettingRate) {}

    // Takes one quiz answer about the character; answers come in time order. The outcome of the review when the
    // answer starts a sitting after the character's first.
    std::optional<ReviewOutcome> answer(TimeMs at, bool right, int ms);

    bool seen() const { return answers_ > 0; }
    // Days until recall falls to 90 %; 0 before the first answer.
    double stability() const { return state_.stability / rate_; }
    // 1 (easy) to 10 (hard); 0 before the first answer.
    double difficulty() const { return state_.difficulty; }
    // The chance of recalling the character at now, from 0 to 1; 0 before the first answer.
    double retrievability(TimeMs now) const;
    // When the chance of recall falls to the given retention.
    TimeMs dueAt(double retention) const;

    int answers() const { return answers_; }
    int wrongAnswers() const { return wrong_; }
    // The last sitting had a wrong answer.
    bool lapsedLastSitting() const { return seen() && sittingGrade_ == Grade::Again; }

private:
    struct State {
        double stability = 0;  // model days
        double difficulty = 0;
        TimeMs reviewed = 0;
        bool seen = false;
    };
    State reviewed(const State& before, Grade grade, TimeMs at) const;

    double rate_;
    State before_;  // before the current sitting
    State state_;   // after it
    Grade sittingGrade_ = Grade::Good;
    TimeMs sittingStart_ = 0;
    TimeMs last_ = 0;
    int answers_ = 0;
    int wrong_ = 0;
};

// The memories of all the characters the child was asked, at the child's forgetting rate.
class CharacterMemories {
public:
    explicit CharacterMemories(double forgettingRate = 1) : rate_(forgettingRate) {}

    // The memories after these answers (in time order), at the forgetting rate fitted to them.
    static CharacterMemories fromAnswers(const std::vector<Stamped<QuizAnswered>>& answers);
    // The forgetting rate under which the outcomes were most likely (1 with few of them).
    static double fitForgettingRate(const std::vector<ReviewOutcome>& outcomes);

    // Takes one more answer about its spoken character, keeping the rate.
    std::optional<ReviewOutcome> add(const Stamped<QuizAnswered>& answer);

    double forgettingRate() const { return rate_; }
    // Null for a character never asked.
    const CharacterMemory* find(const QString& character) const;
    const std::map<QString, CharacterMemory>& all() const { return memories_; }

private:
    double rate_;
    std::map<QString, CharacterMemory> memories_;
};

// What a parent sees of a character.
enum class Mastery { NotSeen, Learning, Known };
// Known: stable for at least knownStabilityDays and still likely recalled (R at least knownRetrievability).
constexpr double knownStabilityDays = 7;
constexpr double knownRetrievability = 0.8;
Mastery mastery(const CharacterMemory* memory, TimeMs now);

}  // namespace progress
