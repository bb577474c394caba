#pragma once

#include <cstdint>
#include <optional>

namespace audio {

// Component types that identify the lines of a mixer.
inline constexpr std::uint32_t MIXERLINE_COMPONENTTYPE_DST_SPEAKERS = 4;
inline constexpr std::uint32_t MIXERLINE_COMPONENTTYPE_DST_WAVEIN = 7;
inline constexpr std::uint32_t MIXERLINE_COMPONENTTYPE_SRC_LINE = 0x1002;
inline constexpr std::uint32_t MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE = 0x1003;
inline constexpr std::uint32_t MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER = 0x1004;
inline constexpr std::uint32_t MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC = 0x1005;
inline constexpr std::uint32_t MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT = 0x1008;

// Types of the controls on a line.
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_VOLUME = 0x50030001;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_MUTE = 0x20010002;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_FADER = 0x50030000;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_BASS = 0x50030002;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_TREBLE = 0x50030003;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_PAN = 0x40020001;
inline constexpr std::uint32_t MIXERCONTROL_CONTROLTYPE_PEAKMETER = 0x10020001;

// The mixer's description of one control. A control that was not found keeps the all-zero record;
// a found control always has a non-zero ID.
struct ControlRecord {
    std::uint32_t controlId = 0;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::uint32_t items = 0;

    bool found() const { return controlId != 0; }
};

// Mixer device 0 of the system: lines found by component type, controls found by type, one 32-bit value read or
// written at a time. One device is shared by every volume object of a program.
class MixerDevice {
public:
    virtual ~MixerDevice() = default;

    // Opens the device. Returns 0 when it is open, also when it already was; otherwise a non-zero result code.
    virtual std::int32_t open() = 0;
    // The ID of the line with this component type; nothing when the device lacks it or is not open.
    virtual std::optional<std::uint32_t> lineId(std::uint32_t componentType) = 0;
    // The one control of this type on the line; nothing when the line has none.
    virtual std::optional<ControlRecord> control(std::uint32_t lineId, std::uint32_t controlType) = 0;
    // The current value of a control; nothing when the read fails.
    virtual std::optional<std::int32_t> readValue(std::uint32_t controlId) = 0;
    // Writes the value unchanged; false when the device refuses it.
    virtual bool writeValue(std::uint32_t controlId, std::int32_t value) = 0;
};

// The control of this type on the line with this component type; nothing when either is missing.
inline std::optional<ControlRecord> findControl(MixerDevice& mixer, std::uint32_t componentType,
                                                std::uint32_t controlType) {
    const auto line = mixer.lineId(componentType);
    if (!line)
        return std::nullopt;
    return mixer.control(*line, controlType);
}

}  // namespace audio
