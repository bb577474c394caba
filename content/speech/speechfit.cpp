// speechfit: speaks a list of words into their spans of one recording and writes it as a WAVE file.
//     speechfit <cue script> <length in ms> <output.wav>
// The cue script's format is described in CueScript.h.
#include "CueRendering.h"
#include "CueScript.h"
#include "EspeakSpeaker.h"
#include "WaveWriter.h"

#include <charconv>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: speechfit <cue script> <length in ms> <output.wav>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "speechfit: cannot read " << argv[1] << "\n";
        return 1;
    }
    int lengthMs = 0;
    const char* lengthText = argv[2];
    const auto [end, error] = std::from_chars(lengthText, lengthText + std::strlen(lengthText), lengthMs);
    if (error != std::errc() || *end != '\0' || lengthMs <= 0) {
        std::cerr << "speechfit: the length must be a positive number of milliseconds, not \"" << lengthText << "\"\n";
        return 2;
    }
    const speech::CueScript script = speech::readCueScript(in);
    std::string problem = script.error.empty() ? speech::checkCues(script.cues, lengthMs) : script.error;
    if (!problem.empty()) {
        std::cerr << "speechfit: " << argv[1] << ": " << problem << "\n";
        return 1;
    }
    try {
        speech::EspeakSpeaker speaker;
        speech::SpanFitter fitter(speaker);
        problem = speech::writeWave(speech::renderCues(script.cues, lengthMs, fitter), argv[3]);
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (!problem.empty()) {
        std::cerr << "speechfit: " << problem << "\n";
        return 1;
    }
    return 0;
}
