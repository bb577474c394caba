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
            // Clips follow each other in one sentence, so they are made as loud as each other to the ear rather
            // than to the same peak: a phrase with soft syllables would otherwise sound 6 dB and more below a digit.
            speech::FitSettings settings;
            settings.activeLevel = 0.14f;
            settings.peak = 0.95f;
            speech::SpanFitter fitter(speaker, settings);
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
