#include "PauseSplitter.h"

#include "EnergyEnvelope.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace editor {

namespace {

constexpr int kFrameMs = 10;
// A voiced stretch shorter than this is a click or a breath, not speech.
constexpr int kShortestVoicedFrames = 3;
// The loud level of a recording is the loudness that only this share of its frames exceed...
constexpr double kLoudShare = 0.05;
// ...its background noise the loudness that only this share of its frames stay below.
constexpr double kQuietShare = 0.05;
// A frame is voiced when it is no more than this far below the loud level...
constexpr double kVoicedBelowLoudDb = 30.0;
// ...and at least this far above the background noise.
constexpr double kVoicedAboveNoiseDb = 8.0;
// A voiced stretch reaches on out to where it fades this far below the loud level, or into the noise, so that soft
// beginnings and endings (a quiet "sh", a dying vowel) belong to their character, not to the pause.
constexpr double kFadeBelowLoudDb = 45.0;
constexpr double kFadeAboveNoiseDb = 6.0;
// How much a pause's depth counts against its length: this many decibels below the voiced level weigh as much as
// one frame more of pause, up to kDeepestDb.
constexpr double kDbPerFrame = 3.0;
constexpr double kDeepestDb = 30.0;

struct Run {
    int begin;  // first frame
    int end;    // one past the last frame
    int length() const { return end - begin; }
};

std::vector<Run> voicedRuns(const std::vector<double>& decibels, double threshold) {
    std::vector<Run> runs;
    for (int frame = 0; frame < int(decibels.size()); ++frame) {
        if (decibels[std::size_t(frame)] < threshold)
            continue;
        if (!runs.empty() && runs.back().end == frame)
            ++runs.back().end;
        else
            runs.push_back({frame, frame + 1});
    }
    std::vector<Run> speech;
    std::copy_if(runs.begin(), runs.end(), std::back_inserter(speech),
                 [](const Run& run) { return run.length() >= kShortestVoicedFrames; });
    return speech.empty() ? runs : speech;
}

// The runs widened to where their voice fades below `fade`; runs that grow into each other become one.
std::vector<Run> widened(const std::vector<Run>& runs, const std::vector<double>& decibels, double fade) {
    std::vector<Run> wide;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Run run = runs[i];
        const int floor = wide.empty() ? 0 : wide.back().end;
        while (run.begin > floor && decibels[std::size_t(run.begin - 1)] >= fade)
            --run.begin;
        const int ceiling = i + 1 < runs.size() ? runs[i + 1].begin : int(decibels.size());
        while (run.end < ceiling && decibels[std::size_t(run.end)] >= fade)
            ++run.end;
        if (!wide.empty() && wide.back().end >= run.begin)
            wide.back().end = run.end;
        else
            wide.push_back(run);
    }
    return wide;
}

double pauseWeight(const Run& pause, const std::vector<double>& decibels, double threshold) {
    const double quietest = *std::min_element(decibels.begin() + pause.begin, decibels.begin() + pause.end);
    return pause.length() + std::min(threshold - quietest, kDeepestDb) / kDbPerFrame;
}

// Where the characterCount - 1 heaviest pauses lie: for each, the index of the run after it, in order of time.
// All pauses when there are fewer.
std::vector<std::size_t> chosenPauses(const std::vector<Run>& runs, const std::vector<double>& decibels,
                                      double threshold, int characterCount) {
    std::vector<std::pair<double, std::size_t>> pauses;
    for (std::size_t i = 1; i < runs.size(); ++i)
        pauses.push_back({pauseWeight({runs[i - 1].end, runs[i].begin}, decibels, threshold), i});
    std::stable_sort(pauses.begin(), pauses.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    pauses.resize(std::min(pauses.size(), std::size_t(characterCount - 1)));
    std::vector<std::size_t> chosen;
    for (const auto& pause : pauses)
        chosen.push_back(pause.second);
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

// The voice between two chosen pauses, in frames.
struct Stretch {
    int begin;
    int end;
    int characters = 1;
};

std::vector<Stretch> stretchesBetween(const std::vector<Run>& runs, const std::vector<std::size_t>& pauses) {
    std::vector<Stretch> stretches;
    std::size_t first = 0;
    for (std::size_t next : pauses) {
        stretches.push_back({runs[first].begin, runs[next - 1].end});
        first = next;
    }
    stretches.push_back({runs[first].begin, runs.back().end});
    return stretches;
}

// Each stretch holds one character; each one left over goes to the stretch with the most voice per character.
void shareCharacters(std::vector<Stretch>& stretches, int characterCount) {
    const auto perCharacter = [](const Stretch& s) { return double(s.end - s.begin) / s.characters; };
    for (int left = characterCount - int(stretches.size()); left > 0; --left)
        ++std::max_element(stretches.begin(), stretches.end(), [&](const Stretch& a, const Stretch& b) {
              return perCharacter(a) < perCharacter(b);
          })->characters;
}

QString silentMessage() { return QStringLiteral("录音里听不到声音。请靠近麦克风，大声一点再录一次。"); }

}  // namespace

PauseSplit PauseSplitter::boundaries(const std::vector<float>& samples, int sampleRate, int characterCount) const {
    if (characterCount <= 0 || sampleRate <= 0)
        return {{}, QStringLiteral("这一行没有字，不用录音。")};
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    if (peak < kSilentPeak)
        return {{}, silentMessage()};

    const int frameSamples = std::max(1, sampleRate * kFrameMs / 1000);
    const std::vector<double> decibels = energyEnvelope(samples, frameSamples);
    const double loud = percentile(decibels, 1.0 - kLoudShare);
    const double noise = percentile(decibels, kQuietShare);
    const double threshold = std::max(loud - kVoicedBelowLoudDb, noise + kVoicedAboveNoiseDb);
    const double fade = std::max(loud - kFadeBelowLoudDb, noise + kFadeAboveNoiseDb);
    const std::vector<Run> runs = widened(voicedRuns(decibels, threshold), decibels, fade);
    if (runs.empty())
        return {{}, silentMessage()};

    const int voicedFrames = runs.back().end - runs.front().begin;
    if (voicedFrames * kFrameMs < characterCount * kShortestCharacterMs)
        return {{},
                QStringLiteral("录音太短，不够读完这一行的 %1 个字。请一个字一个字地读，再录一次。").arg(characterCount)};

    std::vector<Stretch> stretches = stretchesBetween(runs, chosenPauses(runs, decibels, threshold, characterCount));
    shareCharacters(stretches, characterCount);

    // Each pause is cut in its middle; a stretch of several characters is cut evenly.
    const int margin = sampleRate * kMarginMs / 1000;
    const int last = std::min(int(samples.size()), runs.back().end * frameSamples + margin);
    PauseSplit split;
    split.boundaries.push_back(std::max(0, runs.front().begin * frameSamples - margin));
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& stretch = stretches[i];
        if (i > 0)
            split.boundaries.push_back((stretches[i - 1].end + stretch.begin) * frameSamples / 2);
        const long long length = (long long)(stretch.end - stretch.begin) * frameSamples;
        for (int k = 1; k < stretch.characters; ++k)
            split.boundaries.push_back(stretch.begin * frameSamples + int(length * k / stretch.characters));
    }
    split.boundaries.push_back(last);
    return split;
}

}  // namespace editor
