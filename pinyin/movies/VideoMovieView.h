#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>

class QMediaPlayer;
class QThread;
class QVideoFrame;

namespace pinyin {

class MoviePlayback;
class SoundOutputs;

// Plays video files (WebM, MP4, …) through Qt Multimedia, looping for ever. Each frame is painted here, scaled
// to fit with the aspect kept on black, so the view is an ordinary widget that buttons can sit on. A file that
// does not play leaves the view black. Each movie plays on the sound device there is when it starts, so a device
// that came after the program is heard from the next movie on.
//
// The media player lives on a movie thread of its own, made with the first movie (making the player loads the whole
// media framework), and the window only sends it calls. When the sound server goes away under a started movie,
// GStreamer's PulseAudio sink reports it from its streaming thread while holding a lock that a call into the
// pipeline (a stop, a new source, the player's own position query) waits for, and the report waits for a lock that
// such a call holds: the thread that made the call hangs for good. So a movie thread that has not done a call within
// `kAnswerTime` is left behind with its player, unused for the life of the program (a thread that was only slow ends
// once it has done its calls), and the current movie starts again on a new movie thread, whose sound connects to the
// server afresh.
//
// A sound server that takes connections and never answers would make a thread hang every `kAnswerTime`, so after
// `kHangsBeforeSilence` threads left behind the movies play on without sound (no sound sink, nothing that can hang
// on the server) and soundLost() tells of it, once. Should a thread hang even so, no new one is made after
// `kMostThreadsLeft`: the area then stays black.
class VideoMovieView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAnswerTime = 5000;  // milliseconds: generous, as a slow machine makes its first player slowly
    static constexpr int kHangsBeforeSilence = 2;
    static constexpr int kMostThreadsLeft = 3;

    // outputs tells which sound device each movie plays on; it must outlive the view.
    explicit VideoMovieView(SoundOutputs& outputs, QWidget* parent = nullptr);
    ~VideoMovieView() override;

    void play(const QString& path);
    void setPaused(bool paused);
    void unload();

    // The current movie thread's player, null before the first movie is started there. It lives on that thread:
    // tests only read it, once caughtUp().
    QMediaPlayer* player() const;
    // Whether the movie thread has done every call sent to it.
    bool caughtUp() const { return *done_ == sent_; }
    // True while a video picture is shown, false after unload() or a file that did not play.
    bool showingVideo() const { return !frame_.isNull(); }
    // How many movie threads this view has left behind, hung.
    int threadsLeft() const { return threadsLeft_; }

signals:
    // Movies play without sound from now on, as the sound server stopped answering.
    void soundLost();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename Call>
    void send(Call call);
    void makeMovieThread();
    void leaveMovieThread();
    void checkAnswered();
    void takeFrame(const QVideoFrame& frame);
    void showNothing();

    SoundOutputs& outputs_;
    QThread* thread_ = nullptr;
    MoviePlayback* playback_ = nullptr;
    std::shared_ptr<std::atomic<int>> done_ = std::make_shared<std::atomic<int>>(0);
    int sent_ = 0;
    int watched_ = 0;  // the call the watchdog waits for
    QTimer watchdog_;
    QString movie_;  // the movie that plays, empty when none does
    bool paused_ = false;
    int threadsLeft_ = 0;
    bool silent_ = false;
    QImage frame_;
};

}  // namespace pinyin
