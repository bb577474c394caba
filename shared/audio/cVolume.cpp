/*
 * Looks the mixer's controls up once, at construction, and then reads and writes them by control
 * id. A control that was not found reads 0 and its writes are skipped. The input meter prefers a
 * peak-meter control on the wave-in destination, then one on the microphone, and otherwise derives
 * its reading from the wave input's recorded peak. Every meter read first requeues the recording
 * while it runs, so its buffers keep filling between reads.
 */
#include "cVolume.h"

#include <limits>

namespace audio {

namespace {

// Component types of the lines, in the order of cVolume::Line.
constexpr std::array<std::uint32_t, 6> kLineTypes = {
    MIXERLINE_COMPONENTTYPE_DST_SPEAKERS,   MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE,
    MIXERLINE_COMPONENTTYPE_SRC_LINE,       MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC,
    MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT,
};

// Control types of the kinds, in the order of cVolume::Kind.
constexpr std::array<std::uint32_t, 6> kControlTypes = {
    MIXERCONTROL_CONTROLTYPE_VOLUME, MIXERCONTROL_CONTROLTYPE_MUTE,   MIXERCONTROL_CONTROLTYPE_FADER,
    MIXERCONTROL_CONTROLTYPE_BASS,   MIXERCONTROL_CONTROLTYPE_TREBLE, MIXERCONTROL_CONTROLTYPE_PAN,
};

// Range of the input meter when it is fed by the recording rather than by a mixer control.
constexpr std::int32_t kRecordedMeterMax = 32767;

// The most negative int32 has no positive counterpart, so it maps to the int32 maximum rather than
// overflowing on negation.
std::int32_t magnitude(std::int32_t reading) {
    if (reading == std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::max();
    return reading < 0 ? -reading : reading;
}

}  // namespace

cVolume::cVolume(MixerDevice& mixer, WaveInput& waveIn) : mixer_(mixer), waveIn_(waveIn) { create(); }

cVolume::~cVolume() {
    if (recording_)
        CloseMeterInput();
}

void cVolume::create() {
    // A non-zero result means the mixer did not open: mixerOpen_ stays false and no control is
    // looked up.
    if (mixer_.open() != 0)
        return;
    mixerOpen_ = true;
    // The flat index kind * kLines + line matches record() in the header. For example, bass (3) of
    // the CD line (3) fills entry 21.
    for (int kind = 0; kind < kKinds; ++kind) {
        for (int line = 0; line < kLines; ++line)
            FindControl(kLineTypes[line], kControlTypes[kind], controls_[kind * kLines + line]);
    }
    // When neither line has a peak-meter control, the meter's maximum becomes the scale that
    // readMeter maps the recorded peak onto.
    if (!FindControl(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, MIXERCONTROL_CONTROLTYPE_PEAKMETER, inMeter_) &&
        !FindControl(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, MIXERCONTROL_CONTROLTYPE_PEAKMETER, inMeter_))
        inMeter_.maximum = kRecordedMeterMax;
    FindControl(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_PEAKMETER, outMeter_);
}

bool cVolume::FindControl(std::uint32_t componentType, std::uint32_t controlType, ControlRecord& found) {
    const auto control = findControl(mixer_, componentType, controlType);
    if (!control)
        return false;
    found = *control;
    return true;
}

std::int32_t cVolume::ReadControlValue(const ControlRecord& control) const {
    if (!control.found())
        return 0;
    return mixer_.readValue(control.controlId).value_or(0);
}

void cVolume::WriteControlValue(const ControlRecord& control, std::int32_t value) {
    if (control.found())
        mixer_.writeValue(control.controlId, value);
}

bool cVolume::ReadControlSwitch(const ControlRecord& control) const { return ReadControlValue(control) == 1; }

bool cVolume::ReadControlNonZero(const ControlRecord& control) const { return ReadControlValue(control) != 0; }

// Returns at once while recording, so repeated meter reads do not reopen the wave input.
bool cVolume::OpenMeterInput() {
    if (recording_)
        return true;
    if (!waveIn_.open())
        return false;
    recording_ = true;
    return true;
}

void cVolume::CloseMeterInput() {
    recording_ = false;
    waveIn_.close();
}

std::int32_t cVolume::CurrentVolumeMeterInput() {
    // A failed open is tried once more straight away; the reading below goes ahead either way.
    if (!OpenMeterInput())
        OpenMeterInput();
    return readMeter(inMeter_, true);
}

std::int32_t cVolume::CurrentVolumeMeterOutput() { return readMeter(outMeter_, false); }

// Keeps the recording going, then reads the meter. A failed read of a meter control repeats the last reading.
std::int32_t cVolume::readMeter(const ControlRecord& meter, bool recordingStandsIn) {
    // Requeued before the mixer check, so the recording keeps draining even while the mixer is
    // closed.
    if (recording_)
        waveIn_.requeue();
    if (!mixerOpen_)
        return 0;
    if (meter.found()) {
        if (const auto reading = mixer_.readValue(meter.controlId))
            meterReading_ = *reading;
    } else if (recordingStandsIn && recording_) {
        // Scales the 0 to 128 peak to the meter range. For example, a peak of 64 gives 64 * 32767
        // / 128 = 16383 after integer division.
        meterReading_ = waveIn_.peak() * kRecordedMeterMax / WaveInput::kPeakMax;
    } else {
        // With no control and no recording nothing is read, and meterReading_ keeps its earlier
        // value for later reads.
        return 0;
    }
    return magnitude(meterReading_);
}

}  // namespace audio
