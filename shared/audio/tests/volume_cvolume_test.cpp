/*
 * Tests cVolume, which opens the mixer in its constructor and then reaches speaker, microphone,
 * line, CD, synthesizer and wave controls through one getter and setter per line and control kind.
 * Ranges are read once at creation, while levels, mutes, pans and meters are read from the mixer
 * on each call; controls the mixer lacks read as zero without querying it and swallow writes. The
 * input peak meter also drives a wave recording: the first input reading opens it, once open every
 * meter reading requeues it, and destruction closes it. Without an input meter control the
 * recording's own peak is shown.
 */
#include "MemoryMixer.h"
#include "MemoryWaveInput.h"
#include "cVolume.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace audio {
namespace {

// A mixer whose speakers have a volume control 0..65535 at 30000 and a mute control that is off.
class CVolumeTest : public ::testing::Test {
protected:
    // Tests build their cVolume only after adding any extra controls, since the constructor is
    // where controls and ranges are found.
    CVolumeTest() {
        mixer.addControl(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 0, 65535, 30000);
        mixer.addControl(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE, 0, 1, 0);
    }

    // Kept as an optional so a comparison also fails when the control is missing.
    std::optional<std::int32_t> speakers(std::uint32_t controlType) const {
        return mixer.value(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, controlType);
    }

    MemoryMixer mixer;
    MemoryWaveInput waveIn;
};

TEST_F(CVolumeTest, SpeakersMuteReadsTrueExactlyWhenTheControlHoldsOne) {
    // Only exactly 1 counts as muted: 2, -1 and 65535 all read as not muted.
    const struct {
        std::int32_t held;
        bool muted;
    } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}, {65535, false}};
    cVolume volume(mixer, waveIn);
    for (const auto& c : cases) {
        mixer.setValue(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE, c.held);
        EXPECT_EQ(volume.VolumeMute(), c.muted) << "mute control holding " << c.held;
    }
}

TEST_F(CVolumeTest, MuteWritesOneOrZeroAndLeavesTheLevelAlone) {
    cVolume volume(mixer, waveIn);
    // Muting writes 1 to the mute control only; the volume control stays at 30000.
    volume.setVolumeMute(true);
    EXPECT_EQ(speakers(MIXERCONTROL_CONTROLTYPE_MUTE), 1);
    EXPECT_TRUE(volume.VolumeMute());
    EXPECT_EQ(volume.VolumeLevel(), 30000);
    volume.setVolumeMute(false);
    EXPECT_EQ(speakers(MIXERCONTROL_CONTROLTYPE_MUTE), 0);
    EXPECT_EQ(speakers(MIXERCONTROL_CONTROLTYPE_VOLUME), 30000);
}

TEST_F(CVolumeTest, RangeIsTheOneReadAtCreationAndTheLevelIsCurrent) {
    cVolume volume(mixer, waveIn);
    // The range change after construction is not seen, since VolumeMax and VolumeMin still give
    // 0..65535, but VolumeLevel reads the new 50 on each call.
    mixer.setRange(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 10, 100);
    mixer.setValue(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 50);
    EXPECT_EQ(volume.VolumeMax(), 65535);
    EXPECT_EQ(volume.VolumeMin(), 0);
    EXPECT_EQ(volume.VolumeLevel(), 50);
}

TEST_F(CVolumeTest, LevelIsWrittenUnchanged) {
    cVolume volume(mixer, waveIn);
    // 70000 exceeds the 65535 maximum yet goes out as a single unchanged write to the speakers
    // volume control.
    volume.setVolumeLevel(70000);
    const std::vector<MemoryMixer::Write> expected = {
        {mixer.controlId(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME), 70000}};
    EXPECT_EQ(mixer.writes(), expected);
}

TEST_F(CVolumeTest, PanTellsOnlyWhetherTheLineIsOffCentre) {
    // The wave-out pan control is added before construction so cVolume finds it.
    mixer.addControl(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_PAN, -32768, 32767);
    // Writes go through as given, but the read reports only off-centre as -1 and centre as 0, so
    // -5000, 5000 and -32768 all read -1.
    const struct {
        std::int32_t pan;
        std::int32_t read;
    } cases[] = {{-5000, -1}, {0, 0}, {5000, -1}, {-32768, -1}};
    cVolume volume(mixer, waveIn);
    for (const auto& c : cases) {
        volume.setWaveLevelPan(c.pan);
        EXPECT_EQ(mixer.value(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_PAN), c.pan);
        EXPECT_EQ(volume.WaveLevelPan(), c.read) << "pan " << c.pan;
    }
}

TEST_F(CVolumeTest, AFailedReadGivesZeroAndNotMuted) {
    mixer.setValue(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_MUTE, 1);
    cVolume volume(mixer, waveIn);
    // Reads fail only after construction, so the cached range survives while the level reads 0 and
    // a mute holding 1 reads as not muted.
    mixer.setReadsFail(true);
    EXPECT_EQ(volume.VolumeLevel(), 0);
    EXPECT_FALSE(volume.VolumeMute());
    EXPECT_EQ(volume.VolumeMax(), 65535);
}

TEST_F(CVolumeTest, AControlTheMixerLacksReadsZeroAndIgnoresWrites) {
    cVolume volume(mixer, waveIn);
    // The unchanged read count shows controls missing at creation are never queried later.
    const int readsBefore = mixer.readCalls();
    EXPECT_EQ(volume.LineMax(), 0);
    EXPECT_EQ(volume.LineLevel(), 0);
    EXPECT_EQ(volume.VolumeLevelBass(), 0);
    EXPECT_FALSE(volume.LineMute());
    EXPECT_EQ(mixer.readCalls(), readsBefore);
    volume.setLineLevel(5);
    volume.setLineMute(true);
    volume.setVolumeLevelTreble(5);
    EXPECT_TRUE(mixer.writes().empty());
}

TEST_F(CVolumeTest, WithoutAMixerEverythingIsZeroAndNothingIsWritten) {
    // The mixer fails to open at construction; even the wave-in meter present in the mixer then
    // reads 0, and the sets below leave the speakers at 30000.
    mixer.setOpenResult(2);
    mixer.addControl(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, MIXERCONTROL_CONTROLTYPE_PEAKMETER, -32768, 32767, -500);
    cVolume volume(mixer, waveIn);
    EXPECT_EQ(volume.VolumeMax(), 0);
    EXPECT_EQ(volume.VolumeMin(), 0);
    EXPECT_EQ(volume.VolumeLevel(), 0);
    EXPECT_FALSE(volume.VolumeMute());
    EXPECT_EQ(volume.MaxVolumeMeterInput(), 0);
    EXPECT_EQ(volume.CurrentVolumeMeterInput(), 0);
    EXPECT_EQ(volume.CurrentVolumeMeterOutput(), 0);
    volume.setVolumeLevel(100);
    volume.setVolumeMute(true);
    EXPECT_TRUE(mixer.writes().empty());
    EXPECT_EQ(speakers(MIXERCONTROL_CONTROLTYPE_VOLUME), 30000);
}

TEST_F(CVolumeTest, CreationOpensTheMixerThatAnotherUserMayOpenAgain) {
    cVolume first(mixer, waveIn);
    cVolume second(mixer, waveIn);
    // Each instance opens the mixer itself, and the second still reads the full range.
    EXPECT_EQ(mixer.openCalls(), 2);
    EXPECT_EQ(second.VolumeMax(), 65535);
}

// One row per level-style member: the line and control kind it should reach and pointers to its
// minimum, maximum, getter and setter, so one test can drive every member alike.
struct LevelMembers {
    const char* name;
    std::uint32_t componentType;
    std::uint32_t controlType;
    std::int32_t (cVolume::*minimum)() const;
    std::int32_t (cVolume::*maximum)() const;
    std::int32_t (cVolume::*get)() const;
    void (cVolume::*set)(std::int32_t);
};

// Covers each of the six lines by volume, fader, bass, treble and pan.
const LevelMembers kLevelMembers[] = {
    {"VolumeLevel", MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, &cVolume::VolumeMin, &cVolume::VolumeMax,
     &cVolume::VolumeLevel, &cVolume::setVolumeLevel},
    {"MicLevel", MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, MIXERCONTROL_CONTROLTYPE_VOLUME, &cVolume::MicMin, &cVolume::MicMax,
     &cVolume::MicLevel, &cVolume::setMicLevel},
    {"LineLevel", MIXERLINE_COMPONENTTYPE_SRC_LINE, MIXERCONTROL_CONTROLTYPE_VOLUME, &cVolume::LineMin, &cVolume::LineMax,
     &cVolume::LineLevel, &cVolume::setLineLevel},
    {"CDLevel", MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, MIXERCONTROL_CONTROLTYPE_VOLUME, &cVolume::CDMin, &cVolume::CDMax,
     &cVolume::CDLevel, &cVolume::setCDLevel},
    {"SynLevel", MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, MIXERCONTROL_CONTROLTYPE_VOLUME, &cVolume::SynMin, &cVolume::SynMax,
     &cVolume::SynLevel, &cVolume::setSynLevel},
    {"WaveLevel", MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_VOLUME, &cVolume::WaveMin, &cVolume::WaveMax,
     &cVolume::WaveLevel, &cVolume::setWaveLevel},
    {"VolumeLevelFader", MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_FADER, &cVolume::VolFadMin, &cVolume::VolFaderMax,
     &cVolume::VolumeLevelFader, &cVolume::setVolumeLevelFader},
    {"MicLevelFader", MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, MIXERCONTROL_CONTROLTYPE_FADER, &cVolume::MicFaderMin, &cVolume::MicFaderMax,
     &cVolume::MicLevelFader, &cVolume::setMicLevelFader},
    {"LineLevelFader", MIXERLINE_COMPONENTTYPE_SRC_LINE, MIXERCONTROL_CONTROLTYPE_FADER, &cVolume::LineFaderMin, &cVolume::LineFaderMax,
     &cVolume::LineLevelFader, &cVolume::setLineLevelFader},
    {"CDLevelFader", MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, MIXERCONTROL_CONTROLTYPE_FADER, &cVolume::CDFaderMin, &cVolume::CDFaderMax,
     &cVolume::CDLevelFader, &cVolume::setCDLevelFader},
    {"SynLevelFader", MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, MIXERCONTROL_CONTROLTYPE_FADER, &cVolume::SynFaderMin, &cVolume::SynFaderMax,
     &cVolume::SynLevelFader, &cVolume::setSynLevelFader},
    {"WaveLevelFader", MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_FADER, &cVolume::WaveFaderMin, &cVolume::WaveFaderMax,
     &cVolume::WaveLevelFader, &cVolume::setWaveLevelFader},
    {"VolumeLevelBass", MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_BASS, &cVolume::VolBassMin, &cVolume::VolBassMax,
     &cVolume::VolumeLevelBass, &cVolume::setVolumeLevelBass},
    {"MicLevelBass", MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, MIXERCONTROL_CONTROLTYPE_BASS, &cVolume::MicBassMin, &cVolume::MicBassMax,
     &cVolume::MicLevelBass, &cVolume::setMicLevelBass},
    {"LineLevelBass", MIXERLINE_COMPONENTTYPE_SRC_LINE, MIXERCONTROL_CONTROLTYPE_BASS, &cVolume::LineBassMin, &cVolume::LineBassMax,
     &cVolume::LineLevelBass, &cVolume::setLineLevelBass},
    {"CDLevelBass", MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, MIXERCONTROL_CONTROLTYPE_BASS, &cVolume::CDBassMin, &cVolume::CDBassMax,
     &cVolume::CDLevelBass, &cVolume::setCDLevelBass},
    {"SynLevelBass", MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, MIXERCONTROL_CONTROLTYPE_BASS, &cVolume::SynBassMin, &cVolume::SynBassMax,
     &cVolume::SynLevelBass, &cVolume::setSynLevelBass},
    {"WaveLevelBass", MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_BASS, &cVolume::WaveBassMin, &cVolume::WaveBassMax,
     &cVolume::WaveLevelBass, &cVolume::setWaveLevelBass},
    {"VolumeLevelTreble", MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_TREBLE, &cVolume::VolTrebleMin, &cVolume::VolTrebleMax,
     &cVolume::VolumeLevelTreble, &cVolume::setVolumeLevelTreble},
    {"MicLevelTreble", MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, MIXERCONTROL_CONTROLTYPE_TREBLE, &cVolume::MicTrebleMin, &cVolume::MicTrebleMax,
     &cVolume::MicLevelTreble, &cVolume::setMicLevelTreble},
    {"LineLevelTreble", MIXERLINE_COMPONENTTYPE_SRC_LINE, MIXERCONTROL_CONTROLTYPE_TREBLE, &cVolume::LineTrebleMin, &cVolume::LineTrebleMax,
     &cVolume::LineLevelTreble, &cVolume::setLineLevelTreble},
    {"CDLevelTreble", MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, MIXERCONTROL_CONTROLTYPE_TREBLE, &cVolume::CDTrebleMin, &cVolume::CDTrebleMax,
     &cVolume::CDLevelTreble, &cVolume::setCDLevelTreble},
    {"SynLevelTreble", MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, MIXERCONTROL_CONTROLTYPE_TREBLE, &cVolume::SynTrebleMin, &cVolume::SynTrebleMax,
     &cVolume::SynLevelTreble, &cVolume::setSynLevelTreble},
    {"WaveLevelTreble", MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_TREBLE, &cVolume::WaveTrebleMin, &cVolume::WaveTrebleMax,
     &cVolume::WaveLevelTreble, &cVolume::setWaveLevelTreble},
    {"VolumeLevelPan", MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_PAN, &cVolume::VolPanMin, &cVolume::VolPanMax,
     &cVolume::VolumeLevelPan, &cVolume::setVolumeLevelPan},
    {"MicLevelPan", MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, MIXERCONTROL_CONTROLTYPE_PAN, &cVolume::MicPanMin, &cVolume::MicPanMax,
     &cVolume::MicLevelPan, &cVolume::setMicLevelPan},
    {"LineLevelPan", MIXERLINE_COMPONENTTYPE_SRC_LINE, MIXERCONTROL_CONTROLTYPE_PAN, &cVolume::LinePanMin, &cVolume::LinePanMax,
     &cVolume::LineLevelPan, &cVolume::setLineLevelPan},
    {"CDLevelPan", MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, MIXERCONTROL_CONTROLTYPE_PAN, &cVolume::CDPanMin, &cVolume::CDPanMax,
     &cVolume::CDLevelPan, &cVolume::setCDLevelPan},
    {"SynLevelPan", MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, MIXERCONTROL_CONTROLTYPE_PAN, &cVolume::SynPanMin, &cVolume::SynPanMax,
     &cVolume::SynLevelPan, &cVolume::setSynLevelPan},
    {"WaveLevelPan", MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_PAN, &cVolume::WavePanMin, &cVolume::WavePanMax,
     &cVolume::WaveLevelPan, &cVolume::setWaveLevelPan},
};

// Mute rows need only the line, since all of them use the mute control kind.
struct MuteMembers {
    const char* name;
    std::uint32_t componentType;
    bool (cVolume::*get)() const;
    void (cVolume::*set)(bool);
};

const MuteMembers kMuteMembers[] = {
    {"VolumeMute", MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, &cVolume::VolumeMute, &cVolume::setVolumeMute},
    {"MikrofonMute", MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, &cVolume::MikrofonMute, &cVolume::setMikrofonMute},
    {"LineMute", MIXERLINE_COMPONENTTYPE_SRC_LINE, &cVolume::LineMute, &cVolume::setLineMute},
    {"CompactDiscMute", MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, &cVolume::CompactDiscMute, &cVolume::setCompactDiscMute},
    {"SynthesizerMute", MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, &cVolume::SynthesizerMute, &cVolume::setSynthesizerMute},
    {"WaveMute", MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, &cVolume::WaveMute, &cVolume::setWaveMute},
};

// Every control on its own line with its own range and value, so that each member shows which one it reaches.
TEST(CVolumeMembers, EachMemberReachesItsOwnLineAndControl) {
    MemoryMixer mixer;
    MemoryWaveInput waveIn;
    // base steps by 10 per row, so row n gets range 10n+1..10n+2 and value 10n+3 (first row 11,
    // 12, 13), which no other control shares.
    std::int32_t base = 0;
    for (const auto& m : kLevelMembers) {
        base += 10;
        mixer.addControl(m.componentType, m.controlType, base + 1, base + 2, base + 3);
    }
    // Every mute switch starts off.
    for (const auto& m : kMuteMembers)
        mixer.addControl(m.componentType, MIXERCONTROL_CONTROLTYPE_MUTE, 0, 1, 0);
    // Created only after every control exists, since controls and ranges are found at
    // construction.
    cVolume volume(mixer, waveIn);

    base = 0;
    for (const auto& m : kLevelMembers) {
        base += 10;
        SCOPED_TRACE(m.name);
        EXPECT_EQ((volume.*m.minimum)(), base + 1);
        EXPECT_EQ((volume.*m.maximum)(), base + 2);
        const bool pan = m.controlType == MIXERCONTROL_CONTROLTYPE_PAN;
        // Pan getters report only off-centre, and 10n+3 is never zero, so they read -1.
        EXPECT_EQ((volume.*m.get)(), pan ? -1 : base + 3);
        (volume.*m.set)(base + 4);
        // Finding 10n+4 on this row's own line and control kind shows the setter reaches it.
        EXPECT_EQ(mixer.value(m.componentType, m.controlType), base + 4);
    }
    for (const auto& m : kMuteMembers) {
        SCOPED_TRACE(m.name);
        EXPECT_FALSE((volume.*m.get)());
        (volume.*m.set)(true);
        // Setting the mute must write 1 to its own line's mute control and then read back as
        // muted.
        EXPECT_EQ(mixer.value(m.componentType, MIXERCONTROL_CONTROLTYPE_MUTE), 1);
        EXPECT_TRUE((volume.*m.get)());
    }
}

// Peak meters.

TEST_F(CVolumeTest, MeterReadingsAreReturnedAsTheirSize) {
    // Meters report the size of a reading: -12000 on both wave-in and wave-out reads 12000, a
    // positive 700 stays 700, and the ranges come back unchanged.
    mixer.addControl(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, MIXERCONTROL_CONTROLTYPE_PEAKMETER, -32768, 32767, -12000);
    mixer.addControl(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_PEAKMETER, -32768, 32767, -12000);
    cVolume volume(mixer, waveIn);
    EXPECT_EQ(volume.CurrentVolumeMeterInput(), 12000);
    EXPECT_EQ(volume.CurrentVolumeMeterOutput(), 12000);
    mixer.setValue(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_PEAKMETER, 700);
    EXPECT_EQ(volume.CurrentVolumeMeterOutput(), 700);
    EXPECT_EQ(volume.MinVolumeMeterOutput(), -32768);
    EXPECT_EQ(volume.MaxVolumeMeterInput(), 32767);
}

TEST_F(CVolumeTest, TheSmallestReadingDoesNotOverflow) {
    // INT32_MIN has no positive counterpart in int32, so its size is given as INT32_MAX instead of
    // overflowing.
    mixer.addControl(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_PEAKMETER, -32768, 32767,
                     std::numeric_limits<std::int32_t>::min());
    cVolume volume(mixer, waveIn);
    EXPECT_EQ(volume.CurrentVolumeMeterOutput(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(CVolumeTest, InputMeterFallsBackToTheMicrophoneMeter) {
    // With no wave-in meter, the microphone meter supplies both the input maximum 900 and the
    // reading 321.
    mixer.addControl(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, MIXERCONTROL_CONTROLTYPE_PEAKMETER, 0, 900, 321);
    cVolume volume(mixer, waveIn);
    EXPECT_EQ(volume.MaxVolumeMeterInput(), 900);
    EXPECT_EQ(volume.CurrentVolumeMeterInput(), 321);
}

TEST_F(CVolumeTest, AFailedMeterReadRepeatsTheLastReading) {
    mixer.addControl(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_PEAKMETER, -32768, 32767, -12000);
    cVolume volume(mixer, waveIn);
    EXPECT_EQ(volume.CurrentVolumeMeterOutput(), 12000);
    // When reads fail, the output meter repeats the 12000 it last returned rather than 0.
    mixer.setReadsFail(true);
    EXPECT_EQ(volume.CurrentVolumeMeterOutput(), 12000);
}

TEST_F(CVolumeTest, OutputMeterNeverStartsTheRecording) {
    mixer.addControl(MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, MIXERCONTROL_CONTROLTYPE_PEAKMETER, -32768, 32767, 5);
    {
        // The inner scope ends the object's life before the counters are checked, so anything its
        // destructor does to the recording is counted.
        cVolume volume(mixer, waveIn);
        volume.CurrentVolumeMeterOutput();
        volume.CurrentVolumeMeterOutput();
    }
    // Reading only the output meter opens, requeues and closes nothing.
    EXPECT_EQ(waveIn.openCalls(), 0);
    EXPECT_EQ(waveIn.requeueCalls(), 0);
    EXPECT_EQ(waveIn.closeCalls(), 0);
}

TEST_F(CVolumeTest, InputMeterStartsTheRecordingOnceAndEveryMeterKeepsItGoing) {
    {
        cVolume volume(mixer, waveIn);
        volume.CurrentVolumeMeterInput();
        volume.CurrentVolumeMeterInput();
        // Two input readings open the recording once; each of the three meter readings, the output
        // one included, requeues it.
        EXPECT_EQ(waveIn.openCalls(), 1);
        EXPECT_TRUE(waveIn.recording());
        volume.CurrentVolumeMeterOutput();
        EXPECT_EQ(waveIn.requeueCalls(), 3);
        EXPECT_EQ(waveIn.closeCalls(), 0);
    }
    // Destroying the object closes the recording once.
    EXPECT_EQ(waveIn.closeCalls(), 1);
    EXPECT_FALSE(waveIn.recording());
}

TEST_F(CVolumeTest, InputMeterTriesTheRecordingTwice) {
    // Opening is tried at most twice: one failure then success records, while two or more failures
    // give up after 2 calls; the meter control's -40 reads 40 either way.
    const struct {
        int failingOpens;
        int openCalls;
        bool recording;
    } cases[] = {{1, 2, true}, {2, 2, false}, {3, 2, false}};
    mixer.addControl(MIXERLINE_COMPONENTTYPE_DST_WAVEIN, MIXERCONTROL_CONTROLTYPE_PEAKMETER, -32768, 32767, -40);
    for (const auto& c : cases) {
        // A fresh wave input per case keeps the open counts and failures separate.
        MemoryWaveInput input;
        input.failOpens(c.failingOpens);
        cVolume volume(mixer, input);
        EXPECT_EQ(volume.CurrentVolumeMeterInput(), 40) << c.failingOpens << " failing opens";
        EXPECT_EQ(input.openCalls(), c.openCalls) << c.failingOpens << " failing opens";
        EXPECT_EQ(input.recording(), c.recording) << c.failingOpens << " failing opens";
    }
}

TEST_F(CVolumeTest, WithoutAMeterControlTheInputMeterShowsThePeakOfTheRecording) {
    // With no meter control the input range is 0..32767 and the expected readings match peak ×
    // 32767 / 128 rounded down: 64 gives 16383.5, read as 16383.
    const struct {
        int peak;
        std::int32_t meter;
    } cases[] = {{0, 0}, {64, 16383}, {128, 32767}};
    cVolume volume(mixer, waveIn);
    EXPECT_EQ(volume.MinVolumeMeterInput(), 0);
    EXPECT_EQ(volume.MaxVolumeMeterInput(), 32767);
    // Before any buffer is finished the reading is 0.
    EXPECT_EQ(volume.CurrentVolumeMeterInput(), 0);
    for (const auto& c : cases) {
        waveIn.finishBuffer(c.peak);
        EXPECT_EQ(volume.CurrentVolumeMeterInput(), c.meter) << "peak " << c.peak;
    }
    // The recording feeds only the input meter; with no output meter control, the output reading
    // and maximum stay 0.
    EXPECT_EQ(volume.CurrentVolumeMeterOutput(), 0);
    EXPECT_EQ(volume.MaxVolumeMeterOutput(), 0);
}

}  // namespace
}  // namespace audio
