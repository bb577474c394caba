#pragma once

#include "Voice.h"

#include <string_view>
#include <vector>

namespace speech {

// Turns one word into sound: mono samples in [-1, 1] at sampleRate(), at a speaking rate in words per minute.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual int sampleRate() const = 0;
    virtual std::vector<float> say(std::string_view input, Voice voice, int wordsPerMinute) = 0;
};

}  // namespace speech
