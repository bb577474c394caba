#include "PraiseSound.h"

#include "Recording.h"
#include "SongSynth.h"
#include "WaveWriter.h"

namespace game {

QByteArray praiseWav(const std::vector<float>& spoken, int sampleRate) {
    songs::SongTiming chime;
    int at = 0;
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

    std::string bytes = speech::waveHeader(sampleRate, recording.samples().size());
    for (const std::int16_t sample : recording.samples()) speech::appendWaveSample(bytes, sample);
    return QByteArray::fromStdString(bytes);
}

}  // namespace game
