#pragma once

#include "ClipTable.h"
#include "Speech.h"

#include <QChar>

// Opening the voice file and playing its clips, one at a time, each waited out exactly.
namespace kalvo {

void opensound(Speech& speech);
void closesound(Speech& speech);
// Plays one clip in the chosen voice and returns when its play time has passed.
void playclip1(Speech& speech, bool girlspeak, Clip clip);
// "0" to "9" speak that digit; any other character says nothing.
void saydigit(Speech& speech, bool girlspeak, QChar digit);
// Cuts whatever is playing and says the wrong-answer phrase.
void saywrong(Speech& speech, bool girlspeak);

}  // namespace kalvo
