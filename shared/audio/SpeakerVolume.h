#pragma once

#include "MixerDevice.h"
#include "WaveInput.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace audio {

class cVolume;
class clsVolume;

// The speakers' volume as every program opens it, in two steps of its start-up: first the mixer's level and mute
// switch (cVolume, with the wave input handed on for its input meter), later the speaker range (clsVolume), from
// which volmin, half the speaker maximum, scales a position of 0 to 100 to a speaker volume.
// The speakers' mute switch is the whole computer's: when the program switched it, it is put back as the program
// found it when the volume goes with the window, so no program leaves the computer muted after it ends.
class SpeakerVolume {
public:
    SpeakerVolume(MixerDevice& mixer, WaveInput& waveIn);
    ~SpeakerVolume();
    SpeakerVolume(const SpeakerVolume&) = delete;
    SpeakerVolume& operator=(const SpeakerVolume&) = delete;

    // Step one: the mixer's speaker level and mute switch.
    void openLevel();
    // Step two: the speaker range. volmin stays 0 when the mixer cannot be opened.
    void openRange();

    // The speaker level and its maximum, as cVolume reads them.
    std::int32_t level() const;
    std::int32_t maximum() const;
    // The level as a slider position of 0 to 100.
    int sliderPosition() const;
    bool muted() const;
    // Switches the speakers' mute; the first switch remembers the state found, to be put back at the end.
    void setMuted(bool muted);
    // Sets the speakers to the share position / 100 of the range; ignored until the range is open.
    void setPosition(std::int32_t position);
    std::int32_t volmin() const { return volmin_; }

private:
    MixerDevice& mixer_;
    WaveInput& waveIn_;
    std::unique_ptr<cVolume> mixerVolume_;
    std::unique_ptr<clsVolume> speakerVolume_;
    std::int32_t volmin_ = 0;
    std::optional<bool> mutedFound_;  // set once the program has switched the mute
};

}  // namespace audio
