#pragma once

#include "SoundOutputs.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <memory>

class QSoundEffect;

namespace pinyin {

// Plays one short sound given as the bytes of a WAV file, such as a game's praise.
class WaveSound {
public:
    virtual ~WaveSound() = default;
    // Starts the sound, cutting off one still playing.
    virtual void play(const QByteArray& wav) = 0;
    virtual void stop() = 0;
};

// The real sound, through Qt Multimedia on the sound device there is when it starts; without a device it stays
// silent.
class EffectWaveSound : public WaveSound {
public:
    explicit EffectWaveSound(SoundOutputs& outputs);
    ~EffectWaveSound() override;

    void play(const QByteArray& wav) override;
    void stop() override;

private:
    SoundOutputs& outputs_;
    QTemporaryDir folder_;
    std::unique_ptr<QSoundEffect> effect_;
    int written_ = 0;
};

}  // namespace pinyin
