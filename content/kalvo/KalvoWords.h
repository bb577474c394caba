#pragma once

#include "ClipTable.h"
#include "Cue.h"

#include <vector>

namespace kalvo {

// The word spoken in each clip of the arithmetic trainer's voice file, with the pinyin the speech engine reads.
speech::Phrase clipWord(Clip clip);

// Every clip of the table as a cue: the female voice in the female spans, the male voice in the male spans.
std::vector<speech::Cue> voiceCues();

// The voice file runs a little past the last clip.
inline constexpr int voiceFileMs = 37000;

}  // namespace kalvo
