/*
 * Replays quiz answers through an FSRS-style memory per character and fits a forgetting rate that
 * stretches model time. CharacterMemory::answer folds answers into sittings, grades each sitting
 * once through reviewed, and reports an outcome when a sitting follows an earlier one.
 * CharacterMemories::fromAnswers replays all answers several times and refits the rate to those
 * outcomes between replays. mastery then turns one memory into what a parent sees.
 */
#include "CharacterMemory.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace progress {

namespace {

// FSRS-4.5's default weights.
constexpr double w[17] = {0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298, 0.8975, 0.031, 1.6474,
                          0.1367, 1.0461, 2.1072, 0.0793,  0.3246, 1.587,  0.2272, 2.8755};
constexpr double decay = -0.5;
constexpr double factor = 19.0 / 81.0;  // so that R is 0.9 when t equals S
constexpr double minStability = 0.01;
constexpr double msPerDay = 86'400'000.0;

// The chance that a blind choice among the quiz's three is right.
constexpr double guess = 1.0 / 3.0;
// The forgetting rate is searched within these bounds, and its logarithm is pulled towards 0 as by a normal prior
// of this spread; with fewer outcomes than this, it stays 1.
constexpr double slowestRate = 1.0 / 20, fastestRate = 100;
constexpr double rateSpread = 2.0;
constexpr std::size_t fewestOutcomes = 10;
// Each fit changes the stabilities it was fitted on; these rounds of replaying and fitting settle it.
constexpr int fitRounds = 3;

double clampDifficulty(double d) { return std::clamp(d, 1.0, 10.0); }

// Grades 1 to 4 index the first four weights, which rise, so Again starts least stable and Easy
// most.
double initialStability(Grade g) { return w[static_cast<int>(g) - 1]; }

double initialDifficulty(Grade g) { return clampDifficulty(w[4] - (static_cast<int>(g) - 3) * w[5]); }

// R after the given model days (days times the forgetting rate): (1 + factor · t / S)^decay, decay being −1/2.
double retrievabilityAfter(double modelDays, double stability) {
    static_assert(decay == -0.5);
    return 1 / std::sqrt(1 + factor * std::max(0.0, modelDays) / stability);
}

// Each grade step away from Good moves D by w[6], raising it for Again and lowering it for Easy. A
// w[7] share then pulls it back towards w[4], Good's starting difficulty.
double nextDifficulty(double d, Grade g) {
    const double moved = d - w[6] * (static_cast<int>(g) - 3);
    return clampDifficulty(w[7] * w[4] + (1 - w[7]) * moved);
}

double stabilityAfterRecall(double d, double s, double r, Grade g) {
    const double hardPenalty = g == Grade::Hard ? w[15] : 1;
    const double easyBonus = g == Grade::Easy ? w[16] : 1;
    return s * (1 + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp((1 - r) * w[10]) - 1) * hardPenalty *
                        easyBonus);
}

double stabilityAfterLapse(double d, double s, double r) {
    const double after = w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp((1 - r) * w[14]);
    return std::min(after, s);
}

}  // namespace

Grade quizGrade(bool right, int ms) {
    if (!right) return Grade::Again;
    return ms <= quickAnswerMs ? Grade::Good : Grade::Hard;
}

CharacterMemory::State CharacterMemory::reviewed(const State& before, Grade grade, TimeMs at) const {
    if (!before.seen) return {initialStability(grade), initialDifficulty(grade), at, true};
    // Model days are real days times the rate, so at rate 2 a review one day old decays as if two
    // days had passed.
    const double r = retrievabilityAfter(rate_ * (at - before.reviewed) / msPerDay, before.stability);
    const double s = grade == Grade::Again ? stabilityAfterLapse(before.difficulty, before.stability, r)
                                           : stabilityAfterRecall(before.difficulty, before.stability, r, grade);
    return {std::max(minStability, s), nextDifficulty(before.difficulty, grade), at, true};
}

std::optional<ReviewOutcome> CharacterMemory::answer(TimeMs at, bool right, int ms) {
    const Grade grade = quizGrade(right, ms);
    std::optional<ReviewOutcome> outcome;
    // A new sitting starts with the first answer, or when the gap since the previous answer (not
    // since the sitting's start) reaches sittingGapMs. before_ keeps the state the sitting started
    // from so that a later wrong answer can regrade it.
    if (answers_ == 0 || at - last_ >= sittingGapMs) {
        if (state_.seen) outcome = ReviewOutcome{(at - state_.reviewed) / msPerDay, state_.stability, right};
        before_ = state_;
        sittingGrade_ = grade;
        sittingStart_ = at;
        state_ = reviewed(before_, grade, at);
    } else if (grade == Grade::Again && sittingGrade_ != Grade::Again) {
        sittingGrade_ = Grade::Again;
        state_ = reviewed(before_, Grade::Again, sittingStart_);
    }
    last_ = at;
    ++answers_;
    if (!right) ++wrong_;
    return outcome;
}

double CharacterMemory::retrievability(TimeMs now) const {
    if (!state_.seen) return 0;
    return retrievabilityAfter(rate_ * (now - state_.reviewed) / msPerDay, state_.stability);
}

TimeMs CharacterMemory::dueAt(double retention) const {
    // Inverts the curve: t = S / (factor · m) · (retention^-2 − 1). At retention 0.9 the bracket
    // equals factor, so S of 4 model days at m of 2 falls due 2 days after the review.
    const double days = state_.stability / (factor * rate_) * (std::pow(retention, 1 / decay) - 1);
    return state_.reviewed + static_cast<TimeMs>(days * msPerDay);
}

std::optional<ReviewOutcome> CharacterMemories::add(const Stamped<QuizAnswered>& answer) {
    // try_emplace creates a memory at the current rate only for a new character and keeps an
    // existing one.
    auto place = memories_.try_emplace(answer.event.target, rate_).first;
    return place->second.answer(answer.at, answer.event.right, answer.event.ms);
}

const CharacterMemory* CharacterMemories::find(const QString& character) const {
    const auto found = memories_.find(character);
    return found == memories_.end() ? nullptr : &found->second;
}

double CharacterMemories::fitForgettingRate(const std::vector<ReviewOutcome>& outcomes) {
    if (outcomes.size() < fewestOutcomes) return 1;
    // The log-likelihood of the outcomes at the rate e^x, with the prior's pull; maximised by golden-section search
    // (it has one peak in x).
    const auto score = [&](double x) {
        const double m = std::exp(x);
        double sum = -x * x / (2 * rateSpread * rateSpread);
        for (const auto& o : outcomes) {
            const double r = retrievabilityAfter(m * o.days, o.stability);
            // A right answer comes from recall or from a lucky third of the rest, so r of 0 still
            // gives 1/3. The floor on the wrong chance keeps r of 1 from taking the log of 0.
            const double pRight = guess + (1 - guess) * r;
            sum += std::log(o.right ? pRight : std::max(1e-9, 1 - pRight));
        }
        return sum;
    };
    constexpr double golden = 0.6180339887498949;
    double lo = std::log(slowestRate), hi = std::log(fastestRate);
    double a = hi - golden * (hi - lo), b = lo + golden * (hi - lo);
    double fa = score(a), fb = score(b);
    // Each step drops the part of the interval beyond the lower-scoring probe and reuses the other
    // probe's score, until the interval is 0.001 wide in log rate.
    while (hi - lo > 1e-3) {
        if (fa < fb) {
            lo = a, a = b, fa = fb;
            b = lo + golden * (hi - lo), fb = score(b);
        } else {
            hi = b, b = a, fb = fa;
            a = hi - golden * (hi - lo), fa = score(a);
        }
    }
    return std::exp((lo + hi) / 2);
}

CharacterMemories CharacterMemories::fromAnswers(const std::vector<Stamped<QuizAnswered>>& answers) {
    // Each character's answers, gathered once, so that the rounds replay them without looking characters up.
    QHash<QString, std::vector<const Stamped<QuizAnswered>*>> byCharacter;
    for (const auto& a : answers) byCharacter[a.event.target].push_back(&a);
    double rate = 1;
    // Rounds 0 to 2 each replay and then fit; round 3 replays at the last fitted rate and returns.
    // The refits are needed because outcome stabilities are model days and change with the rate.
    for (int round = 0;; ++round) {
        CharacterMemories memories(rate);
        std::vector<ReviewOutcome> outcomes;
        for (auto list = byCharacter.cbegin(); list != byCharacter.cend(); ++list) {
            CharacterMemory& memory = memories.memories_.try_emplace(list.key(), rate).first->second;
            for (const auto* a : list.value())
                if (auto o = memory.answer(a->at, a->event.right, a->event.ms)) outcomes.push_back(*o);
        }
        if (round == fitRounds) return memories;
        rate = fitForgettingRate(outcomes);
    }
}

Mastery mastery(const CharacterMemory* memory, TimeMs now) {
    if (!memory || !memory->seen()) return Mastery::NotSeen;
    // Stability here is in real days (S divided by the rate), and both it and the current R must
    // pass for Known.
    if (memory->stability() >= knownStabilityDays && memory->retrievability(now) >= knownRetrievability)
        return Mastery::Known;
    return Mastery::Learning;
}

}  // namespace progress
