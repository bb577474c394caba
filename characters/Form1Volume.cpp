#include "Form1.h"

#include "CpvSlider.h"
#include "MciControl.h"
#include "Shell.h"
#include "clsVolume.h"
#include "cVolume.h"

#include <QAction>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <limits>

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
    const std::int32_t maximum = mixerVolume_->VolumeMax();
    // A mixer without a volume range leaves the slider at 0 rather than dividing by it.
    const int position = maximum == 0 ? 0
                                      : static_cast<int>(std::nearbyint(
                                            static_cast<double>(mixerVolume_->VolumeLevel()) / maximum * 100));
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
    // 64-bit products cannot overflow; the result is kept within the 32-bit range the mixer takes.
    const double volume = std::nearbyint(static_cast<double>(static_cast<long long>(value) * (2LL * volmin)) / 100.0);
    const double bounded = std::clamp(volume, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                      static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    speakerVolume_->setprSpeakerVolume(static_cast<std::int32_t>(bounded));
}

}  // namespace vorda
