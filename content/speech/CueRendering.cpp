/*
 * Speaks cues into a silent Recording: each cue's millisecond span becomes a sample range, and the
 * fitter's samples for exactly that many samples are written there.
 */
#include "CueRendering.h"

namespace speech {

Recording renderCues(const std::vector<Cue>& cues, int lengthMs, SpanFitter& fitter) {
    Recording recording(fitter.sampleRate(), lengthMs);
    for (const Cue& cue : cues) {
        const Recording::Range span = recording.range(cue.startMs, cue.endMs);
        recording.put(span.begin, fitter.fit(cue.phrase, cue.voice, span.size()).samples);
    }
    return recording;
}

}  // namespace speech
