/*
 * Dispatches a command word to one engine call, using the file name and span set beforehand; other
 * words do nothing.
 */
#include "MciControl.h"

#include <algorithm>
#include <cctype>

namespace audio {

void MciControl::setCommand(const std::string& command) {
    std::string word = command;
    // Lowercased byte by byte, so "PLAY" and "Play" both match.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "open") {
        engine_.open(fileName_);
    } else if (word == "play") {
        engine_.play(from_, to_);
    } else if (word == "stop") {
        engine_.stop();
    } else if (word == "pause") {
        engine_.pause();
    } else if (word == "close") {
        engine_.close();
    }
}

}  // namespace audio
