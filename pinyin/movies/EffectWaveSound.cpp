#include "WaveSound.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

namespace pinyin {

EffectWaveSound::EffectWaveSound(SoundOutputs& outputs) : outputs_(outputs) {}

EffectWaveSound::~EffectWaveSound() = default;

void EffectWaveSound::play(const QByteArray& wav) {
    stop();
    const std::optional<QAudioDevice> device = outputs_.current();
    if (!device || !folder_.isValid()) return;
    // The effect plays files only; each sound gets a fresh name, so one still loading is never overwritten.
    const QString path = folder_.filePath(QStringLiteral("sound-%1.wav").arg(++written_));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size()) return;
    file.close();
    effect_ = std::make_unique<QSoundEffect>(*device);
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();
}

void EffectWaveSound::stop() {
    if (effect_) effect_->stop();
    effect_.reset();
}

}  // namespace pinyin
