// kalvo_voice: speaks the arithmetic trainer's voice file.
//     kalvo_voice <output sound.voc>
#include "CueRendering.h"
#include "CueScript.h"
#include "EspeakSpeaker.h"
#include "KalvoWords.h"
#include "WaveWriter.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kalvo_voice <output sound.voc>\n";
        return 2;
    }
    const auto cues = kalvo::voiceCues();
    std::string problem = speech::checkCues(cues, kalvo::voiceFileMs);
    if (problem.empty()) {
        try {
            speech::EspeakSpeaker speaker;
            speech::SpanFitter fitter(speaker);
            problem = speech::writeWave(speech::renderCues(cues, kalvo::voiceFileMs, fitter), argv[1]);
        } catch (const std::exception& e) {
            problem = e.what();
        }
    }
    if (!problem.empty()) {
        std::cerr << "kalvo_voice: " << problem << "\n";
        return 1;
    }
    return 0;
}
