#pragma once

#include <QImage>
#include <QMediaPlayer>
#include <QWidget>

class QAudioOutput;
class QVideoFrame;
class QVideoSink;

namespace pinyin {

class SoundOutputs;

// Plays video files (WebM, MP4, …) through Qt Multimedia, looping for ever. Each frame is painted here, scaled
// to fit with the aspect kept on black, so the view is an ordinary widget that buttons can sit on. A file that
// does not play leaves the view black. Each movie plays on the sound device there is when it starts, so a device
// that came after the program is heard from the next movie on. The media player is made with the first movie:
// making it loads the whole media framework.
class VideoMovieView : public QWidget {
    Q_OBJECT
public:
    // outputs tells which sound device each movie plays on; it must outlive the view.
    explicit VideoMovieView(SoundOutputs& outputs, QWidget* parent = nullptr);
    ~VideoMovieView() override;

    void play(const QString& path);
    void setPaused(bool paused);
    void unload();

    // Made here when no movie made it yet.
    QMediaPlayer* player();
    // True while a video picture is shown, false after unload() or a file that did not play.
    bool showingVideo() const { return !frame_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startIfLoaded(QMediaPlayer::MediaStatus status);
    void takeFrame(const QVideoFrame& frame);
    void showNothing();

    void takeSoundDevice();

    SoundOutputs& outputs_;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QVideoSink* sink_ = nullptr;
    QImage frame_;
    bool loaded_ = false;
    bool startWhenLoaded_ = false;
    bool paused_ = false;
};

}  // namespace pinyin
