#include "Form1.h"

#include "CpvSlider.h"
#include "MciControl.h"
#include "Shell.h"
#include "clsVolume.h"
#include "VolumeScale.h"
#include "cVolume.h"

#include <QAction>
#include <QSignalBlocker>

namespace vorda {

void Form1::createMixerVolume() {
    mixerVolume_ = std::make_unique<audio::cVolume>(mixer_);
    showReadAloud(!mixerVolume_->VolumeMute());
}

void Form1::showReadAloud(bool on) {
    canread = on;
    Buttons(QStringLiteral("readornot"))->setText(on ? QStringLiteral("朗 读") : QStringLiteral("不朗读"));
    setButtonImage(QStringLiteral("readornot"), on ? 6 : 7);
}

void Form1::setSliderFromMixer() {
    const int position = audio::sliderPosition(mixerVolume_->VolumeLevel(), mixerVolume_->VolumeMax());
    // Showing the current level must not write it back: the speaker range is not known yet.
    const QSignalBlocker quiet(cpvSlider1);
    cpvSlider1->setValue(position);
}

void Form1::openSpeakerVolume() {
    speakerVolume_ = std::make_unique<audio::clsVolume>(mixer_);
    speakerVolume_->meOpenMixer();
    if (speakerVolume_->prMixerErr() == 0) volmin = speakerVolume_->prSpeakerMaxVolume() / 2;
}

void Form1::toggleReadAloud() {
    if (canread) {
        Buttons(QStringLiteral("readornot"))->setText(QStringLiteral("不朗读"));
        setButtonImage(QStringLiteral("readornot"), 7);
        canread = false;
        shell_.pump();
        mixerVolume_->setVolumeMute(true);
        mmc1.setCommand("stop");
        shell_.pump();
    } else {
        canread = true;
        shell_.pump();
        Buttons(QStringLiteral("readornot"))->setText(QStringLiteral("朗 读"));
        setButtonImage(QStringLiteral("readornot"), 6);
        mixerVolume_->setVolumeMute(false);
        shell_.pump();
    }
}

void Form1::cpvSlider1_Change(int value) {
    if (!speakerVolume_) return;
    speakerVolume_->setprSpeakerVolume(audio::speakerLevel(volmin, value));
}

}  // namespace vorda
