/*
 * Checks openInBackground, which opens a mixer off the caller's thread and returns a result that
 * can be waited on, against an in-memory mixer. The first test shows the opening ran on another
 * thread, and that SpeakerVolume.openLevel opens again on the calling thread. The second shows
 * that a failed background opening is tried again by the next user.
 */
#include "MemoryMixer.h"
#include "MemoryWaveInput.h"
#include "MixerOpening.h"
#include "SpeakerVolume.h"

#include <gtest/gtest.h>

#include <thread>

namespace audio {
namespace {

// Notes the thread each opening runs on.
class ThreadNotingMixer : public MemoryMixer {
public:
    // Records the thread before delegating, so each call overwrites the id; the test reads it
    // after each opening.
    std::int32_t open() override {
        openedOn = std::this_thread::get_id();
        return MemoryMixer::open();
    }
    std::thread::id openedOn;
};

TEST(MixerOpeningTest, TheMixerIsOpenOnAnotherThreadOnceTheFutureIsReady) {
    ThreadNotingMixer mixer;
    mixer.addControl(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 0, 100, 40);
    openInBackground(mixer).wait();
    EXPECT_TRUE(mixer.isOpen());
    EXPECT_NE(mixer.openedOn, std::this_thread::get_id());

    MemoryWaveInput waveIn;
    SpeakerVolume volume{mixer, waveIn};
    volume.openLevel();
    EXPECT_EQ(volume.level(), 40);
    // Two opens are counted: the background one, then the one openLevel makes, and that last one
    // ran on this thread.
    EXPECT_EQ(mixer.openCalls(), 2);
    EXPECT_EQ(mixer.openedOn, std::this_thread::get_id());
}

TEST(MixerOpeningTest, AnOpeningThatFailedIsTriedAgainByTheNextUser) {
    MemoryMixer mixer;
    mixer.addControl(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, 0, 100, 70);
    // A nonzero open result makes MemoryMixer fail the opening, so the background attempt leaves
    // the mixer closed.
    mixer.setOpenResult(-19);
    openInBackground(mixer).wait();
    EXPECT_FALSE(mixer.isOpen());

    mixer.setOpenResult(0);
    MemoryWaveInput waveIn;
    SpeakerVolume volume{mixer, waveIn};
    volume.openLevel();
    EXPECT_TRUE(mixer.isOpen());
    EXPECT_EQ(volume.level(), 70);
}

}  // namespace
}  // namespace audio
