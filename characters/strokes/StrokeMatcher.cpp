/*
 * Judges a child's drawn stroke against the median lines of a character's strokes. lineOf drops
 * resting points, fitStroke resamples both lines to 32 points and sorts the fit into a verdict by
 * the tolerances, and judgeStroke runs fitStroke against the expected stroke and then every other
 * stroke. The best other stroke that is Accepted decides between keeping the expected stroke,
 * calling it out of order or calling it misplaced.
 */
#include "StrokeMatcher.h"

#include "PolylineMath.h"

#include <limits>

namespace strokes {

namespace {

constexpr int samples = 32;

// The drawn points as a line, without the points that add no way (a pen resting in place).
Polyline lineOf(const DrawnStroke& drawn) {
    Polyline line;
    for (const DrawnPoint& p : drawn)
        if (line.empty() || distance(line.back(), p.position) >= 2) line.push_back(p.position);
    return line;
}

// Pairs a[i] with b[i], or with b's mirror point when reversed, and averages the distances.
// Callers pass two lines of the same size; shift moves a before measuring.
double meanPairDistance(const Polyline& a, const Polyline& b, bool reversed, QPointF shift = {}) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += distance(a[i] + shift, b[reversed ? b.size() - 1 - i : i]);
    return sum / double(a.size());
}

QPointF centre(const Polyline& line) {
    QPointF sum;
    for (const QPointF& p : line) sum += p;
    return sum / double(line.size());
}

struct Fit {
    // A default Fit is TooShort with an infinite mean, so any real fit compares as better than it.
    Verdict verdict = Verdict::TooShort;
    double mean = std::numeric_limits<double>::infinity();
};

Fit fitStroke(const Polyline& line, const Polyline& median, const MatchTolerances& t) {
    Fit fit;
    const double length = pathLength(line);
    // The drawing must pass both the absolute length and the share of the median's length.
    // Example: a 300-unit median needs at least 120 units drawn.
    if (line.size() < 2 || length < t.minLengthUnits || length < t.minLength * pathLength(median)) return fit;
    const Polyline d = resample(line, samples);
    const Polyline m = resample(median, samples);
    fit.mean = meanPairDistance(d, m, false);
    // Moving the drawing's centre onto the median's centre leaves only the shape. Example: the
    // right shape drawn 300 units too far right has a shape near 0 but a mean near 300, so it is
    // WrongPlace.
    const QPointF toCentre = centre(m) - centre(d);
    const double shape = meanPairDistance(d, m, false, toCentre);
    const double shapeReversed = meanPairDistance(d, m, true, toCentre);
    const double meanReversed = meanPairDistance(d, m, true);
    // Backwards must beat forwards in both placement and shape and still pass both limits.
    // Otherwise a reversed drawing falls through to the forward tests.
    if (meanReversed < fit.mean && shapeReversed < shape && shapeReversed <= t.shape && meanReversed <= t.meanDistance)
        fit.verdict = Verdict::WrongDirection;
    else if (shape > t.shape)
        fit.verdict = Verdict::WrongShape;
    else if (distance(d.front(), m.front()) > t.start || distance(d.back(), m.back()) > t.end ||
             fit.mean > t.meanDistance)
        fit.verdict = Verdict::WrongPlace;
    else
        fit.verdict = Verdict::Accepted;
    return fit;
}

}  // namespace

Verdict compareStroke(const DrawnStroke& drawn, const Polyline& median, const MatchTolerances& tolerances) {
    return fitStroke(lineOf(drawn), median, tolerances).verdict;
}

Judgement judgeStroke(const DrawnStroke& drawn, const CharacterStrokes& character, int expected,
                      const std::vector<bool>& done, const MatchTolerances& tolerances) {
    const int count = int(character.strokes.size());
    if (expected < 0 || expected >= count) return {Verdict::OutOfOrder, -1};
    const Polyline line = lineOf(drawn);
    const Fit own = fitStroke(line, character.strokes[std::size_t(expected)].median, tolerances);
    // A drawing too short for the expected stroke is returned at once, without trying other
    // strokes.
    if (own.verdict == Verdict::TooShort) return {Verdict::TooShort, expected};

    int rival = -1;  // the other stroke that fits best
    Fit rivalFit;
    for (int k = 0; k < count; ++k) {
        if (k == expected) continue;
        const Fit fit = fitStroke(line, character.strokes[std::size_t(k)].median, tolerances);
        // Only other strokes that are Accepted compete, and the lowest mean wins.
        if (fit.verdict == Verdict::Accepted && fit.mean < rivalFit.mean) rival = k, rivalFit = fit;
    }
    if (rival < 0) return {own.verdict, expected};
    // Example: own mean 60 and betterFit 0.75 give 45. A rival at 50 leaves the stroke accepted,
    // while a rival at 40 takes over.
    if (own.verdict == Verdict::Accepted && rivalFit.mean >= tolerances.betterFit * own.mean)
        return {Verdict::Accepted, expected};
    // A done vector shorter than the stroke count treats the missing strokes as not written.
    const bool rivalWritten = std::size_t(rival) < done.size() && done[std::size_t(rival)];
    return rivalWritten ? Judgement{Verdict::WrongPlace, expected} : Judgement{Verdict::OutOfOrder, rival};
}

}  // namespace strokes
