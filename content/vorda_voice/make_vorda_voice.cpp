// make_vorda_voice: speaks vorda's voice file from the spans of its lesson database.
//     make_vorda_voice <spans.tsv> <output voice.voc>
// The file is written beside the output under a temporary name and renamed when complete, so that a failed run
// never leaves a partial recording that looks finished.
#include "ClipMaker.h"
#include "EspeakSpeaker.h"
#include "LessonReadings.h"
#include "QuizPhrases.h"
#include "Resampler.h"
#include "SpanTable.h"
#include "VoicePlan.h"

#include <cstdio>
#include <exception>
#include <iostream>

namespace {

constexpr int kSampleRate = 16000;

std::string makeVoice(const QString& spansPath, const std::string& outPath) {
    const vordavoice::SpanTable table = vordavoice::readSpanTable(spansPath);
    if (!table.problem.isEmpty()) return table.problem.toStdString();
    const vordavoice::VoicePlan plan =
        vordavoice::planVoice(table.spans, vordavoice::quizPhrases(), vordavoice::lessonReadings());
    if (!plan.problem.isEmpty()) return plan.problem.toStdString();

    speech::EspeakSpeaker engine;
    vordavoice::ResampledSpeaker speaker(engine, kSampleRate);
    speech::SpanFitter fitter(speaker);
    vordavoice::ClipMaker maker(fitter, speech::Voice::female);
    const std::string temp = outPath + ".part";
    std::string problem = vordavoice::writeVoice(plan, maker, kSampleRate, temp);
    if (problem.empty() && std::rename(temp.c_str(), outPath.c_str()) != 0)
        problem = "cannot rename " + temp + " to " + outPath;
    if (!problem.empty()) std::remove(temp.c_str());
    return problem;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_vorda_voice <spans.tsv> <output voice.voc>\n";
        return 2;
    }
    std::string problem;
    try {
        problem = makeVoice(QString::fromLocal8Bit(argv[1]), argv[2]);
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (!problem.empty()) {
        std::cerr << "make_vorda_voice: " << problem << "\n";
        return 1;
    }
    return 0;
}
