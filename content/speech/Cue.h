#pragma once

#include "Voice.h"

namespace speech {

// One word of a recording: what to say, in which voice, and the span of the recording it must stay inside.
struct Cue {
    int startMs = 0;
    int endMs = 0;
    Voice voice = Voice::female;
    Phrase phrase;
};

}  // namespace speech
