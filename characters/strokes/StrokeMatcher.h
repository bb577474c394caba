#pragma once

#include "CharacterStrokes.h"

#include <QtGlobal>
#include <vector>

namespace strokes {

// A point of a stroke the child draws, in the grid (y downwards), with the time it was taken in milliseconds.
struct DrawnPoint {
    QPointF position;
    qint64 timeMs = 0;
};
using DrawnStroke = std::vector<DrawnPoint>;

enum class Verdict { Accepted, TooShort, WrongDirection, WrongPlace, WrongShape, OutOfOrder };

struct Judgement {
    Verdict verdict = Verdict::WrongShape;
    // The stroke the drawing was judged against: the expected one, or, when out of order, the stroke it matches.
    int strokeIndex = -1;
};

// How far a drawn stroke may stray from a median line, in grid units (the square is 1024 wide). They are wide on
// purpose: a child of five draws with the whole arm, wobbles, starts late and overshoots, and a stroke that has the
// right start, way and shape should count. Which of a character's strokes was meant is then told by the best fit.
struct MatchTolerances {
    double start = 170;          // from the drawn start to the median's start
    double end = 220;            // from the drawn end to the median's end (hooks are short, overshooting is common)
    double meanDistance = 110;   // the mean distance of matching points along both lines
    double shape = 80;           // the same, both lines moved onto their centres: the shape alone
    double minLength = 0.4;      // the drawn length at least this share of the median's
    double minLengthUnits = 24;  // and at least this long: a tap is no stroke
    double betterFit = 0.75;     // another stroke fits better when its mean distance is under this share of ours
};

// How a drawn stroke compares with one median line.
//
// Both lines are resampled to 32 points evenly spaced by length (so the child's speed, pauses and a slow start do
// not count), and point i of one is compared with point i of the other:
//   - TooShort: the drawing is shorter than minLength of the median (or than minLengthUnits);
//   - WrongDirection: it fits the median run backwards better than forwards, and backwards it would pass;
//   - WrongShape: moved onto the median's centre, its mean distance exceeds `shape`;
//   - WrongPlace: the shape fits, but its start, end or mean distance lies farther than `start`, `end` or
//     `meanDistance`;
//   - else Accepted.
Verdict compareStroke(const DrawnStroke& drawn, const Polyline& median, const MatchTolerances& tolerances = {});

// Judges a drawn stroke when stroke `expected` of the character is the next to write and the strokes marked in
// `done` are written. It is accepted when it passes compareStroke against the expected stroke and no other stroke
// fits it clearly better (betterFit). Otherwise, when it passes against another stroke (the best fitting one
// counts): OutOfOrder, naming that stroke, when it is not yet written, WrongPlace when it is (the child went over a
// written stroke again); else the expected stroke's own verdict. An `expected` outside the character gives
// OutOfOrder with no stroke (-1).
Judgement judgeStroke(const DrawnStroke& drawn, const CharacterStrokes& character, int expected,
                      const std::vector<bool>& done, const MatchTolerances& tolerances = {});

}  // namespace strokes
