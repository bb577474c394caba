#pragma once

#include "FakeShell.h"
#include "MciControl.h"
#include "MemoryMixer.h"
#include "MemoryWaveInput.h"
#include "RecordingEngine.h"
#include "Rnd.h"

#include <cstdint>

namespace suite::testing {

// What a program's window is built on, as test doubles: a shell on virtual time that logs its messages, scripted
// random numbers, a clip player whose engine records each span asked for, an in-memory mixer and wave input.
// The window fixtures of the programs derive from it, so their tests name these members directly.
struct WindowDoubles {
    ui::FakeShell shell;
    ui::ScriptedRnd rnd;
    audio::RecordingEngine engine{[this] { return shell.now(); }};
    audio::MciControl mmc1{engine};
    audio::MemoryMixer mixer;
    audio::MemoryWaveInput waveIn;

    // Gives the mixer's speakers a volume control from 0 to 65535 at `volume`, and a mute switch that is off;
    // returns the volume control's ID.
    std::uint32_t addSpeakers(std::int32_t volume) {
        const std::uint32_t id = mixer.addControl(audio::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS,
                                                  audio::MIXERCONTROL_CONTROLTYPE_VOLUME, 0, 65535, volume);
        mixer.addControl(audio::MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, audio::MIXERCONTROL_CONTROLTYPE_MUTE, 0, 1, 0);
        return id;
    }
};

}  // namespace suite::testing
