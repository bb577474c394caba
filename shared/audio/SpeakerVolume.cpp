/*
 * Holds the speaker volume in two objects created in turn. openLevel() builds the cVolume that
 * level(), maximum(), muted() and setMuted() read through, so those need it first. openRange()
 * builds the clsVolume that setPosition() writes through.
 */
#include "SpeakerVolume.h"

#include "VolumeScale.h"
#include "cVolume.h"
#include "clsVolume.h"

namespace audio {

SpeakerVolume::SpeakerVolume(MixerDevice& mixer, WaveInput& waveIn) : mixer_(mixer), waveIn_(waveIn) {}

SpeakerVolume::~SpeakerVolume() {
    // Writes only when the program switched the mute and the switch now differs from the state
    // found.
    if (mutedFound_ && mixerVolume_->VolumeMute() != *mutedFound_) mixerVolume_->setVolumeMute(*mutedFound_);
}

void SpeakerVolume::openLevel() { mixerVolume_ = std::make_unique<cVolume>(mixer_, waveIn_); }

void SpeakerVolume::openRange() {
    speakerVolume_ = std::make_unique<clsVolume>(mixer_);
    speakerVolume_->meOpenMixer();
    // Integer halving, e.g. a speaker maximum of 101 gives a volmin of 50. On a mixer error volmin
    // keeps its earlier value.
    if (speakerVolume_->prMixerErr() == 0) volmin_ = speakerVolume_->prSpeakerMaxVolume() / 2;
}

std::int32_t SpeakerVolume::level() const { return mixerVolume_->VolumeLevel(); }

std::int32_t SpeakerVolume::maximum() const { return mixerVolume_->VolumeMax(); }

int SpeakerVolume::sliderPosition() const { return audio::sliderPosition(level(), maximum()); }

bool SpeakerVolume::muted() const { return mixerVolume_->VolumeMute(); }

void SpeakerVolume::setMuted(bool muted) {
    // Only the first switch records the state, so later switches cannot overwrite what the
    // destructor restores.
    if (!mutedFound_) mutedFound_ = mixerVolume_->VolumeMute();
    mixerVolume_->setVolumeMute(muted);
}

void SpeakerVolume::setPosition(std::int32_t position) {
    if (!speakerVolume_) return;
    speakerVolume_->setprSpeakerVolume(speakerLevel(volmin_, position));
}

}  // namespace audio
