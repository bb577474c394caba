/*
 * Declares a mixer-control facade whose named getters and setters all route through one 6 by 6
 * table indexed by control kind and line. Each public accessor picks a Kind and a Line, and
 * record() fetches that ControlRecord. The private read and write helpers then reach the mixer by
 * control id, giving 0 and skipping the write when the control was not found. Two further records
 * hold the input and output peak meters. Reading the input meter opens the wave input and keeps
 * requeueing it until the object is destroyed.
 */
#pragma once

#include "MixerDevice.h"
#include "WaveInput.h"

#include <array>
#include <cstdint>

namespace audio {

// Property interface over mixer device 0: the volume, mute, fader, bass, treble and pan controls of the speakers
// and of the microphone, line-in, CD, synthesizer and wave inputs, plus an input and an output peak meter.
// Controls are looked up once, at creation; a control the mixer lacks reads 0 (false for mute) and ignores writes,
// and so does every control when the mixer cannot be opened.
class cVolume {
public:
    // Opens the mixer and looks the controls up; never fails. The input meter records from the given wave input.
    cVolume(MixerDevice& mixer, WaveInput& waveIn);
    // Closes the wave input only when the input meter opened it, so a wave input the meter never
    // used is left alone.
    ~cVolume();
    // Not copyable: every copy's destructor would close the same wave input, and each would share
    // the one mixer.
    cVolume(const cVolume&) = delete;
    cVolume& operator=(const cVolume&) = delete;

    // Minimum of each control, as read at creation.
    std::int32_t VolumeMin() const { return minimum(Kind::Volume, Line::Speakers); }
    // Minimums come from the stored record, not from the mixer, so a range change in the mixer
    // after creation is not seen.
    std::int32_t MicMin() const { return minimum(Kind::Volume, Line::Mic); }
    std::int32_t LineMin() const { return minimum(Kind::Volume, Line::LineIn); }
    std::int32_t CDMin() const { return minimum(Kind::Volume, Line::CD); }
    std::int32_t SynMin() const { return minimum(Kind::Volume, Line::Syn); }
    std::int32_t WaveMin() const { return minimum(Kind::Volume, Line::Wave); }
    // VolFadMin pairs with VolFaderMax below; the fader entries sit at kind index 2 of the table,
    // entries 12 to 17.
    std::int32_t VolFadMin() const { return minimum(Kind::Fader, Line::Speakers); }
    std::int32_t MicFaderMin() const { return minimum(Kind::Fader, Line::Mic); }
    std::int32_t LineFaderMin() const { return minimum(Kind::Fader, Line::LineIn); }
    std::int32_t CDFaderMin() const { return minimum(Kind::Fader, Line::CD); }
    std::int32_t SynFaderMin() const { return minimum(Kind::Fader, Line::Syn); }
    std::int32_t WaveFaderMin() const { return minimum(Kind::Fader, Line::Wave); }
    // Bass is kind index 3, so these read table entries 18 to 23.
    std::int32_t VolBassMin() const { return minimum(Kind::Bass, Line::Speakers); }
    std::int32_t MicBassMin() const { return minimum(Kind::Bass, Line::Mic); }
    std::int32_t LineBassMin() const { return minimum(Kind::Bass, Line::LineIn); }
    std::int32_t CDBassMin() const { return minimum(Kind::Bass, Line::CD); }
    std::int32_t SynBassMin() const { return minimum(Kind::Bass, Line::Syn); }
    std::int32_t WaveBassMin() const { return minimum(Kind::Bass, Line::Wave); }
    // Treble is kind index 4, so these read table entries 24 to 29.
    std::int32_t VolTrebleMin() const { return minimum(Kind::Treble, Line::Speakers); }
    std::int32_t MicTrebleMin() const { return minimum(Kind::Treble, Line::Mic); }
    std::int32_t LineTrebleMin() const { return minimum(Kind::Treble, Line::LineIn); }
    std::int32_t CDTrebleMin() const { return minimum(Kind::Treble, Line::CD); }
    std::int32_t SynTrebleMin() const { return minimum(Kind::Treble, Line::Syn); }
    std::int32_t WaveTrebleMin() const { return minimum(Kind::Treble, Line::Wave); }
    // Pan is kind index 5, the last row; WavePanMin reads entry 5 * 6 + 5 = 35, the final one.
    std::int32_t VolPanMin() const { return minimum(Kind::Pan, Line::Speakers); }
    std::int32_t MicPanMin() const { return minimum(Kind::Pan, Line::Mic); }
    std::int32_t LinePanMin() const { return minimum(Kind::Pan, Line::LineIn); }
    std::int32_t CDPanMin() const { return minimum(Kind::Pan, Line::CD); }
    std::int32_t SynPanMin() const { return minimum(Kind::Pan, Line::Syn); }
    std::int32_t WavePanMin() const { return minimum(Kind::Pan, Line::Wave); }
    // Maximum of each control, as read at creation.
    std::int32_t VolumeMax() const { return maximum(Kind::Volume, Line::Speakers); }
    // Each maximum comes from the same record as its minimum, so a Min and Max pair always
    // describes one control.
    std::int32_t MicMax() const { return maximum(Kind::Volume, Line::Mic); }
    std::int32_t LineMax() const { return maximum(Kind::Volume, Line::LineIn); }
    std::int32_t CDMax() const { return maximum(Kind::Volume, Line::CD); }
    std::int32_t SynMax() const { return maximum(Kind::Volume, Line::Syn); }
    std::int32_t WaveMax() const { return maximum(Kind::Volume, Line::Wave); }
    // Fader maximums share kind index 2 with the fader minimums above.
    std::int32_t VolFaderMax() const { return maximum(Kind::Fader, Line::Speakers); }
    std::int32_t MicFaderMax() const { return maximum(Kind::Fader, Line::Mic); }
    std::int32_t LineFaderMax() const { return maximum(Kind::Fader, Line::LineIn); }
    std::int32_t CDFaderMax() const { return maximum(Kind::Fader, Line::CD); }
    std::int32_t SynFaderMax() const { return maximum(Kind::Fader, Line::Syn); }
    std::int32_t WaveFaderMax() const { return maximum(Kind::Fader, Line::Wave); }
    std::int32_t VolBassMax() const { return maximum(Kind::Bass, Line::Speakers); }
    std::int32_t MicBassMax() const { return maximum(Kind::Bass, Line::Mic); }
    std::int32_t LineBassMax() const { return maximum(Kind::Bass, Line::LineIn); }
    std::int32_t CDBassMax() const { return maximum(Kind::Bass, Line::CD); }
    std::int32_t SynBassMax() const { return maximum(Kind::Bass, Line::Syn); }
    std::int32_t WaveBassMax() const { return maximum(Kind::Bass, Line::Wave); }
    std::int32_t VolTrebleMax() const { return maximum(Kind::Treble, Line::Speakers); }
    std::int32_t MicTrebleMax() const { return maximum(Kind::Treble, Line::Mic); }
    std::int32_t LineTrebleMax() const { return maximum(Kind::Treble, Line::LineIn); }
    std::int32_t CDTrebleMax() const { return maximum(Kind::Treble, Line::CD); }
    std::int32_t SynTrebleMax() const { return maximum(Kind::Treble, Line::Syn); }
    std::int32_t WaveTrebleMax() const { return maximum(Kind::Treble, Line::Wave); }
    std::int32_t VolPanMax() const { return maximum(Kind::Pan, Line::Speakers); }
    std::int32_t MicPanMax() const { return maximum(Kind::Pan, Line::Mic); }
    std::int32_t LinePanMax() const { return maximum(Kind::Pan, Line::LineIn); }
    std::int32_t CDPanMax() const { return maximum(Kind::Pan, Line::CD); }
    std::int32_t SynPanMax() const { return maximum(Kind::Pan, Line::Syn); }
    std::int32_t WavePanMax() const { return maximum(Kind::Pan, Line::Wave); }
    // Current values. A pan getter tells only whether the line is off centre: -1 when it is, else 0.
    std::int32_t VolumeLevel() const { return level(Kind::Volume, Line::Speakers); }
    // Unlike the ranges, levels go to the mixer on every call through ReadControlValue. It returns
    // 0 for a control that was not found or a read that fails, so 0 cannot tell silence from
    // absence.
    std::int32_t MicLevel() const { return level(Kind::Volume, Line::Mic); }
    std::int32_t LineLevel() const { return level(Kind::Volume, Line::LineIn); }
    std::int32_t CDLevel() const { return level(Kind::Volume, Line::CD); }
    std::int32_t SynLevel() const { return level(Kind::Volume, Line::Syn); }
    std::int32_t WaveLevel() const { return level(Kind::Volume, Line::Wave); }
    // Fader levels follow the same rules: read live, and 0 when missing or unreadable.
    std::int32_t VolumeLevelFader() const { return level(Kind::Fader, Line::Speakers); }
    std::int32_t MicLevelFader() const { return level(Kind::Fader, Line::Mic); }
    std::int32_t LineLevelFader() const { return level(Kind::Fader, Line::LineIn); }
    std::int32_t CDLevelFader() const { return level(Kind::Fader, Line::CD); }
    std::int32_t SynLevelFader() const { return level(Kind::Fader, Line::Syn); }
    std::int32_t WaveLevelFader() const { return level(Kind::Fader, Line::Wave); }
    std::int32_t VolumeLevelBass() const { return level(Kind::Bass, Line::Speakers); }
    std::int32_t MicLevelBass() const { return level(Kind::Bass, Line::Mic); }
    std::int32_t LineLevelBass() const { return level(Kind::Bass, Line::LineIn); }
    std::int32_t CDLevelBass() const { return level(Kind::Bass, Line::CD); }
    std::int32_t SynLevelBass() const { return level(Kind::Bass, Line::Syn); }
    std::int32_t WaveLevelBass() const { return level(Kind::Bass, Line::Wave); }
    std::int32_t VolumeLevelTreble() const { return level(Kind::Treble, Line::Speakers); }
    std::int32_t MicLevelTreble() const { return level(Kind::Treble, Line::Mic); }
    std::int32_t LineLevelTreble() const { return level(Kind::Treble, Line::LineIn); }
    std::int32_t CDLevelTreble() const { return level(Kind::Treble, Line::CD); }
    std::int32_t SynLevelTreble() const { return level(Kind::Treble, Line::Syn); }
    std::int32_t WaveLevelTreble() const { return level(Kind::Treble, Line::Wave); }
    // Any non-zero pan, left or right, gives -1, while a centred or unreadable pan gives 0. The
    // actual pan value cannot be had from these getters.
    std::int32_t VolumeLevelPan() const { return offCentre(Kind::Pan, Line::Speakers); }
    std::int32_t MicLevelPan() const { return offCentre(Kind::Pan, Line::Mic); }
    std::int32_t LineLevelPan() const { return offCentre(Kind::Pan, Line::LineIn); }
    std::int32_t CDLevelPan() const { return offCentre(Kind::Pan, Line::CD); }
    std::int32_t SynLevelPan() const { return offCentre(Kind::Pan, Line::Syn); }
    std::int32_t WaveLevelPan() const { return offCentre(Kind::Pan, Line::Wave); }
    // Writes go to the mixer unchanged; a refused write is silent.
    void setVolumeLevel(std::int32_t New_Volume) { write(Kind::Volume, Line::Speakers, New_Volume); }
    // The Min and Max above are not enforced here, so keeping a value in range is up to the caller
    // and the mixer.
    void setMicLevel(std::int32_t New_Volume) { write(Kind::Volume, Line::Mic, New_Volume); }
    void setLineLevel(std::int32_t New_Volume) { write(Kind::Volume, Line::LineIn, New_Volume); }
    void setCDLevel(std::int32_t New_Volume) { write(Kind::Volume, Line::CD, New_Volume); }
    void setSynLevel(std::int32_t New_Volume) { write(Kind::Volume, Line::Syn, New_Volume); }
    void setWaveLevel(std::int32_t New_Volume) { write(Kind::Volume, Line::Wave, New_Volume); }
    void setVolumeLevelFader(std::int32_t New_Fader) { write(Kind::Fader, Line::Speakers, New_Fader); }
    void setMicLevelFader(std::int32_t New_Fader) { write(Kind::Fader, Line::Mic, New_Fader); }
    void setLineLevelFader(std::int32_t New_Fader) { write(Kind::Fader, Line::LineIn, New_Fader); }
    void setCDLevelFader(std::int32_t New_Fader) { write(Kind::Fader, Line::CD, New_Fader); }
    void setSynLevelFader(std::int32_t New_Fader) { write(Kind::Fader, Line::Syn, New_Fader); }
    void setWaveLevelFader(std::int32_t New_Fader) { write(Kind::Fader, Line::Wave, New_Fader); }
    void setVolumeLevelBass(std::int32_t New_Bass) { write(Kind::Bass, Line::Speakers, New_Bass); }
    void setMicLevelBass(std::int32_t New_Bass) { write(Kind::Bass, Line::Mic, New_Bass); }
    void setLineLevelBass(std::int32_t New_Bass) { write(Kind::Bass, Line::LineIn, New_Bass); }
    void setCDLevelBass(std::int32_t New_Bass) { write(Kind::Bass, Line::CD, New_Bass); }
    void setSynLevelBass(std::int32_t New_Bass) { write(Kind::Bass, Line::Syn, New_Bass); }
    void setWaveLevelBass(std::int32_t New_Bass) { write(Kind::Bass, Line::Wave, New_Bass); }
    void setVolumeLevelTreble(std::int32_t New_Treble) { write(Kind::Treble, Line::Speakers, New_Treble); }
    void setMicLevelTreble(std::int32_t New_Treble) { write(Kind::Treble, Line::Mic, New_Treble); }
    void setLineLevelTreble(std::int32_t New_Treble) { write(Kind::Treble, Line::LineIn, New_Treble); }
    void setCDLevelTreble(std::int32_t New_Treble) { write(Kind::Treble, Line::CD, New_Treble); }
    void setSynLevelTreble(std::int32_t New_Treble) { write(Kind::Treble, Line::Syn, New_Treble); }
    void setWaveLevelTreble(std::int32_t New_Treble) { write(Kind::Treble, Line::Wave, New_Treble); }
    // Pan setters write the full value, even though the pan getters report only -1 or 0.
    void setVolumeLevelPan(std::int32_t New_Pan) { write(Kind::Pan, Line::Speakers, New_Pan); }
    void setMicLevelPan(std::int32_t New_Pan) { write(Kind::Pan, Line::Mic, New_Pan); }
    void setLineLevelPan(std::int32_t New_Pan) { write(Kind::Pan, Line::LineIn, New_Pan); }
    void setCDLevelPan(std::int32_t New_Pan) { write(Kind::Pan, Line::CD, New_Pan); }
    void setSynLevelPan(std::int32_t New_Pan) { write(Kind::Pan, Line::Syn, New_Pan); }
    void setWaveLevelPan(std::int32_t New_Pan) { write(Kind::Pan, Line::Wave, New_Pan); }
    // True exactly when the line's mute control holds 1.
    bool VolumeMute() const { return muted(Line::Speakers); }
    // Any mute reading other than exactly 1 counts as not muted, including the 0 from a missing
    // control.
    bool MikrofonMute() const { return muted(Line::Mic); }
    bool LineMute() const { return muted(Line::LineIn); }
    bool CompactDiscMute() const { return muted(Line::CD); }
    bool SynthesizerMute() const { return muted(Line::Syn); }
    bool WaveMute() const { return muted(Line::Wave); }
    // Mute setters write 1 or 0, the same value muted() compares with, so a written true reads
    // back as true.
    void setVolumeMute(bool New_Mute) { write(Kind::Mute, Line::Speakers, New_Mute ? 1 : 0); }
    void setMikrofonMute(bool New_Mute) { write(Kind::Mute, Line::Mic, New_Mute ? 1 : 0); }
    void setLineMute(bool New_Mute) { write(Kind::Mute, Line::LineIn, New_Mute ? 1 : 0); }
    void setCompactDiscMute(bool New_Mute) { write(Kind::Mute, Line::CD, New_Mute ? 1 : 0); }
    void setSynthesizerMute(bool New_Mute) { write(Kind::Mute, Line::Syn, New_Mute ? 1 : 0); }
    void setWaveMute(bool New_Mute) { write(Kind::Mute, Line::Wave, New_Mute ? 1 : 0); }

    // Peak meters. The input meter starts recording on its first read and keeps it running until destruction;
    // without a peak meter control on the mixer it reports the peak of the last recorded buffer, 0 to 32767.
    std::int32_t MinVolumeMeterInput() const { return inMeter_.minimum; }
    // Without a mixer meter control, create() sets this maximum to 32767 to match the recorded
    // peak's scale; the minimum is not set there.
    std::int32_t MaxVolumeMeterInput() const { return inMeter_.maximum; }
    std::int32_t MinVolumeMeterOutput() const { return outMeter_.minimum; }
    std::int32_t MaxVolumeMeterOutput() const { return outMeter_.maximum; }
    // Returns the magnitude of the latest reading, so a negative mixer value reads as positive; 0
    // whenever the mixer did not open.
    std::int32_t CurrentVolumeMeterInput();
    // The output meter never records, so without its control it reads 0.
    std::int32_t CurrentVolumeMeterOutput();

private:
    // The enumerator order must match kControlTypes, because a kind's number is its index into
    // that array.
    enum class Kind { Volume, Mute, Fader, Bass, Treble, Pan };
    // The enumerator order must match kLineTypes, because a line's number is its index into that
    // array.
    enum class Line { Speakers, Mic, LineIn, CD, Syn, Wave };
    // Both counts must equal their enums' enumerator counts, or record() indexes past controls_,
    // which holds kKinds * kLines = 36 entries.
    static constexpr int kKinds = 6;
    static constexpr int kLines = 6;

    // Row-major by kind. For example, Kind::Mute (1) with Line::Mic (1) is entry 1 * 6 + 1 = 7.
    const ControlRecord& record(Kind kind, Line line) const { return controls_[int(kind) * kLines + int(line)]; }
    std::int32_t minimum(Kind kind, Line line) const { return record(kind, line).minimum; }
    std::int32_t maximum(Kind kind, Line line) const { return record(kind, line).maximum; }
    std::int32_t level(Kind kind, Line line) const { return ReadControlValue(record(kind, line)); }
    // Returns -1 rather than the pan value, so a caller can only tell centred from off centre.
    std::int32_t offCentre(Kind kind, Line line) const { return ReadControlNonZero(record(kind, line)) ? -1 : 0; }
    bool muted(Line line) const { return ReadControlSwitch(record(Kind::Mute, line)); }
    void write(Kind kind, Line line, std::int32_t value) { WriteControlValue(record(kind, line), value); }

    void create();
    // Fills `found` only on success and leaves it as it was on failure. create() relies on that,
    // setting inMeter_'s maximum itself when both lookups fail.
    bool FindControl(std::uint32_t componentType, std::uint32_t controlType, ControlRecord& found);
    std::int32_t ReadControlValue(const ControlRecord& control) const;
    void WriteControlValue(const ControlRecord& control, std::int32_t value);
    bool ReadControlSwitch(const ControlRecord& control) const;
    bool ReadControlNonZero(const ControlRecord& control) const;
    // Returns true when already recording; false only when the wave input refuses to open, and
    // recording_ is then left false.
    bool OpenMeterInput();
    void CloseMeterInput();
    // recordingStandsIn lets the recorded peak replace a missing meter control, and only the input
    // meter passes true.
    std::int32_t readMeter(const ControlRecord& meter, bool recordingStandsIn);

    MixerDevice& mixer_;
    // Set only after mixer_.open() returns 0; while it is false every meter read returns 0.
    bool mixerOpen_ = false;
    // Filled by create(); an entry left unfound makes its getter read 0 and its setter do nothing.
    std::array<ControlRecord, kKinds * kLines> controls_{};
    WaveInput& waveIn_;
    // True from a successful OpenMeterInput until CloseMeterInput. readMeter requeues, and the
    // destructor closes, only while it is set.
    bool recording_ = false;
    ControlRecord inMeter_;
    ControlRecord outMeter_;
    std::int32_t meterReading_ = 0;  // signed value of the last meter reading
};

}  // namespace audio
