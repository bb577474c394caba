#pragma once

#include <QString>
#include <ostream>

// A failing test shows a text as the text, not as its UTF-16 units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
