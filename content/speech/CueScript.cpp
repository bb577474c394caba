/*
 * Parses tab-separated cue text and validates the cues. readCueScript stops at the first bad line,
 * setting the error and keeping the cues read before it. checkCues tests span, length, text and
 * overlap, and returns the first problem as text, using describe for the span and the words.
 */
#include "CueScript.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace speech {
namespace {

// Splits on every tab and keeps empty fields: "a", tab, tab, "b" gives "a", "", "b", and a
// trailing tab gives an empty last field.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos)
            return fields;
        from = tab + 1;
    }
}

// from_chars must consume the whole field, so "12ms", an empty field and values beyond int fail. A
// leading minus is accepted, which leaves negative spans to checkCues.
std::optional<int> millisecondsOf(const std::string& field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || field.empty())
        return std::nullopt;
    return value;
}

std::optional<Voice> voiceOf(const std::string& field) {
    if (field == "female")
        return Voice::female;
    if (field == "male")
        return Voice::male;
    return std::nullopt;
}

std::string describe(const Cue& cue) {
    return std::to_string(cue.startMs) + "-" + std::to_string(cue.endMs) + " \"" + cue.phrase.text + "\"";
}

}  // namespace

CueScript readCueScript(std::istream& in) {
    CueScript script;
    std::string line;
    // number counts every physical line, skipped ones included, so messages point at the right
    // line of the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // Drops the carriage return of CRLF line ends; otherwise it would stay in the last field
        // and a blank line would not count as empty.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        const auto fields = splitTabs(line);
        // Four fields, or five with a reading. A tab inside the text yields too many fields and is
        // refused.
        if (fields.size() < 4 || fields.size() > 5) {
            script.error = where + "expected start, end, voice, text and an optional reading, separated by tabs";
            return script;
        }
        const auto start = millisecondsOf(fields[0]);
        const auto end = millisecondsOf(fields[1]);
        if (!start || !end) {
            script.error = where + "start and end must be whole milliseconds";
            return script;
        }
        const auto voice = voiceOf(fields[2]);
        if (!voice) {
            script.error = where + "the voice must be female or male, not \"" + fields[2] + "\"";
            return script;
        }
        // A missing reading becomes an empty string in the phrase.
        script.cues.push_back({*start, *end, *voice, {fields[3], fields.size() == 5 ? fields[4] : std::string()}});
    }
    return script;
}

std::string checkCues(const std::vector<Cue>& cues, int lengthMs) {
    for (const Cue& cue : cues) {
        if (cue.startMs < 0 || cue.endMs <= cue.startMs)
            return "the span of " + describe(cue) + " is empty or negative";
        if (cue.endMs > lengthMs)
            return describe(cue) + " ends after the recording's " + std::to_string(lengthMs) + " ms";
        // Input made only of spaces and tabs counts as nothing to say.
        if (cue.phrase.input().find_first_not_of(" \t") == std::string::npos)
            return "nothing to say at " + describe(cue);
    }
    // Sorting pointers leaves the caller's order untouched. Once cues are sorted by start, only
    // neighbours need comparing, because a cue that overlaps a later one also overlaps the cue
    // right after it.
    std::vector<const Cue*> ordered;
    for (const Cue& cue : cues)
        ordered.push_back(&cue);
    std::sort(ordered.begin(), ordered.end(), [](const Cue* a, const Cue* b) { return a->startMs < b->startMs; });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        if (ordered[i]->startMs < ordered[i - 1]->endMs)
            return describe(*ordered[i - 1]) + " overlaps " + describe(*ordered[i]);
    return {};
}

}  // namespace speech
