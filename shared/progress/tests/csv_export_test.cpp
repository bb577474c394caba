// The table for a teacher.
#include "CsvExport.h"
#include "MemoryProgressLog.h"
#include "QStringPrinter.h"
#include "VirtualClock.h"

#include <gtest/gtest.h>
#include <QBuffer>

using namespace progress;

namespace {

// Writes into an in-memory buffer and checks the framing: a UTF-8 byte order mark first and CRLF
// last. The final CRLF and the three mark bytes are dropped before splitting on LF, so every line
// but the last keeps its \r, as the expected rows show.
QList<QByteArray> csvLines(const History& history, const Clock& clock) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(writeCsv(history, clock, buffer));
    QByteArray data = buffer.data();
    EXPECT_TRUE(data.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(data.endsWith("\r\n"));
    data.chop(2);
    return data.mid(3).split('\n');
}

}  // namespace

TEST(writeCsv, OneRowPerEventInTimeOrderInTheChildsLocalTime) {
    // Two seconds before midnight at UTC+8: the first event falls on the 3rd and those 3.5 s later
    // on the 4th, in the child's local time.
    VirtualClock clock(QDateTime(QDate(2025, 3, 3), QTime(23, 59, 58), Qt::OffsetFromUTC, 8 * 3600));
    MemoryProgressLog log(clock);
    log.record(ProblemAsked{Operation::SubtractNotAbove, 9, 4, 0, 10});
    clock.advance(3500);
    log.record(AnswerChecked{Operation::SubtractNotAbove, 9, 4, "5", true, 2100, 1});
    clock.advance(1);
    log.record(QuizAnswered{0, "加", {"家", "加", "鸟"}, "家", false, 2750});
    clock.advance(1);
    log.record(MovieWatched{"小星星", MovieKind::Song, 95'000});
    clock.advance(1);
    log.record(ReadAloud{3, Reading::Row, "我们,\"小鸟\""});

    const QList<QByteArray> lines = csvLines(log.read(allKinds), clock);
    const QStringList expected = {
        "时间,程序,事件,内容,回答,对错,用时（毫秒）,说明\r",
        "2025-03-03 23:59:58,kalvo,出题,9-4,,,,减法一，范围 0 到 10\r",
        "2025-03-04 00:00:01,kalvo,答题,9-4,5,对,2100,减法一，第1次\r",
        "2025-03-04 00:00:01,vorda,复习,加,家,错,2750,选项 家 加 鸟\r",
        "2025-03-04 00:00:01,Pimbra,听儿歌,小星星,,,95000,\r",
        "2025-03-04 00:00:01,vorda,读一行,\"我们,\"\"小鸟\"\"\",,,,第3课",
    };
    ASSERT_EQ(lines.size(), expected.size());
    // Comparing as std::string gives readable text when a row differs.
    for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].toStdString(), expected[i].toStdString());
}

TEST(writeCsv, AnEmptyHistoryIsTheHeadingAlone) {
    VirtualClock clock(QDateTime(QDate(2025, 3, 3), QTime(12, 0), Qt::OffsetFromUTC, 8 * 3600));
    // With no events only the heading line is written.
    EXPECT_EQ(csvLines(History{}, clock).size(), 1);
}
