#pragma once

#include <QByteArray>

namespace pinyin {

// One WAV file that plays first and then second, when both are RIFF WAVE files of the same sample format; second
// alone otherwise (and first alone when second is empty).
QByteArray joinedWaves(const QByteArray& first, const QByteArray& second);

}  // namespace pinyin
