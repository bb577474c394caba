#pragma once

#include <string>

// The two voices of the default content and the text that goes to the speech engine for one word.
namespace speech {

enum class Voice { female, male };

struct Phrase {
    std::string text;     // the word as written, e.g. "等于"
    std::string reading;  // optional engine input that says it right: pinyin with tone numbers ("deng3 yu2")
                          // or espeak phonemes in double brackets ("[[t'@21N ;'y35]]")

    const std::string& input() const { return reading.empty() ? text : reading; }
};

}  // namespace speech
