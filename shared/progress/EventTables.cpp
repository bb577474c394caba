/*
 * Stores each Event alternative in its own SQLite table, described by a Table<T> specialization
 * that names the table and columns and binds and reads the fields. The insert and select SQL is
 * built from those names. EventInserter and EventReader each prepare one statement per alternative
 * in their constructors, held at the variant's index. Inserting binds the stamp as parameter 1 and
 * the event's fields from 2 on. Reading steps each requested kind's statement over a span into the
 * matching History list, and deleteAllEvents empties the tables one after another.
 */
#include "EventTables.h"

#include <optional>
#include <string>

namespace progress {

namespace {

using sqlite::bindText;
using sqlite::text;

// Reads 32-bit values; only the stamp and a movie's length are read as 64-bit.
int integer(sqlite3_stmt* s, int column) { return sqlite3_column_int(s, column); }

// Accepts only stored numbers from 0 through last, so a row with an unknown enum value gives
// nullopt and the reader passes over it. Every enum used here counts up from 0 without gaps.
template <typename E>
std::optional<E> enumFrom(int value, E last) {
    if (value < 0 || value > static_cast<int>(last)) return std::nullopt;
    return static_cast<E>(value);
}

// Each event type's table: its name, its columns after "at", how an event is bound from parameter 2 on and how
// one is read back from column 1 on.
template <typename T>
struct Table;

template <>
struct Table<ProblemAsked> {
    static constexpr const char* name = "problem";
    static constexpr const char* columns = "operation, first, second, low, high";
    // Parameter 1 is the stamp, bound by the inserter, so the fields go to 2 onward in the order
    // of columns.
    static void bind(sqlite3_stmt* s, const ProblemAsked& e) {
        sqlite3_bind_int(s, 2, static_cast<int>(e.operation));
        sqlite3_bind_int(s, 3, e.first);
        sqlite3_bind_int(s, 4, e.second);
        sqlite3_bind_int(s, 5, e.low);
        sqlite3_bind_int(s, 6, e.high);
    }
    static std::optional<ProblemAsked> read(sqlite3_stmt* s) {
        // Column 0 is at, so the event's columns are read from 1 onward.
        const auto op = enumFrom(integer(s, 1), Operation::Multiply);
        if (!op) return std::nullopt;
        return ProblemAsked{*op, integer(s, 2), integer(s, 3), integer(s, 4), integer(s, 5)};
    }
};

template <>
struct Table<AnswerChecked> {
    static constexpr const char* name = "answer_check";
    static constexpr const char* columns = "operation, first, second, answer, right, ms, attempt";
    static void bind(sqlite3_stmt* s, const AnswerChecked& e) {
        sqlite3_bind_int(s, 2, static_cast<int>(e.operation));
        sqlite3_bind_int(s, 3, e.first);
        sqlite3_bind_int(s, 4, e.second);
        bindText(s, 5, e.answer);
        sqlite3_bind_int(s, 6, e.right ? 1 : 0);
        sqlite3_bind_int(s, 7, e.ms);
        sqlite3_bind_int(s, 8, e.attempt);
    }
    static std::optional<AnswerChecked> read(sqlite3_stmt* s) {
        const auto op = enumFrom(integer(s, 1), Operation::Multiply);
        if (!op) return std::nullopt;
        // right is stored as 0 or 1, and any nonzero value reads back as true.
        return AnswerChecked{*op,           integer(s, 2), integer(s, 3), text(s, 4), integer(s, 5) != 0,
                             integer(s, 6), integer(s, 7)};
    }
};

template <>
struct Table<LessonOpened> {
    static constexpr const char* name = "lesson_opened";
    static constexpr const char* columns = "lesson";
    static void bind(sqlite3_stmt* s, const LessonOpened& e) { sqlite3_bind_int(s, 2, e.lesson); }
    static std::optional<LessonOpened> read(sqlite3_stmt* s) { return LessonOpened{integer(s, 1)}; }
};

template <>
struct Table<ReadAloud> {
    static constexpr const char* name = "read_aloud";
    static constexpr const char* columns = "lesson, what, text";
    static void bind(sqlite3_stmt* s, const ReadAloud& e) {
        sqlite3_bind_int(s, 2, e.lesson);
        sqlite3_bind_int(s, 3, static_cast<int>(e.what));
        bindText(s, 4, e.text);
    }
    static std::optional<ReadAloud> read(sqlite3_stmt* s) {
        const auto what = enumFrom(integer(s, 2), Reading::Lesson);
        if (!what) return std::nullopt;
        return ReadAloud{integer(s, 1), *what, text(s, 3)};
    }
};

template <>
struct Table<QuizAnswered> {
    static constexpr const char* name = "quiz_answer";
    static constexpr const char* columns = "lesson, target, choice_a, choice_b, choice_c, chosen, right, ms";
    static void bind(sqlite3_stmt* s, const QuizAnswered& e) {
        sqlite3_bind_int(s, 2, e.lesson);
        bindText(s, 3, e.target);
        // The three choices go to parameters 4, 5 and 6, matching choice_a through choice_c.
        for (int i = 0; i < 3; ++i) bindText(s, 4 + i, e.choices[static_cast<std::size_t>(i)]);
        bindText(s, 7, e.chosen);
        sqlite3_bind_int(s, 8, e.right ? 1 : 0);
        sqlite3_bind_int(s, 9, e.ms);
    }
    static std::optional<QuizAnswered> read(sqlite3_stmt* s) {
        return QuizAnswered{integer(s, 1), text(s, 2),         {text(s, 3), text(s, 4), text(s, 5)},
                            text(s, 6),    integer(s, 7) != 0, integer(s, 8)};
    }
};

template <>
struct Table<BadgeEarned> {
    static constexpr const char* name = "badge";
    static constexpr const char* columns = "lesson, badge";
    static void bind(sqlite3_stmt* s, const BadgeEarned& e) {
        sqlite3_bind_int(s, 2, e.lesson);
        sqlite3_bind_int(s, 3, e.badge);
    }
    static std::optional<BadgeEarned> read(sqlite3_stmt* s) { return BadgeEarned{integer(s, 1), integer(s, 2)}; }
};

template <>
struct Table<WritingPractised> {
    static constexpr const char* name = "writing";
    static constexpr const char* columns = "character, mode, strokes, misses";
    static void bind(sqlite3_stmt* s, const WritingPractised& e) {
        bindText(s, 2, e.character);
        bindText(s, 3, e.mode);
        sqlite3_bind_int(s, 4, e.strokes);
        sqlite3_bind_int(s, 5, e.misses);
    }
    static std::optional<WritingPractised> read(sqlite3_stmt* s) {
        return WritingPractised{text(s, 1), text(s, 2), integer(s, 3), integer(s, 4)};
    }
};

template <>
struct Table<MovieWatched> {
    static constexpr const char* name = "movie";
    static constexpr const char* columns = "item, kind, ms";
    static void bind(sqlite3_stmt* s, const MovieWatched& e) {
        bindText(s, 2, e.item);
        sqlite3_bind_int(s, 3, static_cast<int>(e.kind));
        // The length is bound as 64-bit to match its std::int64_t field, and read back the same
        // way below.
        sqlite3_bind_int64(s, 4, e.ms);
    }
    static std::optional<MovieWatched> read(sqlite3_stmt* s) {
        const auto kind = enumFrom(integer(s, 2), MovieKind::Game);
        if (!kind) return std::nullopt;
        return MovieWatched{text(s, 1), *kind, sqlite3_column_int64(s, 3)};
    }
};

// Counts names by their commas: "lesson, badge" has one comma, so it gives 2.
int columnCount(const char* columns) {
    int n = 1;
    for (const char* c = columns; *c; ++c) n += *c == ',';
    return n;
}

// An event's number n is how many of its kind came in the same millisecond before it (the writer holds the store
// alone while it inserts).
template <typename T>
std::string insertSql() {
    const std::string table = Table<T>::name;
    // For ProblemAsked this builds INSERT INTO problem (at, n, operation, first, second, low,
    // high) VALUES (?1, (SELECT count(*) FROM problem WHERE at = ?1), ?2, ?3, ?4, ?5, ?6). ?1 is
    // used twice but bound once.
    std::string sql = "INSERT INTO " + table + " (at, n, " + Table<T>::columns +
                      ") VALUES (?1, (SELECT count(*) FROM " + table + " WHERE at = ?1)";
    for (int i = 0; i < columnCount(Table<T>::columns); ++i) sql += ", ?" + std::to_string(i + 2);
    return sql + ")";
}

template <typename T>
std::string selectSql() {
    // Ordering by n after at returns events of the same millisecond in insert order. from is
    // included and to is excluded, as TimeSpan has it.
    return std::string("SELECT at, ") + Table<T>::columns + " FROM " + Table<T>::name +
           " WHERE at >= ?1 AND at < ?2 ORDER BY at, n";
}

// Calls f once per index, in order, passing the index as a compile-time constant so that f can
// name the alternative's type.
template <std::size_t... I, typename F>
void forEachAlternative(std::index_sequence<I...>, F&& f) {
    (f(std::integral_constant<std::size_t, I>{}), ...);
}

template <typename F>
void forEachAlternative(F&& f) {
    forEachAlternative(std::make_index_sequence<std::variant_size_v<Event>>{}, std::forward<F>(f));
}

template <std::size_t I>
using Alternative = std::variant_alternative_t<I, Event>;

}  // namespace

EventInserter::EventInserter(sqlite3* db) {
    // statements_[i] holds the insert for the i-th alternative, so insert can find it by
    // event.index().
    forEachAlternative([&](auto i) { statements_[i] = sqlite::prepare(db, insertSql<Alternative<i>>().c_str()); });
}

int EventInserter::insert(TimeMs at, const Event& event) {
    sqlite3_stmt* s = statements_[event.index()].get();
    // A statement that is not there makes every insert of that kind fail with SQLITE_ERROR.
    if (!s) return SQLITE_ERROR;
    std::visit(
        [&](const auto& e) {
            sqlite3_bind_int64(s, 1, at);
            Table<std::decay_t<decltype(e)>>::bind(s, e);
        },
        event);
    const int rc = sqlite3_step(s);
    // Resetting and clearing the bindings readies the statement for the next event, so no value
    // carries over from this one.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    // SQLITE_DONE is the normal end of an insert and is reported as SQLITE_OK; any other code is
    // passed up unchanged.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

EventReader::EventReader(sqlite3* db) {
    forEachAlternative([&](auto i) { statements_[i] = sqlite::prepare(db, selectSql<Alternative<i>>().c_str()); });
}

int EventReader::read(Kinds kinds, TimeSpan span, History& history) {
    int failure = SQLITE_OK;
    forEachAlternative([&](auto i) {
        using T = Alternative<i>;
        // After one kind fails, the later kinds are skipped, so history keeps whatever was read
        // before the failure.
        if (failure != SQLITE_OK || !kinds.testFlag(kindOf<T>())) return;
        sqlite3_stmt* s = statements_[i].get();
        if (!s) {
            failure = SQLITE_ERROR;
            return;
        }
        sqlite3_bind_int64(s, 1, span.from);
        sqlite3_bind_int64(s, 2, span.to);
        // Rows are appended, so events already in history stay and the new ones follow them.
        auto& list = listOf<T>(history);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            if (auto e = Table<T>::read(s)) list.push_back({sqlite3_column_int64(s, 0), std::move(*e)});
        // If the loop ends with anything other than SQLITE_DONE, that code is kept as the failure.
        if (rc != SQLITE_DONE) failure = rc;
        // Reset even after a failure so the statement can be stepped again; the bindings need no
        // clearing because both are rebound on every call.
        sqlite3_reset(s);
    });
    return failure;
}

int deleteAllEvents(sqlite3* db) {
    int failure = SQLITE_OK;
    forEachAlternative([&](auto i) {
        if (failure != SQLITE_OK) return;
        const std::string sql = std::string("DELETE FROM ") + Table<Alternative<i>>::name;
        // The first failing delete stops the rest, so the tables after it keep their rows.
        failure = sqlite::exec(db, sql.c_str());
    });
    return failure;
}

}  // namespace progress
