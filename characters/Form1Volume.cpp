/*
 * Connects the read-aloud button and the volume slider to the speaker level. createMixerVolume
 * sets the button from the speaker's mute state. setSliderFromMixer shows the level on the slider
 * without writing it back. Slider changes and the button's toggle write the position and the mute
 * state back, and canread holds the current read-aloud choice.
 */
#include "Form1.h"

#include "CpvSlider.h"
#include "MciControl.h"
#include "Shell.h"

#include <QAction>
#include <QSignalBlocker>

namespace vorda {

void Form1::createMixerVolume() {
    speakerVolume_.openLevel();
    // Reading aloud starts on exactly when the speaker is not muted.
    showReadAloud(!speakerVolume_.muted());
}

void Form1::showReadAloud(bool on) {
    canread = on;
    Buttons(QStringLiteral("readornot"))->setText(on ? QStringLiteral("朗 读") : QStringLiteral("不朗读"));
    // Image 6 goes with the reading caption and image 7 with the silent one, the same pairing
    // toggleReadAloud uses.
    setButtonImage(QStringLiteral("readornot"), on ? 6 : 7);
}

void Form1::setSliderFromMixer() {
    // Showing the current level must not write it back: the speaker range is not known yet.
    const QSignalBlocker quiet(cpvSlider1);
    cpvSlider1->setValue(speakerVolume_.sliderPosition());
}

void Form1::openSpeakerVolume() { speakerVolume_.openRange(); }

void Form1::toggleReadAloud() {
    if (canread) {
        Buttons(QStringLiteral("readornot"))->setText(QStringLiteral("不朗读"));
        setButtonImage(QStringLiteral("readornot"), 7);
        canread = false;
        shell_.pump();
        // Turning reading off both mutes the speaker and stops whatever mmc1 is playing; turning
        // it on only unmutes.
        speakerVolume_.setMuted(true);
        mmc1.setCommand("stop");
        shell_.pump();
    } else {
        canread = true;
        shell_.pump();
        Buttons(QStringLiteral("readornot"))->setText(QStringLiteral("朗 读"));
        setButtonImage(QStringLiteral("readornot"), 6);
        speakerVolume_.setMuted(false);
        shell_.pump();
    }
}

// Every slider move sets the speaker position; setSliderFromMixer blocks this path while it shows
// the current level.
void Form1::cpvSlider1_Change(int value) { speakerVolume_.setPosition(value); }

}  // namespace vorda
