#include "Form1.h"

#include "CpvSlider.h"
#include "DcButton.h"
#include "clsVolume.h"
#include "VolumeScale.h"
#include "cVolume.h"

#include <QSignalBlocker>

namespace kalvo {

void Form1::createMixerVolume() { mixerVolume_ = std::make_unique<audio::cVolume>(mixer_); }

void Form1::setSliderFromMixer() {
    const int position = audio::sliderPosition(mixerVolume_->VolumeLevel(), mixerVolume_->VolumeMax());
    // Showing the current level must not write it back: the speaker range is not known yet at this point.
    const QSignalBlocker quiet(cpvSlider1);
    cpvSlider1->setValue(position);
}

void Form1::showSwitchForMute() {
    const bool muted = mixerVolume_->VolumeMute();
    dcButton7->setVisible(!muted);
    dcButton8->setVisible(muted);
}

void Form1::openSpeakerVolume() {
    speakerVolume_ = std::make_unique<audio::clsVolume>(mixer_);
    speakerVolume_->meOpenMixer();
    if (speakerVolume_->prMixerErr() == 0) volmin = speakerVolume_->prSpeakerMaxVolume() / 2;
}

void Form1::dcButton7_Click() {
    // The click gave the switch the focus, and hiding it would pass the focus on; during speech it stays held.
    if (!dcButton2->isEnabled()) holdFocus();
    canspeak = false;
    dcButton7->hide();
    dcButton8->show();
    mixerVolume_->setVolumeMute(true);
    if (dcButton2->isEnabled()) dcButton2->setFocus();
}

void Form1::dcButton8_Click() {
    // The click gave the switch the focus, and hiding it would pass the focus on; during speech it stays held.
    if (!dcButton2->isEnabled()) holdFocus();
    canspeak = true;
    dcButton7->show();
    dcButton8->hide();
    mixerVolume_->setVolumeMute(false);
    if (dcButton2->isEnabled()) dcButton2->setFocus();
}

void Form1::cpvSlider1_Change(int value) {
    if (!speakerVolume_) return;
    speakerVolume_->setprSpeakerVolume(audio::speakerLevel(volmin, value));
}

}  // namespace kalvo
