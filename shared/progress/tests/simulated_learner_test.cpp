// The review schedule against a simulated child who forgets on a known exponential curve: scheduled reviews keep
// the child's recall at the target with fewer questions than asking characters at random.
#include "ReviewSchedule.h"
#include "SimulatedChild.h"

#include <gtest/gtest.h>
#include <iostream>

using namespace progress;

namespace {

constexpr TimeMs day = 86'400'000;
constexpr TimeMs secondsPerQuestion = 5'000;
constexpr int characterCount = 60;
constexpr int days = 90;
constexpr int firstMeasuredDay = 10;  // after the first reviews have settled
constexpr double target = 0.9;

struct Outcome {
    int questions = 0;
    double meanRecall = 0;  // of all characters at the start of each measured day, averaged
};

class Simulation {
public:
    explicit Simulation(std::uint64_t seed) : child_(seed) {
        for (int i = 0; i < characterCount; ++i) characters_.push_back(QString(QChar(0x4E00 + 37 * i)));
    }

    // Day 0: the characters are read aloud and the lesson's quiz asks each of them three times.
    void learn() {
        for (const auto& c : characters_) child_.learn(c, t_);
        for (int round = 0; round < 3; ++round)
            for (const auto& c : characters_) ask(c);
    }

    template <typename Practice>
    Outcome practise(Practice&& practice) {
        Outcome run;
        double recallSum = 0;
        for (int d = 1; d <= days; ++d) {
            t_ = d * day;
            if (d >= firstMeasuredDay) {
                double sum = 0;
                for (const auto& c : characters_) sum += child_.recall(c, t_);
                recallSum += sum / characterCount;
            }
            run.questions += practice(*this);
        }
        run.meanRecall = recallSum / (days - firstMeasuredDay + 1);
        return run;
    }

    // A review of the characters due, answered until each was right once; the questions asked.
    int review() {
        const CharacterMemories memories = CharacterMemories::fromAnswers(answers_);
        ReviewSession session(charactersDue(memories, t_));
        while (!session.finished()) session.answered(ask(session.current()));
        return session.asked();
    }

    int askAtRandom(int questions) {
        for (int i = 0; i < questions; ++i)
            ask(characters_[static_cast<std::size_t>(child_.uniform() * characterCount)]);
        return questions;
    }

private:
    bool ask(const QString& target) {
        std::array<QString, 3> choices;
        const auto place = static_cast<std::size_t>(3 * child_.uniform());
        choices[place] = target;
        for (std::size_t i = 0, other = 0; i < 3; ++i) {
            if (i == place) continue;
            while (characters_[other] == target ||
                   std::find(choices.begin(), choices.end(), characters_[other]) != choices.end())
                ++other;
            choices[i] = characters_[other];
        }
        t_ += secondsPerQuestion;
        const auto a = child_.answer(target, choices, t_);
        answers_.push_back(
            {t_, QuizAnswered{1, target, choices, choices[static_cast<std::size_t>(a.chosen)], a.right, a.ms}});
        return a.right;
    }

    SimulatedChild child_;
    std::vector<QString> characters_;
    std::vector<Stamped<QuizAnswered>> answers_;
    TimeMs t_ = 0;
};

Outcome scheduled(std::uint64_t seed) {
    Simulation s(seed);
    s.learn();
    return s.practise([](Simulation& sim) { return sim.review(); });
}

Outcome uniform(std::uint64_t seed, int perDay) {
    Simulation s(seed);
    s.learn();
    return s.practise([perDay](Simulation& sim) { return sim.askAtRandom(perDay); });
}

}  // namespace

TEST(SimulatedLearner, ScheduledReviewsKeepRecallAtTheTargetWithFewerQuestionsThanRandomDrawing) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        const Outcome review = scheduled(seed);
        EXPECT_GE(review.meanRecall, target) << "seed " << seed;

        // The fewest random questions a day that keep recall at the target.
        Outcome atRandom;
        int perDay = 1;
        for (; perDay <= 200; ++perDay)
            if ((atRandom = uniform(seed, perDay)).meanRecall >= target) break;
        ASSERT_GE(atRandom.meanRecall, target);

        const double ratio = static_cast<double>(review.questions) / atRandom.questions;
        std::cout << "seed " << seed << ": scheduled " << review.questions << " questions, recall " << review.meanRecall
                  << "; random " << perDay << " a day, " << atRandom.questions << " questions, recall "
                  << atRandom.meanRecall << "; ratio " << ratio << "\n";
        RecordProperty("ratio_seed_" + std::to_string(seed), std::to_string(ratio));
        EXPECT_LT(ratio, 1.0);
    }
}
