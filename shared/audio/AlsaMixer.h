#pragma once

#include "MixerDevice.h"
#include "ReopenThrottle.h"

#include <alsa/asoundlib.h>

#include <string>

namespace audio {

// The ALSA simple mixer of one device ("default": the card behind it, or PulseAudio/PipeWire through the pulse
// plugin). Lines are elements: speakers `Master`, microphone `Mic` or else `Capture`, line-in `Line`, CD `CD`,
// synthesizer `Synth`, wave `PCM`. Each line offers volume, mute (the inverted switch) and, with two front
// channels, pan; the speakers also bass and treble from `Tone Control - Bass`/`- Treble`. Faders and peak meters
// do not exist here.
//
// A sound server behind the device can go away while the program runs (it ends, crashes or restarts): the pulse
// plugin then fails every call on the handle. The next read or write closes that handle and opens the device
// afresh, at most once per `ReopenThrottle::kInterval`, so the mixer follows a restarted server; until one is there again,
// reads give nothing and writes are refused. Control IDs stay the same across a reopening.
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
    // Takes in changes made by other programs; true with a working handle, reopened first when it was lost.
    bool refresh();
    void closeHandle();
    snd_mixer_elem_t* element(const char* name) const;
    snd_mixer_elem_t* lineElement(std::uint32_t lineId) const;
    snd_mixer_elem_t* controlElement(std::uint32_t lineId, std::uint32_t kind) const;

    std::string device_;
    snd_mixer_t* handle_ = nullptr;
    bool lost_ = false;  // the handle failed and was closed; reads and writes try to open the device again
    ReopenThrottle reopening_;
};

}  // namespace audio
