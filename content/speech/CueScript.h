#pragma once

#include "Cue.h"

#include <istream>
#include <string>
#include <vector>

// The text form of a list of cues, one a line, fields separated by tabs:
//     start ms <TAB> end ms <TAB> female|male <TAB> text [<TAB> reading]
// Empty lines and lines starting with '#' are skipped.
namespace speech {

struct CueScript {
    std::vector<Cue> cues;
    std::string error;  // empty when every line was read; else the first bad line and what is wrong with it
};

CueScript readCueScript(std::istream& in);

// Empty when every cue lies inside a recording of `lengthMs`, has a positive length, something to say, and no
// two cues overlap; else what is wrong.
std::string checkCues(const std::vector<Cue>& cues, int lengthMs);

}  // namespace speech
