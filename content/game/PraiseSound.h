#pragma once

#include <QByteArray>
#include <vector>

namespace game {

// The sound of a finished game as a 16-bit mono WAV file: a bright rising chime, then the spoken praise.
QByteArray praiseWav(const std::vector<float>& spoken, int sampleRate);

}  // namespace game
