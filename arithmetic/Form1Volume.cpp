#include "Form1.h"

#include "CpvSlider.h"
#include "DcButton.h"

#include <QSignalBlocker>

namespace kalvo {

void Form1::createMixerVolume() { speakerVolume_.openLevel(); }

void Form1::setSliderFromMixer() {
    // Showing the current level must not write it back: the speaker range is not known yet at this point.
    const QSignalBlocker quiet(cpvSlider1);
    cpvSlider1->setValue(speakerVolume_.sliderPosition());
}

void Form1::showSwitchForMute() {
    const bool muted = speakerVolume_.muted();
    dcButton7->setVisible(!muted);
    dcButton8->setVisible(muted);
}

void Form1::openSpeakerVolume() { speakerVolume_.openRange(); }

void Form1::dcButton7_Click() {
    // The click gave the switch the focus, and hiding it would pass the focus on; during speech it stays held.
    if (!dcButton2->isEnabled()) holdFocus();
    canspeak = false;
    dcButton7->hide();
    dcButton8->show();
    speakerVolume_.setMuted(true);
    if (dcButton2->isEnabled()) dcButton2->setFocus();
}

void Form1::dcButton8_Click() {
    // The click gave the switch the focus, and hiding it would pass the focus on; during speech it stays held.
    if (!dcButton2->isEnabled()) holdFocus();
    canspeak = true;
    dcButton7->show();
    dcButton8->hide();
    speakerVolume_.setMuted(false);
    if (dcButton2->isEnabled()) dcButton2->setFocus();
}

void Form1::cpvSlider1_Change(int value) { speakerVolume_.setPosition(value); }

}  // namespace kalvo
