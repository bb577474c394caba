#pragma once

#include <QByteArray>
#include <QString>

namespace movies {

// A short cheerful tune of pentatonic notes for a song's movie, chosen from the song's name so every song
// sounds a little different, as a 16-bit mono WAV file at 22050 Hz lasting seconds.
QByteArray jingleWav(const QString& name, double seconds);

}  // namespace movies
