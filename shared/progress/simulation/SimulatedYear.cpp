/*
 * Generates a year of events by leading a SimulatedChild through each day's three activities and
 * recording what happens into the log. Year keeps a running time t_ that each step advances by
 * fixed or random durations, and it sets the virtual clock to t_ before every record. All
 * randomness, the weak-fact draws included through ChildRnd, comes from the child's generator.
 * Arithmetic checks feed facts_, so adaptive days can aim at slow facts, and quiz answers feed the
 * character memories that choose what the review asks.
 */
#include "SimulatedYear.h"

#include "ReviewSchedule.h"
#include "Rnd.h"
#include "SimulatedChild.h"
#include "WeakFactDrawer.h"

#include <algorithm>

namespace progress {

namespace {

constexpr TimeMs second = 1000;
constexpr TimeMs minute = 60 * second;

const char16_t* const lessonText =
    u"一二三四五六七八九十上下大小人口手足目耳日月水火山石田土木禾竹天地云雨风花草树鸟鱼虫牛羊马"
    u"鸡鸭猫狗米白红黄绿蓝黑开关来去出入左右前后东西南北里外中早晚春夏秋冬年今明昨爸妈哥姐弟妹我你"
    u"他她们的是不了在有个这那和也好多少长短高低远近老新旧男女子儿学校书本笔写字读看听说唱跳走跑飞"
    u"坐立门窗家车船桥路河江海田园村城工电话灯光星亮夜太阳公朋友同师问答对错真会能要想爱心快乐笑哭"
    u"生病医吃喝饭菜果瓜桃香甜冷热床头衣服鞋帽洗刷牙毛巾杯碗刀桌椅球画歌舞船只条片块双张把颗棵朵"
    u"美丽可以自己方向角边半分钟点什么怎样为谁哪里每次又再还都很最太真正地得着过给从到会被让叫做";

// The simulation's own draws, through the programs' seam.
class ChildRnd : public ui::Rnd {
public:
    explicit ChildRnd(SimulatedChild& child) : child_(child) {}
    double next() override { return child_.uniform(); }
    // Does nothing, because the draws already follow the child's seed.
    void seedFromClock() override {}

private:
    SimulatedChild& child_;
};

class Year {
public:
    Year(ProgressLog& log, VirtualClock& clock, const YearOptions& options)
        : log_(log),
          clock_(clock),
          options_(options),
          child_(options.seed),
          rnd_(child_),
          lessons_(options.lessons.empty() ? builtInLessons() : options.lessons) {}

    std::size_t run() {
        QDate day = options_.firstDay;
        // practised counts only practice days, while day moves on at every pass, skipped days
        // included.
        for (int practised = 0; practised < options_.practiceDays; day = day.addDays(1)) {
            // Every sixth day from the first is skipped (offsets 5, 11, 17 …), so 300 practice
            // days span offsets 0 to 358.
            if (options_.firstDay.daysTo(day) % 6 == 5) continue;
            const double minutes = options_.minutesPerDay;
            // Each session starts at a random moment between 18:00 and 18:30 local time.
            t_ = clock_.startOf(day) + 18 * 60 * minute + static_cast<TimeMs>(30 * minute * child_.uniform());
            // The day's minutes are split 40, 45 and 15 percent, and the minute added between
            // activities falls outside these budgets.
            kalvo(practised, static_cast<TimeMs>(0.4 * minutes * minute));
            t_ += minute;
            vorda(practised, static_cast<TimeMs>(0.45 * minutes * minute));
            t_ += minute;
            pimbra(static_cast<TimeMs>(0.15 * minutes * minute));
            ++practised;
        }
        return events_;
    }

private:
    void record(const Event& e) {
        // Setting the clock first makes the log stamp the event with the simulated time.
        clock_.set(t_);
        log_.record(e);
        ++events_;
    }

    int uniformInt(int low, int high) {
        // The min keeps the result within high even if rounding lifts the product to the count.
        // Example: 0..2 maps [0, 1) onto 0, 1 and 2 by thirds.
        return low + std::min(high - low, static_cast<int>((high - low + 1) * child_.uniform()));
    }

    // ---- kalvo ----

    std::pair<Operation, int> kalvoChoice(int practised) const {
        // The share of the year already practised picks the operation. Example: day 100 of 300
        // gives p ≈ 0.33, which is addition within 10. On days in the 0.55–0.7 band, odd days add
        // and even days subtract.
        const double p = static_cast<double>(practised) / options_.practiceDays;
        if (p < 0.2) return {Operation::Add, 5};
        if (p < 0.4) return {Operation::Add, 10};
        if (p < 0.55) return {Operation::SubtractNotAbove, 10};
        if (p < 0.7) return {practised % 2 ? Operation::Add : Operation::SubtractNotAbove, 10};
        if (p < 0.85) return {Operation::Multiply, 5};
        return {practised % 3 ? Operation::Multiply : Operation::SubtractFree, 10};
    }

    void kalvo(int practised, TimeMs budget) {
        const auto [operation, high] = kalvoChoice(practised);
        // Odd practice days draw weak facts first.
        const bool adaptive = practised % 2 == 1;
        const TimeMs end = t_ + budget;
        while (t_ < end) {
            // The random numbers stand unless drawWeakFact returns a problem.
            int first = uniformInt(0, high), second = uniformInt(0, high);
            if (adaptive)
                if (const auto drawn = drawWeakFact(facts_, operation, 0, high, rnd_))
                    first = drawn->first, second = drawn->second;
            // A SubtractNotAbove problem never asks for a negative result.
            if (operation == Operation::SubtractNotAbove && second > first) std::swap(first, second);
            record(ProblemAsked{operation, first, second, 0, high});
            t_ += 1500;  // read out
            const int expected = operation == Operation::Add        ? first + second
                                 : operation == Operation::Multiply ? first * second
                                                                    : first - second;
            const SimulatedChild::Sum sum = child_.solve(factOf(operation, first, second));
            t_ += sum.ms;
            // A wrong first answer is 1 or 2 above the expected value. The second try is right 85%
            // of the time and otherwise one below.
            check(operation, first, second, sum.right ? expected : expected + 1 + uniformInt(0, 1), sum.right, sum.ms,
                  1);
            t_ += 1200;  // praise or the wrong-answer phrase
            if (!sum.right) {
                const int ms = 1500 + uniformInt(0, 3000);
                t_ += ms;
                const bool right = child_.uniform() < 0.85;
                check(operation, first, second, right ? expected : expected - 1, right, ms, 2);
                t_ += 1200;
            }
            t_ += 300;  // Enter asks the next problem
        }
    }

    void check(Operation operation, int first, int second, int answer, bool right, int ms, int attempt) {
        const AnswerChecked c{operation, first, second, QString::number(answer), right, ms, attempt};
        record(c);
        // Each check also updates facts_, which drawWeakFact reads on later adaptive days.
        addCheck(facts_, {t_, c});
    }

    // ---- vorda ----

    void vorda(int practised, TimeMs budget) {
        const TimeMs end = t_ + budget;
        const int count = static_cast<int>(lessons_.size());
        // Lessons move on evenly over the first four fifths of the days, and the last lesson stays
        // after that. Example: with 10 lessons and 300 days, day 120 studies index 120 · 10 / 240
        // = 5, and every day from 216 on stays on index 9. The max guards the divisor when
        // practiceDays is below 2.
        const int index = std::min(count - 1, practised * count / std::max(1, options_.practiceDays * 4 / 5));
        const LessonCharacters& lesson = lessons_[static_cast<std::size_t>(index)];
        record(LessonOpened{lesson.lesson});
        t_ += 3 * second;
        // A lesson is read aloud and learnt only on the first day it comes up, and its characters
        // join studied_ just once.
        const bool firstTime = index != lastLesson_;
        lastLesson_ = index;
        if (firstTime) {
            QString whole;
            for (const auto& c : lesson.characters) whole += c;
            record(ReadAloud{lesson.lesson, Reading::Lesson, whole});
            t_ += 700 * static_cast<TimeMs>(lesson.characters.size());
            for (int row = 0; row < 3; ++row) {
                // Three rows of four characters cover a 12-character lesson.
                record(ReadAloud{lesson.lesson, Reading::Row, whole.mid(row * 4, 4)});
                t_ += 3500;
            }
            for (const auto& c : lesson.characters) child_.learn(c, t_);
            studied_.insert(studied_.end(), lesson.characters.begin(), lesson.characters.end());
        }
        for (int i = 0; i < 4; ++i) {
            const auto& c = lesson.characters[static_cast<std::size_t>(
                uniformInt(0, static_cast<int>(lesson.characters.size()) - 1))];
            record(ReadAloud{lesson.lesson, Reading::Character, c});
            t_ += 2500;
        }
        // The review may run until two thirds of the vorda budget, and the quiz takes whatever is
        // left.
        review(end - budget / 3);
        quiz(lesson.lesson, lesson.characters, end);
    }

    void review(TimeMs end) {
        // The memories are refitted from every stored answer on the first review and on every
        // seventh one after. Between refits, question() adds each answer to them directly.
        if (practisedSinceFit_++ % 7 == 0) memories_ = CharacterMemories::fromAnswers(answers_);
        ReviewSession session(charactersDue(memories_, t_));
        int score = 0;
        // At least three studied characters are needed to fill the choices.
        while (!session.finished() && t_ < end && studied_.size() >= 3) {
            const QString target = session.current();
            const bool right = question(0, target, studied_, score);
            session.answered(right);
        }
    }

    void quiz(int lesson, const std::vector<QString>& characters, TimeMs end) {
        int score = 0;
        while (t_ < end && characters.size() >= 3) {
            const QString& target =
                characters[static_cast<std::size_t>(uniformInt(0, static_cast<int>(characters.size()) - 1))];
            question(lesson, target, characters, score);
        }
    }

    // Asks one question about target with two other characters of pool; true when it was answered right.
    bool question(int lesson, const QString& target, const std::vector<QString>& pool, int& score) {
        std::array<QString, 3> choices;
        const int place = uniformInt(0, 2);
        choices[static_cast<std::size_t>(place)] = target;
        for (int i = 0; i < 3; ++i) {
            if (i == place) continue;
            QString other;
            // Draws again until the character is not already among the choices, so the three
            // differ.
            do other = pool[static_cast<std::size_t>(uniformInt(0, static_cast<int>(pool.size()) - 1))];
            while (std::find(choices.begin(), choices.end(), other) != choices.end());
            choices[static_cast<std::size_t>(i)] = other;
        }
        t_ += 600;  // the character spoken
        const SimulatedChild::QuizChoice c = child_.answer(target, choices, t_);
        t_ += c.ms;
        const QuizAnswered a{lesson, target, choices, choices[static_cast<std::size_t>(c.chosen)], c.right, c.ms};
        record(a);
        answers_.push_back({t_, a});
        memories_.add({t_, a});
        // The score moves by one per answer, so it only crosses a multiple of 31 by landing on
        // one. A right answer that lifts it to 31, 62 … 186 records that badge level, and one that
        // climbs back after a drop records it again.
        const int level = score / 31;
        score += c.right ? 1 : -1;
        if (score > 0 && score / 31 > level && score / 31 <= 6) record(BadgeEarned{lesson, score / 31});
        t_ += 1500;  // praise or the wrong-answer clip, and the next question

        return c.right;
    }

    // ---- Pimbra ----

    void pimbra(TimeMs budget) {
        static const std::pair<const char16_t*, MovieKind> movies[] = {
            {u"a", MovieKind::Pinyin},        {u"o", MovieKind::Pinyin},          {u"e", MovieKind::Pinyin},
            {u"b", MovieKind::Pinyin},        {u"p", MovieKind::Pinyin},          {u"zh", MovieKind::Pinyin},
            {u"ü", MovieKind::Pinyin},        {u"ang", MovieKind::Pinyin},        {u"小星星", MovieKind::Song},
            {u"一二三四五", MovieKind::Song}, {u"中国地图拼图", MovieKind::Game},
        };
        const TimeMs end = t_ + budget;
        while (t_ < end) {
            // Each watch lasts one to four minutes and is cut at the end of the budget, so the
            // last one may be shorter.
            const auto& [item, kind] = movies[static_cast<std::size_t>(uniformInt(0, std::size(movies) - 1))];
            const TimeMs watched =
                std::min<TimeMs>(end - t_, minute + static_cast<TimeMs>(3 * minute * child_.uniform()));
            t_ += watched;
            // It is recorded after t_ has moved on, so the stamp marks the end of watching.
            record(MovieWatched{QString::fromUtf16(item), kind, watched});
        }
    }

    ProgressLog& log_;
    VirtualClock& clock_;
    const YearOptions& options_;
    SimulatedChild child_;
    ChildRnd rnd_;
    std::vector<LessonCharacters> lessons_;
    TimeMs t_ = 0;
    std::size_t events_ = 0;
    FactMemories facts_;
    int lastLesson_ = -1;
    std::vector<QString> studied_;
    std::vector<Stamped<QuizAnswered>> answers_;
    CharacterMemories memories_;
    int practisedSinceFit_ = 0;
};

}  // namespace

// Keeps the first occurrence of each character in text order and cuts the distinct characters into
// consecutive lessons of 12. A remainder of fewer than 12 is left out.
std::vector<LessonCharacters> builtInLessons() {
    const QString all = QString::fromUtf16(lessonText);
    std::vector<QString> distinct;
    for (const QChar c : all)
        if (std::find(distinct.begin(), distinct.end(), QString(c)) == distinct.end()) distinct.push_back(QString(c));
    std::vector<LessonCharacters> lessons;
    constexpr std::size_t perLesson = 12;
    for (std::size_t i = 0; i + perLesson <= distinct.size(); i += perLesson)
        lessons.push_back({static_cast<int>(lessons.size()) + 1,
                           std::vector<QString>(distinct.begin() + static_cast<std::ptrdiff_t>(i),
                                                distinct.begin() + static_cast<std::ptrdiff_t>(i + perLesson))});
    return lessons;
}

std::size_t simulateYear(ProgressLog& log, VirtualClock& clock, const YearOptions& options) {
    // Each call builds a new Year, whose child starts its generator from options.seed.
    return Year(log, clock, options).run();
}

}  // namespace progress
