#pragma once

#include "Voice.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// What the editor and its speech helper say to each other over the helper's standard input and output.
//   request: one line, "<f|m> <words per minute> <input>", the input in UTF-8 without a line break;
//   answer:  "ok <sample rate> <count>\n" followed by count samples in [-1, 1] as the machine stores a float,
//            or "error <what went wrong>\n".
namespace editor::helperprotocol {

inline std::string request(std::string_view input, speech::Voice voice, int wordsPerMinute) {
    return std::string(voice == speech::Voice::female ? "f " : "m ") + std::to_string(wordsPerMinute) + ' ' +
           std::string(input) + '\n';
}

struct Request {
    speech::Voice voice = speech::Voice::female;
    int wordsPerMinute = 0;
    std::string input;
};

inline std::optional<Request> parseRequest(const std::string& line) {
    Request r;
    int consumed = 0;
    char voice = 0;
    if (std::sscanf(line.c_str(), "%c %d %n", &voice, &r.wordsPerMinute, &consumed) != 2 || consumed == 0 ||
        (voice != 'f' && voice != 'm'))
        return std::nullopt;
    r.voice = voice == 'f' ? speech::Voice::female : speech::Voice::male;
    r.input = line.substr(static_cast<std::size_t>(consumed));
    return r;
}

inline std::string answerHeader(int sampleRate, std::size_t count) {
    return "ok " + std::to_string(sampleRate) + ' ' + std::to_string(count) + '\n';
}

inline std::string errorAnswer(std::string what) {
    for (char& c : what)
        if (c == '\n') c = ' ';
    return "error " + what + '\n';
}

}  // namespace editor::helperprotocol
