#pragma once

#include <QAudioDevice>
#include <optional>

namespace pinyin {

// Which sound device a movie started now plays on. Sound devices come and go while the program runs (a sound
// server that starts after the program, a headset plugged in), so the video player asks at every movie start.
class SoundOutputs {
public:
    virtual ~SoundOutputs() = default;

    // The device a movie started now plays on, or nothing when there is no sound device: the movie then plays
    // without sound.
    virtual std::optional<QAudioDevice> current() = 0;
};

// The system's default output as Qt Multimedia sees it at the moment of asking.
class SystemSoundOutputs : public SoundOutputs {
public:
    std::optional<QAudioDevice> current() override;
};

}  // namespace pinyin
