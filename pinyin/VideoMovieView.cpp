/*
 * Plays movies through a QMediaPlayer that draws into a child QVideoWidget kept at the view's full
 * size. The video widget is visible only from play until unload or a player error stops it.
 * Otherwise the view's black background shows, and showingVideo reports which of the two is the
 * case.
 */
#include "VideoMovieView.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace pinyin {

VideoMovieView::VideoMovieView(QWidget* parent)
    : QWidget(parent), player_(new QMediaPlayer(this)), audio_(new QAudioOutput(this)), video_(new QVideoWidget(this)) {
    setObjectName(QStringLiteral("videoMovie"));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::black, Qt::black));
    setContextMenuPolicy(Qt::NoContextMenu);
    video_->setAspectRatioMode(Qt::KeepAspectRatio);
    video_->setContextMenuPolicy(Qt::NoContextMenu);
    video_->setAccessibleName(QStringLiteral("动画"));
    video_->hide();
    // Without any sound device the pipeline would fail on its audio sink; the picture then plays silent.
    if (!QMediaDevices::audioOutputs().isEmpty()) player_->setAudioOutput(audio_);
    player_->setVideoOutput(video_);
    player_->setLoops(QMediaPlayer::Infinite);
    // Any real error stops the player and hides the picture.
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError) showNothing();
    });
}

void VideoMovieView::play(const QString& path) {
    player_->stop();
    video_->setGeometry(rect());
    video_->show();
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
}

void VideoMovieView::setPaused(bool paused) {
    if (paused)
        player_->pause();
    else if (!player_->source().isEmpty())
        player_->play();
}

void VideoMovieView::unload() {
    player_->stop();
    player_->setSource(QUrl());
    video_->hide();
}

bool VideoMovieView::showingVideo() const { return !video_->isHidden(); }

void VideoMovieView::showNothing() {
    player_->stop();
    video_->hide();
}

// Keeps the video filling the view on every resize.
void VideoMovieView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    video_->setGeometry(rect());
}

}  // namespace pinyin
