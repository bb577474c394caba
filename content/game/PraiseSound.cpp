/*
 * Turns speech-engine samples into WAV bytes for the game: a trimmed spoken word, or a four-note
 * chime followed by spoken praise. Each lays its floats into a speech::Recording of a set length
 * in milliseconds, and waveBytes writes that as a header followed by 16-bit samples.
 */
#include "PraiseSound.h"

#include "Recording.h"
#include "SongSynth.h"
#include "WaveWriter.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

QByteArray waveBytes(const speech::Recording& recording) {
    std::string bytes = speech::waveHeader(recording.sampleRate(), recording.samples().size());
    for (const std::int16_t sample : recording.samples()) speech::appendWaveSample(bytes, sample);
    return QByteArray::fromStdString(bytes);
}

}  // namespace

QByteArray spokenWav(const std::vector<float>& spoken, int sampleRate) {
    // The silence the speech engine leaves before and after the word is cut, all but a breath of it.
    const auto loud = [](float sample) { return std::abs(sample) > 0.01f; };
    const auto first = std::find_if(spoken.begin(), spoken.end(), loud);
    // When every sample is quiet, first is end and last is begin; std::max keeps the range valid,
    // and word is empty.
    const auto last = std::find_if(spoken.rbegin(), spoken.rend(), loud).base();
    const std::vector<float> word(first, std::max(first, last));
    const int wordMs = static_cast<int>(word.size() * 1000 / static_cast<std::size_t>(sampleRate));
    // Leaves 30 ms before and 30 ms after the word: 8000 samples at 16 kHz give 500 ms, a 560 ms
    // recording, with the word at 30 ms.
    speech::Recording recording(sampleRate, wordMs + 60);
    recording.put(recording.sampleAt(30), word);
    return waveBytes(recording);
}

QByteArray praiseWav(const std::vector<float>& spoken, int sampleRate) {
    songs::SongTiming chime;
    int at = 0;
    // Four notes of 140 ms each, back to back, so the chime lasts 560 ms plus a 400 ms ring. The
    // praise starts at 960 ms, and 200 ms of silence follow it.
    for (const int midi : {84, 88, 91, 96}) {
        chime.notes.push_back({at, at + 140, midi, 0, 0});
        at += 140;
    }
    chime.lengthMs = at + 400;
    const std::vector<float> bells = songs::playMelody(chime, sampleRate);

    const int spokenMs = static_cast<int>(spoken.size() * 1000 / static_cast<std::size_t>(sampleRate));
    speech::Recording recording(sampleRate, chime.lengthMs + spokenMs + 200);
    recording.put(0, bells);
    recording.put(recording.sampleAt(chime.lengthMs), spoken);
    return waveBytes(recording);
}

}  // namespace game
