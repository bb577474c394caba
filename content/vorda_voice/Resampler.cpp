#include "Resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vordavoice {
namespace {

constexpr int kHalfWidth = 16;  // filter taps on either side, in samples of the lower of the two rates
constexpr double kPassband = 0.92;  // of the lower rate's Nyquist frequency

double sinc(double x) {
    return x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

// Blackman window over [-1, 1].
double window(double x) {
    if (x <= -1.0 || x >= 1.0) return 0.0;
    const double t = std::numbers::pi * (x + 1.0);
    return 0.42 - 0.5 * std::cos(t) + 0.08 * std::cos(2.0 * t);
}

}  // namespace

std::vector<float> resample(const std::vector<float>& samples, int fromRate, int toRate) {
    if (fromRate == toRate || samples.empty() || fromRate <= 0 || toRate <= 0) return samples;
    const double step = static_cast<double>(fromRate) / toRate;      // input samples per output sample
    const double cutoff = kPassband * 0.5 * std::min(1.0, 1.0 / step);  // cycles per input sample
    const double reach = kHalfWidth * std::max(1.0, step);              // input samples either side
    const auto outCount = static_cast<std::size_t>(std::llround(static_cast<double>(samples.size()) / step));
    const auto last = static_cast<long long>(samples.size()) - 1;

    std::vector<float> out(outCount, 0.0f);
    for (std::size_t n = 0; n < outCount; ++n) {
        const double t = static_cast<double>(n) * step;
        const auto lo = std::max(0LL, static_cast<long long>(std::ceil(t - reach)));
        const auto hi = std::min(last, static_cast<long long>(std::floor(t + reach)));
        double sum = 0.0;
        for (long long k = lo; k <= hi; ++k) {
            const double d = static_cast<double>(k) - t;
            sum += samples[static_cast<std::size_t>(k)] * 2.0 * cutoff * sinc(2.0 * cutoff * d) * window(d / reach);
        }
        out[n] = static_cast<float>(sum);
    }
    return out;
}

}  // namespace vordavoice
