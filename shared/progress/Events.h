#pragma once

#include <QFlags>
#include <QString>
#include <array>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

// What the programs record: what happened, in the child's terms, not what the window showed. Every event is
// stamped by the log with the time it was recorded.
namespace progress {

// Milliseconds since 1970-01-01 00:00 UTC.
using TimeMs = std::int64_t;

// ---- kalvo ----

// The operation a problem was asked in, as the child chose it.
enum class Operation {
    Add = 0,               // 加法
    SubtractNotAbove = 1,  // 减法一: the second number is not above the first
    SubtractFree = 2,      // 减法二: both numbers drawn freely, the answer may be negative
    Multiply = 3,          // 乘法
};

// A problem was asked: its operation, its two numbers and the range they were drawn from.
struct ProblemAsked {
    Operation operation = Operation::Add;
    int first = 0;
    int second = 0;
    int low = 0;
    int high = 0;
};

// An answer was checked: the problem it answered, the text typed, whether it was right, the milliseconds from the
// end of reading the problem out to the check, and which try at this problem it was (1 for the first).
struct AnswerChecked {
    Operation operation = Operation::Add;
    int first = 0;
    int second = 0;
    QString answer;
    bool right = false;
    int ms = 0;
    int attempt = 1;
};

// ---- vorda ----

// A lesson was chosen and opened (by its number in the lesson database).
struct LessonOpened {
    int lesson = 0;
};

// What was read aloud: one character, a row or the whole lesson.
enum class Reading { Character = 0, Row = 1, Lesson = 2 };

struct ReadAloud {
    int lesson = 0;
    Reading what = Reading::Character;
    QString text;
};

// A quiz question was answered: the character spoken, the three offered, the one chosen, whether that was right,
// and the milliseconds from the end of the spoken character to the choice. lesson is 0 in the review across
// lessons.
struct QuizAnswered {
    int lesson = 0;
    QString target;
    std::array<QString, 3> choices;
    QString chosen;
    bool right = false;
    int ms = 0;
};

// A reward badge (1 to 6) came up.
struct BadgeEarned {
    int lesson = 0;
    int badge = 0;
};

// A character written in the stroke-writing panel: how it was practised, the strokes written and those missed.
struct WritingPractised {
    QString character;
    QString mode;
    int strokes = 0;
    int misses = 0;
};

// ---- Pimbra ----

enum class MovieKind { Pinyin = 0, Song = 1, Game = 2 };

// A movie was watched, recorded when it ends (another is chosen, it is stopped, or the window closes): the item's
// name as the menu passes it, and how long it played.
struct MovieWatched {
    QString item;
    MovieKind kind = MovieKind::Pinyin;
    std::int64_t ms = 0;
};

using Event = std::variant<ProblemAsked, AnswerChecked, LessonOpened, ReadAloud, QuizAnswered, BadgeEarned,
                           WritingPractised, MovieWatched>;

enum class Program { Kalvo = 0, Vorda = 1, Pimbra = 2 };
constexpr int programCount = 3;

// The program that records events of type T.
template <typename T>
constexpr Program programOf() {
    if constexpr (std::is_same_v<T, ProblemAsked> || std::is_same_v<T, AnswerChecked>)
        return Program::Kalvo;
    else if constexpr (std::is_same_v<T, MovieWatched>)
        return Program::Pimbra;
    else
        return Program::Vorda;
}

// The kinds of events, to ask for some of them.
enum class Kind : unsigned {
    Problems = 1u << 0,
    Checks = 1u << 1,
    LessonsOpened = 1u << 2,
    Readings = 1u << 3,
    QuizAnswers = 1u << 4,
    Badges = 1u << 5,
    Writing = 1u << 6,
    Movies = 1u << 7,
};
Q_DECLARE_FLAGS(Kinds, Kind)
Q_DECLARE_OPERATORS_FOR_FLAGS(Kinds)
inline constexpr Kinds allKinds = Kinds::fromInt(0xff);

// An event with the time it was recorded.
template <typename T>
struct Stamped {
    TimeMs at = 0;
    T event;
};

// Recorded events by kind, each list in time order.
struct History {
    std::vector<Stamped<ProblemAsked>> problems;
    std::vector<Stamped<AnswerChecked>> checks;
    std::vector<Stamped<LessonOpened>> lessonsOpened;
    std::vector<Stamped<ReadAloud>> readings;
    std::vector<Stamped<QuizAnswered>> quizAnswers;
    std::vector<Stamped<BadgeEarned>> badges;
    std::vector<Stamped<WritingPractised>> writing;
    std::vector<Stamped<MovieWatched>> movies;

    std::size_t size() const;
};

// The kind of each event type and its list in a History.
template <typename T>
constexpr Kind kindOf();
template <>
constexpr Kind kindOf<ProblemAsked>() {
    return Kind::Problems;
}
template <>
constexpr Kind kindOf<AnswerChecked>() {
    return Kind::Checks;
}
template <>
constexpr Kind kindOf<LessonOpened>() {
    return Kind::LessonsOpened;
}
template <>
constexpr Kind kindOf<ReadAloud>() {
    return Kind::Readings;
}
template <>
constexpr Kind kindOf<QuizAnswered>() {
    return Kind::QuizAnswers;
}
template <>
constexpr Kind kindOf<BadgeEarned>() {
    return Kind::Badges;
}
template <>
constexpr Kind kindOf<WritingPractised>() {
    return Kind::Writing;
}
template <>
constexpr Kind kindOf<MovieWatched>() {
    return Kind::Movies;
}

template <typename T>
std::vector<Stamped<T>>& listOf(History& h);
template <>
inline std::vector<Stamped<ProblemAsked>>& listOf(History& h) {
    return h.problems;
}
template <>
inline std::vector<Stamped<AnswerChecked>>& listOf(History& h) {
    return h.checks;
}
template <>
inline std::vector<Stamped<LessonOpened>>& listOf(History& h) {
    return h.lessonsOpened;
}
template <>
inline std::vector<Stamped<ReadAloud>>& listOf(History& h) {
    return h.readings;
}
template <>
inline std::vector<Stamped<QuizAnswered>>& listOf(History& h) {
    return h.quizAnswers;
}
template <>
inline std::vector<Stamped<BadgeEarned>>& listOf(History& h) {
    return h.badges;
}
template <>
inline std::vector<Stamped<WritingPractised>>& listOf(History& h) {
    return h.writing;
}
template <>
inline std::vector<Stamped<MovieWatched>>& listOf(History& h) {
    return h.movies;
}

// Calls f(list) for every list of the history (a History or a const History), in the order of the Event
// alternatives.
template <typename H, typename F>
void forEachList(H& h, F&& f) {
    f(h.problems), f(h.checks), f(h.lessonsOpened), f(h.readings), f(h.quizAnswers), f(h.badges), f(h.writing),
        f(h.movies);
}

// A span of time, from included, to excluded.
struct TimeSpan {
    TimeMs from = std::numeric_limits<TimeMs>::min();
    TimeMs to = std::numeric_limits<TimeMs>::max();
    bool contains(TimeMs t) const { return t >= from && t < to; }
};

}  // namespace progress
