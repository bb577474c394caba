#pragma once

#include <array>
#include <cstdint>

// Where each word of the arithmetic trainer's voice lies in sound.voc, in milliseconds from the start of the
// recording. The female voice fills the first part of the recording and the male voice the second, with the
// words in the same order in both.
namespace kalvo {

enum class Clip {
    plus, minus, times, equals, negative,
    digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9, digit0,
    ten, hundred, thousand, tenthousand,
    praise1, praise2, praise3, praise4, praise5,
    wrong,
};

inline constexpr int clipCount = 25;

struct ClipSpan {
    std::int32_t start;
    std::int32_t end;
    std::int32_t length() const { return end - start; }
};

struct ClipRow {
    Clip clip;
    ClipSpan female;
    ClipSpan male;
};

inline constexpr std::array<ClipRow, clipCount> clipTable{{
    {Clip::plus, {65, 412}, {20525, 20818}},
    {Clip::minus, {518, 862}, {20996, 21311}},
    {Clip::times, {972, 1633}, {21435, 21888}},
    {Clip::equals, {2858, 3473}, {22751, 23234}},
    {Clip::negative, {3710, 4106}, {23476, 23651}},
    {Clip::digit1, {4898, 5281}, {24282, 24554}},
    {Clip::digit2, {5511, 5855}, {24749, 25016}},
    {Clip::digit3, {5995, 6390}, {25179, 25601}},
    {Clip::digit4, {6633, 7070}, {25749, 26134}},
    {Clip::digit5, {7323, 7688}, {26300, 26751}},
    {Clip::digit6, {7902, 8296}, {26946, 27287}},
    {Clip::digit7, {8561, 8997}, {27504, 27875}},
    {Clip::digit8, {9239, 9551}, {28046, 28317}},
    {Clip::digit9, {9817, 10164}, {28462, 28951}},
    {Clip::digit0, {10405, 10791}, {29181, 29563}},
    {Clip::ten, {11042, 11445}, {29791, 30156}},
    {Clip::hundred, {11741, 12048}, {30356, 30604}},
    {Clip::thousand, {12206, 12608}, {30742, 31073}},
    {Clip::tenthousand, {12873, 13214}, {31328, 31575}},
    {Clip::praise1, {13438, 14430}, {31787, 32460}},
    {Clip::praise2, {14602, 15255}, {32705, 33105}},
    {Clip::praise3, {15338, 16146}, {33269, 33849}},
    {Clip::praise4, {16399, 17262}, {34031, 34736}},
    {Clip::praise5, {17599, 18387}, {34975, 35490}},
    {Clip::wrong, {18669, 20400}, {35661, 36754}},
}};

constexpr const ClipRow& clipRow(Clip clip) { return clipTable[static_cast<std::size_t>(clip)]; }

constexpr ClipSpan clipSpan(Clip clip, bool girlspeak) {
    return girlspeak ? clipRow(clip).female : clipRow(clip).male;
}

}  // namespace kalvo
