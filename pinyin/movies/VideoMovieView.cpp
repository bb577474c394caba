#include "VideoMovieView.h"

#include "FramePicture.h"
#include "MoviePlayback.h"
#include "SoundClientNames.h"
#include "SoundOutputs.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>
#include <QVideoFrame>

#include <vector>

namespace pinyin {

namespace {

// The threads and their players are never waited for, and never destroyed: either would wait on the hung thread.
std::vector<std::pair<QThread*, MoviePlayback*>>& leftBehind() {
    static auto* const left = new std::vector<std::pair<QThread*, MoviePlayback*>>;
    return *left;
}

}  // namespace

VideoMovieView::VideoMovieView(SoundOutputs& outputs, QWidget* parent) : QWidget(parent), outputs_(outputs) {
    setObjectName(QStringLiteral("videoMovie"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAccessibleName(QStringLiteral("动画"));
    watchdog_.setSingleShot(true);
    watchdog_.setInterval(kAnswerTime);
    connect(&watchdog_, &QTimer::timeout, this, &VideoMovieView::checkAnswered);
}

// The player stops and goes on its own thread; a thread that does not end in time is left to the end of the program.
VideoMovieView::~VideoMovieView() {
    if (!thread_) return;
    playback_->disconnect(this);
    QThread* thread = thread_;
    QMetaObject::invokeMethod(playback_, [playback = playback_, thread] {
        delete playback;
        thread->quit();
    });
    if (thread->wait(QDeadlineTimer(kAnswerTime)))
        delete thread;
}

QMediaPlayer* VideoMovieView::player() const { return playback_ ? playback_->player() : nullptr; }

template <typename Call>
void VideoMovieView::send(Call call) {
    if (!thread_ && threadsLeft() >= kMostThreadsLeft) return;
    if (!thread_) makeMovieThread();
    ++sent_;
    QMetaObject::invokeMethod(playback_, [playback = playback_, done = done_, call] {
        call(*playback);
        ++*done;
    });
    if (!watchdog_.isActive()) {
        watched_ = sent_;
        watchdog_.start();
    }
}

void VideoMovieView::makeMovieThread() {
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("movie"));
    playback_ = new MoviePlayback;
    playback_->setPaused(paused_);  // before it has a player, it only takes note
    playback_->moveToThread(thread_);
    connect(playback_, &MoviePlayback::frameShown, this, &VideoMovieView::takeFrame);
    connect(playback_, &MoviePlayback::stopped, this, &VideoMovieView::showNothing);
    thread_->start();
}

// A thread that was only slow still gets the calls sent to it, the last one an unload, so it does not play on; then
// it ends, rather than running on to the end of the program.
void VideoMovieView::leaveMovieThread() {
    playback_->disconnect(this);
    QMetaObject::invokeMethod(playback_, [playback = playback_] {
        playback->unload();
        QThread::currentThread()->quit();
    });
    leftBehind().emplace_back(thread_, playback_);
    ++threadsLeft_;
    thread_ = nullptr;
    playback_ = nullptr;
    done_ = std::make_shared<std::atomic<int>>(0);
    sent_ = 0;
    // The left player keeps its connection to the lost sound server, which new sinks of the same name would share.
    nameLaterSoundClientsAfresh(QCoreApplication::applicationName());
}

void VideoMovieView::checkAnswered() {
    if (!thread_ || caughtUp()) return;
    if (*done_ >= watched_) {
        watched_ = sent_;
        watchdog_.start();
        return;
    }
    leaveMovieThread();
    const bool silenced = !silent_ && threadsLeft() >= kHangsBeforeSilence;
    silent_ = silent_ || silenced;
    if (!movie_.isEmpty()) {
        const QString movie = movie_;
        play(movie);
    }
    if (silenced) emit soundLost();
}

void VideoMovieView::play(const QString& path) {
    movie_ = path;
    frame_ = QImage();
    const std::optional<QAudioDevice> device = silent_ ? std::nullopt : outputs_.current();
    send([path, device](MoviePlayback& playback) { playback.play(path, device); });
    update();
}

void VideoMovieView::setPaused(bool paused) {
    paused_ = paused;
    if (thread_) send([paused](MoviePlayback& playback) { playback.setPaused(paused); });
}

void VideoMovieView::unload() {
    movie_.clear();
    if (thread_) send([](MoviePlayback& playback) { playback.unload(); });
    frame_ = QImage();
    update();
}

void VideoMovieView::takeFrame(const QVideoFrame& frame) {
    if (movie_.isEmpty() || !frame.isValid()) return;
    frame_ = framePicture(frame);
    update();
}

void VideoMovieView::showNothing() {
    movie_.clear();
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
