#pragma once

#include "MixerDevice.h"

#include <alsa/asoundlib.h>

#include <string>

namespace audio {

// The ALSA simple mixer of one device ("default": the card behind it, or PulseAudio/PipeWire through the pulse
// plugin). Lines are elements: speakers `Master`, microphone `Mic` or else `Capture`, line-in `Line`, CD `CD`,
// synthesizer `Synth`, wave `PCM`. Each line offers volume, mute (the inverted switch) and, with two front
// channels, pan; the speakers also bass and treble from `Tone Control - Bass`/`- Treble`. Faders and peak meters
// do not exist here.
class AlsaMixer : public MixerDevice {
public:
    explicit AlsaMixer(std::string device = "default") : device_(std::move(device)) {}
    ~AlsaMixer() override;
    AlsaMixer(const AlsaMixer&) = delete;
    AlsaMixer& operator=(const AlsaMixer&) = delete;

    // Returns 0, or ALSA's negative error code when the device has no mixer.
    std::int32_t open() override;
    std::optional<std::uint32_t> lineId(std::uint32_t componentType) override;
    std::optional<ControlRecord> control(std::uint32_t lineId, std::uint32_t controlType) override;
    std::optional<std::int32_t> readValue(std::uint32_t controlId) override;
    bool writeValue(std::uint32_t controlId, std::int32_t value) override;

private:
    snd_mixer_elem_t* element(const char* name) const;
    snd_mixer_elem_t* lineElement(std::uint32_t lineId) const;
    snd_mixer_elem_t* controlElement(std::uint32_t lineId, std::uint32_t kind) const;

    std::string device_;
    snd_mixer_t* handle_ = nullptr;
};

}  // namespace audio
