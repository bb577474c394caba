#include "Form1.h"
#include "VolumeScale.h"
#include "VolumeSteps.h"
#include "cVolume.h"
#include "clsVolume.h"

#include <QAction>

namespace pinyin {

void Form1::volumeStepOne() {
    mixerVolume_ = std::make_unique<audio::cVolume>(mixer_);
    syncvolume();
}

void Form1::volumeStepTwo() {
    speakerVolume_ = std::make_unique<audio::clsVolume>(mixer_);
    speakerVolume_->meOpenMixer();
    if (speakerVolume_->prMixerErr() == 0) volmin_ = speakerVolume_->prSpeakerMaxVolume() / 2;
}

void Form1::uncheckvolume() {
    for (QAction* item : volumeItems_) item->setChecked(false);
}

void Form1::syncvolume() {
    uncheckvolume();
    if (mixerVolume_->VolumeMute()) {
        volumeItems_.front()->setChecked(true);
        return;
    }
    // volumeItems_ holds nmute first, then n0 … n100 for the steps 0 … 10.
    if (const auto step = volumeStep(mixerVolume_->VolumeLevel(), mixerVolume_->VolumeMax()))
        volumeItems_.at(1 + *step)->setChecked(true);
}

void Form1::setvolume(std::int32_t percent, QAction* item) {
    speakerVolume_->setprSpeakerVolume(audio::speakerLevel(volmin_, percent));
    mixerVolume_->setVolumeMute(false);
    uncheckvolume();
    item->setChecked(true);
}

void Form1::nmute_Click() {
    uncheckvolume();
    volumeItems_.front()->setChecked(true);
    mixerVolume_->setVolumeMute(true);
}

}  // namespace pinyin
