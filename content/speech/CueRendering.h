#pragma once

#include "Cue.h"
#include "Recording.h"
#include "SpanFitter.h"

#include <vector>

namespace speech {

// Speaks every cue into its span of a silent recording of `lengthMs`. The cues must have passed checkCues.
Recording renderCues(const std::vector<Cue>& cues, int lengthMs, SpanFitter& fitter);

}  // namespace speech
