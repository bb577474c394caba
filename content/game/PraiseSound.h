#pragma once

#include <QByteArray>
#include <vector>

namespace game {

// A spoken word, such as a piece's name, as a 16-bit mono WAV file.
QByteArray spokenWav(const std::vector<float>& spoken, int sampleRate);

// The sound of a finished game as a 16-bit mono WAV file: a bright rising chime, then the spoken praise.
QByteArray praiseWav(const std::vector<float>& spoken, int sampleRate);

}  // namespace game
