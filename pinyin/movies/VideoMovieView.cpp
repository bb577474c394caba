#include "VideoMovieView.h"

#include "DeviceMonitoring.h"
#include "FramePicture.h"
#include "SoundOutputs.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace pinyin {

VideoMovieView::VideoMovieView(SoundOutputs& outputs, QWidget* parent) : QWidget(parent), outputs_(outputs) {
    setObjectName(QStringLiteral("videoMovie"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAccessibleName(QStringLiteral("动画"));
}

VideoMovieView::~VideoMovieView() {
    // The player and the sink are children, destroyed after this part of the object is gone; the signals they send
    // while they stop must not reach it any more.
    if (player_) player_->disconnect(this);
    if (sink_) sink_->disconnect(this);
}

QMediaPlayer* VideoMovieView::player() {
    if (player_) return player_;
    waitUntilDevicesUnwatched();
    player_ = new QMediaPlayer(this);
    sink_ = new QVideoSink(this);
    player_->setVideoSink(sink_);
    player_->setLoops(QMediaPlayer::Infinite);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &VideoMovieView::startIfLoaded);
    connect(sink_, &QVideoSink::videoFrameChanged, this, &VideoMovieView::takeFrame);
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError) showNothing();
    });
    return player_;
}

void VideoMovieView::play(const QString& path) {
    player()->stop();
    frame_ = QImage();
    loaded_ = true;
    startWhenLoaded_ = true;
    // Cleared first, so choosing the same movie again loads it anew and starts it from the beginning.
    player_->setSource(QUrl());
    takeSoundDevice();
    player_->setSource(QUrl::fromLocalFile(path));
    update();
}

// Without any sound device the pipeline would fail on its audio sink; the picture then plays silent. With one, the
// movie gets a new audio output, whose sink is chosen afresh for the device there is now.
void VideoMovieView::takeSoundDevice() {
    const std::optional<QAudioDevice> device = outputs_.current();
    player_->setAudioOutput(nullptr);
    delete audio_;
    audio_ = device ? new QAudioOutput(*device, this) : nullptr;
    player_->setAudioOutput(audio_);
}

void VideoMovieView::startIfLoaded(QMediaPlayer::MediaStatus status) {
    // Asked to play while still loading, the pipeline can stay paused for good; it is started once loaded.
    if (status != QMediaPlayer::LoadedMedia || !startWhenLoaded_) return;
    startWhenLoaded_ = false;
    if (!paused_) player_->play();
}

void VideoMovieView::setPaused(bool paused) {
    paused_ = paused;
    if (startWhenLoaded_ || !player_) return;
    if (paused)
        player_->pause();
    else if (loaded_)
        player_->play();
}

void VideoMovieView::unload() {
    loaded_ = false;
    startWhenLoaded_ = false;
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
    frame_ = QImage();
    update();
}

void VideoMovieView::takeFrame(const QVideoFrame& frame) {
    if (!loaded_ || !frame.isValid()) return;
    frame_ = framePicture(frame);
    update();
}

void VideoMovieView::showNothing() {
    loaded_ = false;
    startWhenLoaded_ = false;
    player_->stop();
    frame_ = QImage();
    update();
}

void VideoMovieView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (frame_.isNull()) return;
    const QSize fitted = frame_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame_);
}

}  // namespace pinyin
