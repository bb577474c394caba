#pragma once

#include "Clock.h"
#include "Events.h"

class QIODevice;

namespace progress {

// Writes every event of the history as one row of a table for a teacher, in time order: 时间, 程序, 事件, 内容,
// 回答, 对错, 用时（毫秒）, 说明. The file is CSV (RFC 4180: commas, quotes doubled, CRLF) in UTF-8 with a byte-order
// mark, so spreadsheet programs open the Chinese text as it is. False when the device fails to take it.
bool writeCsv(const History& history, const Clock& clock, QIODevice& out);

// The operation's name ("加法", "减法一", "减法二", "乘法") and its sign in a written problem ("+", "-", "×").
QString operationName(Operation operation);
QString operationSign(Operation operation);

}  // namespace progress
