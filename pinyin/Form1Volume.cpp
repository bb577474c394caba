/*
 * Keeps the volume menu's check marks in line with the speaker. At most one item of volumeItems_
 * is checked: the mute item while muted, otherwise the step item that the mixer level falls in.
 */
#include "Form1.h"
#include "VolumeSteps.h"

#include <QAction>

namespace pinyin {

void Form1::volumeStepOne() {
    speakerVolume_.openLevel();
    syncvolume();
}

void Form1::volumeStepTwo() { speakerVolume_.openRange(); }

void Form1::uncheckvolume() {
    for (QAction* item : volumeItems_) item->setChecked(false);
}

void Form1::syncvolume() {
    uncheckvolume();
    // Mute takes precedence over the level, whatever the level is.
    if (speakerVolume_.muted()) {
        volumeItems_.front()->setChecked(true);
        return;
    }
    // volumeItems_ holds nmute first, then n0 … n100 for the steps 0 … 10.
    if (const auto step = volumeStep(speakerVolume_.level(), speakerVolume_.maximum()))
        volumeItems_.at(1 + *step)->setChecked(true);
}

void Form1::setvolume(std::int32_t percent, QAction* item) {
    speakerVolume_.setPosition(percent);
    speakerVolume_.setMuted(false);
    uncheckvolume();
    item->setChecked(true);
}

void Form1::nmute_Click() {
    uncheckvolume();
    volumeItems_.front()->setChecked(true);
    speakerVolume_.setMuted(true);
}

}  // namespace pinyin
