/*
 * Measurements that the voice tests make on mono float samples. rms underlies everything else.
 * voicedPart and activeLevelDb both cut the samples into 10 ms frames and keep those within 30 dB
 * of the loudest frame. mfcc turns a sample run, usually already trimmed by voicedPart, into
 * frames of mean-removed cepstral coefficients using the local fft and mel helpers. dtwDistance
 * then compares two such frame sequences, so its inputs are expected to come from mfcc.
 */
#include "Listening.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace listening {

namespace {

constexpr double kPi = 3.141592653589793;

// The product is formed in size_t before dividing, so it truncates: 10 ms at 22050 Hz gives 220
// samples, and 25 ms gives 551.
std::size_t samplesOfMs(int ms, int sampleRate) { return static_cast<std::size_t>(ms) * sampleRate / 1000; }

// In-place radix-2 forward transform with no scaling; n must be a power of two, which mfcc ensures
// by zero-padding.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Bit-reversal reorder: j carries the bit-reversed value of i, advanced by a reversed
    // increment that clears high set bits and then sets the next one.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        // Twiddle factor e^(-2πi/length); w walks through its powers across each butterfly group.
        const std::complex<double> step = std::polar(1.0, -2 * kPi / static_cast<double>(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> u = a[i + k], v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
                w *= step;
            }
        }
    }
}

// melOf(700) = 2595·log10(2) ≈ 781; hertzOfMel is its exact inverse.
double melOf(double hertz) { return 2595 * std::log10(1 + hertz / 700); }
double hertzOfMel(double mel) { return 700 * (std::pow(10, mel / 2595) - 1); }

}  // namespace

// end is clamped to the buffer, and an empty or reversed range yields 0 rather than a division by
// zero.
double rms(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
    end = std::min(end, samples.size());
    if (begin >= end) return 0;
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(end - begin));
}

Range voicedPart(const std::vector<float>& samples, int sampleRate) {
    const std::size_t frame = samplesOfMs(10, sampleRate);
    std::vector<double> levels;
    // A trailing partial frame is dropped, so input shorter than one frame gives no levels.
    for (std::size_t at = 0; at + frame <= samples.size(); at += frame) levels.push_back(rms(samples, at, at + frame));
    if (levels.empty()) return {};
    const double loudest = *std::max_element(levels.begin(), levels.end());
    if (loudest <= 0) return {};
    // -30 dB is a factor of 10^-1.5 ≈ 0.0316; a loudest frame of 0.5 puts the floor near 0.0158.
    const double floor = loudest * std::pow(10.0, -30.0 / 20);
    // The loudest frame always passes the floor, so first and last are always set; frames 3 to 7
    // of 220 samples give the range [660, 1760).
    std::size_t first = levels.size(), last = 0;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i] >= floor) {
            first = std::min(first, i);
            last = i;
        }
    return {first * frame, (last + 1) * frame};
}

double activeLevelDb(const std::vector<float>& samples, int sampleRate) {
    const std::size_t frame = samplesOfMs(10, sampleRate);
    std::vector<double> levels;
    for (std::size_t at = 0; at + frame <= samples.size(); at += frame) levels.push_back(rms(samples, at, at + frame));
    const double loudest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    // Silence, or input shorter than one frame, reads as minus infinity.
    if (loudest <= 0) return -std::numeric_limits<double>::infinity();
    const double floor = loudest * std::pow(10.0, -30.0 / 20);
    double sum = 0;
    int sounding = 0;
    for (const double level : levels)
        if (level >= floor) sum += level * level, ++sounding;
    // sounding is at least 1 because the loudest frame counts. This is the mean power of the
    // sounding frames; frames all at 0.1 give -20 dB.
    return 10 * std::log10(sum / sounding);
}

std::vector<std::vector<double>> mfcc(const std::vector<float>& samples, int sampleRate) {
    constexpr int kFilters = 26;
    constexpr int kCoefficients = 12;
    const std::size_t frame = samplesOfMs(25, sampleRate);
    const std::size_t hop = samplesOfMs(10, sampleRate);
    // FFT size is the next power of two at or above the frame: 551 becomes 1024, and 400 (at 16
    // kHz) becomes 512.
    std::size_t size = 1;
    while (size < frame) size <<= 1;

    // Triangular filters evenly spaced on the mel scale from 100 Hz to 6 kHz.
    std::vector<double> edges;
    // kFilters + 2 edges, in fractional FFT-bin units, so filter f has its left, centre and right
    // edges at f, f+1 and f+2.
    for (int i = 0; i < kFilters + 2; ++i)
        edges.push_back(hertzOfMel(melOf(100) + (melOf(6000) - melOf(100)) * i / (kFilters + 1)) * size / sampleRate);

    std::vector<std::vector<double>> frames;
    for (std::size_t at = 0; at + frame <= samples.size(); at += hop) {
        std::vector<std::complex<double>> spectrum(size);
        for (std::size_t i = 0; i < frame; ++i)
            spectrum[i] = samples[at + i] * (0.54 - 0.46 * std::cos(2 * kPi * static_cast<double>(i) / (frame - 1)));
        fft(spectrum);
        std::vector<double> energies(kFilters);
        for (int f = 0; f < kFilters; ++f) {
            double sum = 0;
            // Bins run from the truncated left edge to the truncated right edge, kept below
            // Nyquist; truncation can include a bin left of the edge, whose weight is not positive
            // and is skipped.
            for (std::size_t bin = static_cast<std::size_t>(edges[f]); bin <= static_cast<std::size_t>(edges[f + 2]) && bin < size / 2; ++bin) {
                const double b = static_cast<double>(bin);
                const double weight = b < edges[f + 1] ? (b - edges[f]) / (edges[f + 1] - edges[f])
                                                       : (edges[f + 2] - b) / (edges[f + 2] - edges[f + 1]);
                if (weight > 0) sum += weight * std::norm(spectrum[bin]);
            }
            // The 1e-10 keeps the log finite for a silent band.
            energies[f] = std::log(sum + 1e-10);
        }
        std::vector<double> coefficients(kCoefficients);
        // DCT-II of the log band energies; coefficient 0, the overall level, is left out.
        for (int c = 1; c <= kCoefficients; ++c) {
            double sum = 0;
            for (int f = 0; f < kFilters; ++f) sum += energies[f] * std::cos(kPi * c * (f + 0.5) / kFilters);
            coefficients[c - 1] = sum;
        }
        frames.push_back(coefficients);
    }
    for (int c = 0; c < kCoefficients; ++c) {
        double mean = 0;
        for (const auto& f : frames) mean += f[c];
        // With no frames the divisor stays 1, though the loop body then never runs.
        mean /= std::max<std::size_t>(1, frames.size());
        for (auto& f : frames) f[c] -= mean;
    }
    return frames;
}

double dtwDistance(const std::vector<std::vector<double>>& a, const std::vector<std::vector<double>>& b) {
    const double infinity = std::numeric_limits<double>::infinity();
    // An empty sequence is infinitely far from anything, so it can never be a nearest match.
    if (a.empty() || b.empty()) return infinity;
    const auto distance = [](const std::vector<double>& x, const std::vector<double>& y) {
        double sum = 0;
        for (std::size_t i = 0; i < x.size(); ++i) sum += (x[i] - y[i]) * (x[i] - y[i]);
        return std::sqrt(sum);
    };
    // cost[i][j] with the number of steps of its path, so long and short paths compare fairly.
    std::vector<std::vector<std::pair<double, int>>> cost(a.size() + 1, std::vector<std::pair<double, int>>(b.size() + 1, {infinity, 0}));
    // Only the origin is finite on the border, so every path starts at (1,1).
    cost[0][0] = {0, 0};
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Pairs compare by cost first and then by step count, so a tie goes to the shorter
            // path.
            const auto best = std::min({cost[i - 1][j - 1], cost[i - 1][j], cost[i][j - 1]});
            cost[i][j] = {best.first + distance(a[i - 1], b[j - 1]), best.second + 1};
        }
    // The step count lies between max(n, m) and n + m - 1; identical sequences give 0.
    return cost[a.size()][b.size()].first / cost[a.size()][b.size()].second;
}

}  // namespace listening
