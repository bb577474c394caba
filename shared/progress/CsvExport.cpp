/*
 * Turns a History into a CSV table for spreadsheets. Each event type has a rowOf overload that
 * fills seven text columns. writeCsv gathers every list into one time-sorted list and puts each
 * row's local time in front using TimeText. It streams the UTF-8 bytes to the device in chunks,
 * quoting fields as appendField decides and ending lines with CRLF.
 */
#include "CsvExport.h"

#include <QIODevice>
#include <algorithm>

namespace progress {

namespace {

// One row without its time column, in the header's order after 时间; fields left empty come out as
// blank cells.
struct Row {
    QString program, event, content, answer, right, ms, note;
};

QString rightText(bool right) { return right ? QStringLiteral("对") : QStringLiteral("错"); }

QString lessonText(int lesson) { return QStringLiteral("第%1课").arg(lesson); }

QString problemText(Operation op, int first, int second) {
    return QString::number(first) + operationSign(op) + QString::number(second);
}

Row rowOf(const ProblemAsked& e) {
    return {QStringLiteral("kalvo"),
            QStringLiteral("出题"),
            problemText(e.operation, e.first, e.second),
            {},
            {},
            {},
            QStringLiteral("%1，范围 %2 到 %3").arg(operationName(e.operation)).arg(e.low).arg(e.high)};
}

Row rowOf(const AnswerChecked& e) {
    return {QStringLiteral("kalvo"),
            QStringLiteral("答题"),
            problemText(e.operation, e.first, e.second),
            e.answer,
            rightText(e.right),
            QString::number(e.ms),
            QStringLiteral("%1，第%2次").arg(operationName(e.operation)).arg(e.attempt)};
}

Row rowOf(const LessonOpened& e) {
    return {QStringLiteral("vorda"), QStringLiteral("选课"), lessonText(e.lesson), {}, {}, {}, {}};
}

Row rowOf(const ReadAloud& e) {
    // Any value other than Character or Row is written as the whole-lesson reading.
    const QString what = e.what == Reading::Character ? QStringLiteral("读字")
                         : e.what == Reading::Row     ? QStringLiteral("读一行")
                                                      : QStringLiteral("读全篇");
    return {QStringLiteral("vorda"), what, e.text, {}, {}, {}, lessonText(e.lesson)};
}

// lesson 0 marks the review across lessons, which gets its own event name and leaves the lesson
// out of the note.
Row rowOf(const QuizAnswered& e) {
    const QString choices =
        QStringLiteral("选项 ") + e.choices[0] + QLatin1Char(' ') + e.choices[1] + QLatin1Char(' ') + e.choices[2];
    return {QStringLiteral("vorda"),
            e.lesson == 0 ? QStringLiteral("复习") : QStringLiteral("听音选字"),
            e.target,
            e.chosen,
            rightText(e.right),
            QString::number(e.ms),
            e.lesson == 0 ? choices : choices + QStringLiteral("，") + lessonText(e.lesson)};
}

Row rowOf(const BadgeEarned& e) {
    return {QStringLiteral("vorda"), QStringLiteral("得到奖章"), QStringLiteral("第%1枚").arg(e.badge), {}, {}, {},
            lessonText(e.lesson)};
}

Row rowOf(const WritingPractised& e) {
    return {QStringLiteral("vorda"),
            QStringLiteral("写字"),
            e.character,
            {},
            {},
            {},
            QStringLiteral("%1，笔画 %2，写错 %3").arg(e.mode).arg(e.strokes).arg(e.misses)};
}

Row rowOf(const MovieWatched& e) {
    // Any kind other than Pinyin or Song is written as a game.
    const QString what = e.kind == MovieKind::Pinyin ? QStringLiteral("看拼音")
                         : e.kind == MovieKind::Song ? QStringLiteral("听儿歌")
                                                     : QStringLiteral("玩游戏");
    return {QStringLiteral("Pimbra"), what, e.item, {}, {}, QString::number(e.ms), {}};
}

// Quotes a field only when it holds a comma, quote, CR or LF, doubling inner quotes, so a"b
// becomes "a""b". Scanning the UTF-8 bytes is enough because these ASCII bytes never occur inside
// a multibyte character.
void appendField(QByteArray& line, const QString& field) {
    const QByteArray utf8 = field.toUtf8();
    if (utf8.contains(',') || utf8.contains('"') || utf8.contains('\n') || utf8.contains('\r')) {
        line += '"';
        line += QByteArray(utf8).replace("\"", "\"\"");
        line += '"';
    } else {
        line += utf8;
    }
}

// Puts commas only between fields and ends every line, the last one too, with CRLF.
void appendLine(QByteArray& out, std::initializer_list<QString> fields) {
    bool firstField = true;
    for (const QString& f : fields) {
        if (!firstField) out += ',';
        appendField(out, f);
        firstField = false;
    }
    out += "\r\n";
}

// Local time of day as the clock's days give it, computed without a time zone lookup for each row of a day.
class TimeText {
public:
    explicit TimeText(const Clock& clock) : clock_(clock) {}
    // Caches the day holding t and its bounds, and looks them up again only when t leaves [start_,
    // end_). Since start_ and end_ both begin at 0, that range is empty, so the first call always
    // looks up.
    QString operator()(TimeMs t) {
        if (t < start_ || t >= end_) {
            day_ = clock_.dayOf(t);
            start_ = clock_.startOf(day_);
            end_ = clock_.startOf(day_.addDays(1));
        }
        // Seconds since the day's start, split into hours, minutes and seconds: 3725 s gives
        // 01:02:05. The hours count time elapsed since the day began.
        const TimeMs s = (t - start_) / 1000;
        return day_.toString(Qt::ISODate) + QStringLiteral(" %1:%2:%3")
                                                .arg(s / 3600, 2, 10, QLatin1Char('0'))
                                                .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                                                .arg(s % 60, 2, 10, QLatin1Char('0'));
    }

private:
    const Clock& clock_;
    QDate day_;
    TimeMs start_ = 0;
    TimeMs end_ = 0;
};

}  // namespace

// Multiply, and any value outside the listed ones, reaches the final return and is named 乘法.
QString operationName(Operation operation) {
    switch (operation) {
        case Operation::Add:
            return QStringLiteral("加法");
        case Operation::SubtractNotAbove:
            return QStringLiteral("减法一");
        case Operation::SubtractFree:
            return QStringLiteral("减法二");
        case Operation::Multiply:
            break;
    }
    return QStringLiteral("乘法");
}

// Both subtractions share the minus sign; Multiply and any unlisted value get ×.
QString operationSign(Operation operation) {
    switch (operation) {
        case Operation::Add:
            return QStringLiteral("+");
        case Operation::SubtractNotAbove:
        case Operation::SubtractFree:
            return QStringLiteral("-");
        case Operation::Multiply:
            break;
    }
    return QStringLiteral("×");
}

// Equal stamps keep the order in which forEachList visits the lists (kind by kind) and, within a
// list, their stored order, because the sort is stable.
bool writeCsv(const History& history, const Clock& clock, QIODevice& out) {
    struct Entry {
        TimeMs at;
        Row row;
    };
    std::vector<Entry> entries;
    // size() sums all eight lists, so the vector never reallocates while it is filled.
    entries.reserve(history.size());
    forEachList(history, [&](const auto& list) {
        for (const auto& s : list) entries.push_back({s.at, rowOf(s.event)});
    });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.at < b.at; });

    // The byte-order mark goes first, before the header row.
    QByteArray chunk("\xEF\xBB\xBF");
    appendLine(chunk, {QStringLiteral("时间"), QStringLiteral("程序"), QStringLiteral("事件"), QStringLiteral("内容"),
                       QStringLiteral("回答"), QStringLiteral("对错"), QStringLiteral("用时（毫秒）"),
                       QStringLiteral("说明")});
    TimeText timeText(clock);
    for (const Entry& e : entries) {
        const Row& r = e.row;
        appendLine(chunk, {timeText(e.at), r.program, r.event, r.content, r.answer, r.right, r.ms, r.note});
        // Writes out whenever the buffer passes 64 KiB, which keeps memory bounded for long
        // histories. A short write returns false, and whatever was already written stays on the
        // device.
        if (chunk.size() > (1 << 16)) {
            if (out.write(chunk) != chunk.size()) return false;
            chunk.clear();
        }
    }
    // Flushes the rest; for an empty history this is only the mark and the header line.
    return out.write(chunk) == chunk.size();
}

}  // namespace progress
