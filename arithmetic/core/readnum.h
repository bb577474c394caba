#pragma once

#include "Speech.h"

#include <QString>

// Reading numbers, signs and praise aloud in Chinese, word by word from the voice file.
namespace kalvo {

// Speaks a numeric text; false when nothing was spoken (empty text, or beyond what the trainer can read, after
// saying so in a message box).
bool readnumber(Speech& speech, bool girlspeak, const QString& text);
// Speaks a whole number from 1 to 99999 with its place words, then pauses 300 ms.
void readplaces(Speech& speech, bool girlspeak, const QString& text);
// Speaks "+", "-", "*" or "="; any other sign says nothing.
void readsign(Speech& speech, bool girlspeak, const QString& sign);
// One of the five praises, each equally likely.
void praise(Speech& speech, bool girlspeak);

}  // namespace kalvo
