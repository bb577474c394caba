#include "MoviePlayback.h"

#include "DeviceMonitoring.h"

#include <QAudioOutput>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace pinyin {

MoviePlayback::~MoviePlayback() {
    // The player and its parts are children, destroyed after this part of the object is gone; what they report
    // while they stop must not reach it any more.
    if (player_) player_->disconnect(this);
    if (sink_) sink_->disconnect(this);
}

void MoviePlayback::makePlayer() {
    if (player_) return;
    waitUntilDevicesUnwatched();
    player_ = new QMediaPlayer(this);
    sink_ = new QVideoSink(this);
    player_->setVideoSink(sink_);
    player_->setLoops(QMediaPlayer::Infinite);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &MoviePlayback::startIfLoaded);
    connect(sink_, &QVideoSink::videoFrameChanged, this, &MoviePlayback::frameShown);
    connect(player_, &QMediaPlayer::errorOccurred, this, &MoviePlayback::takeError);
}

// Without any sound device the pipeline would fail on its audio sink; the picture then plays silent. With one, the
// movie gets a new audio output, whose sink is chosen afresh for the device there is now.
void MoviePlayback::play(const QString& path, const std::optional<QAudioDevice>& device) {
    makePlayer();
    player_->stop();
    startWhenLoaded_ = true;
    // Cleared first, so choosing the same movie again loads it anew and starts it from the beginning.
    player_->setSource(QUrl());
    player_->setAudioOutput(nullptr);
    delete audio_;
    audio_ = device ? new QAudioOutput(*device, this) : nullptr;
    player_->setAudioOutput(audio_);
    player_->setSource(QUrl::fromLocalFile(path));
}

void MoviePlayback::startIfLoaded(QMediaPlayer::MediaStatus status) {
    // Asked to play while still loading, the pipeline can stay paused for good; it is started once loaded.
    if (status != QMediaPlayer::LoadedMedia || !startWhenLoaded_) return;
    startWhenLoaded_ = false;
    if (!paused_) player_->play();
}

void MoviePlayback::setPaused(bool paused) {
    paused_ = paused;
    if (player_ && !startWhenLoaded_ && !player_->source().isEmpty()) {
        if (paused)
            player_->pause();
        else
            player_->play();
    }
}

void MoviePlayback::unload() {
    startWhenLoaded_ = false;
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
}

void MoviePlayback::takeError(QMediaPlayer::Error error) {
    if (error == QMediaPlayer::NoError) return;
    startWhenLoaded_ = false;
    player_->stop();
    emit stopped();
}

}  // namespace pinyin
