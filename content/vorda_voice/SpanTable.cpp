/*
 * Parses the span list. The first line must be the header, and each later line needs five
 * tab-separated fields: a non-negative start, an end after it, a known table name, a word that is
 * not empty, and a pinyin. Parsing stops at the first bad line and returns the spans read before
 * it together with the problem. readSpanTable adds the path to that problem. lessonOfTable also
 * tells the planner which tables are lesson tables.
 */
#include "SpanTable.h"

#include <QFile>
#include <QStringList>

namespace vordavoice {
namespace {

const QString header = QStringLiteral("from\tto\ttable\tword\tpinyin");

// toInt refuses anything that is not a whole number in int range, e.g. "1.5" or "12ms", and
// negative values are refused here.
bool readMs(const QString& field, std::int32_t& out) {
    bool ok = false;
    const int value = field.toInt(&ok);
    if (!ok || value < 0) return false;
    out = value;
    return true;
}

}  // namespace

SpanTable parseSpanTable(const QString& text) {
    SpanTable table;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The header is compared after trimming, so a trailing \r or trailing spaces still match.
    if (lines.isEmpty() || lines.front().trimmed() != header) {
        table.problem = QStringLiteral("line 1: expected the header \"from\\tto\\ttable\\tword\\tpinyin\"");
        return table;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        // The \r of CRLF files is removed before splitting, so it does not end up in the pinyin
        // field. A line of spaces is not empty and fails the field count.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.isEmpty()) continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        NamedSpan span;
        const auto where = QStringLiteral("line %1: ").arg(i + 1);
        if (fields.size() != 5) {
            table.problem = where + QStringLiteral("expected 5 tab-separated fields, found %1").arg(fields.size());
            return table;
        }
        // Equal ends such as 100 and 100 are refused because the end must come after the start.
        if (!readMs(fields[0], span.from) || !readMs(fields[1], span.to) || span.to <= span.from) {
            table.problem = where + QStringLiteral("the span must be two whole milliseconds, the end after the start");
            return table;
        }
        span.table = fields[2];
        span.word = fields[3];
        span.pinyin = fields[4];
        // Accepts only recnum, duoyin and lesson_ followed by digits.
        if (span.table != QStringLiteral("recnum") && span.table != QStringLiteral("duoyin") &&
            lessonOfTable(span.table) < 0) {
            table.problem = where + QStringLiteral("unknown table \"%1\"").arg(span.table);
            return table;
        }
        if (span.word.isEmpty()) {
            table.problem = where + QStringLiteral("the word is empty");
            return table;
        }
        table.spans.push_back(span);
    }
    return table;
}

SpanTable readSpanTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SpanTable table;
        table.problem = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return table;
    }
    SpanTable table = parseSpanTable(QString::fromUtf8(file.readAll()));
    if (!table.problem.isEmpty()) table.problem = path + QStringLiteral(", ") + table.problem;
    return table;
}

std::int32_t lessonOfTable(const QString& table) {
    static const QString prefix = QStringLiteral("lesson_");
    // "lesson_" alone is refused. The digit check below refuses signs such as "lesson_-3", which
    // toInt would accept. "lesson_007" gives 7, and too many digits fail toInt and give -1.
    if (!table.startsWith(prefix) || table.size() == prefix.size()) return -1;
    const QString digits = table.mid(prefix.size());
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    bool ok = false;
    const int id = digits.toInt(&ok);
    return ok ? id : -1;
}

}  // namespace vordavoice
