#pragma once

#include <QWidget>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace pinyin {

// Plays video files (WebM, MP4, …) through Qt Multimedia, looping for ever, scaled to fit with the aspect
// kept, on black. A file that does not play leaves the view black.
class VideoMovieView : public QWidget {
    Q_OBJECT
public:
    explicit VideoMovieView(QWidget* parent = nullptr);

    void play(const QString& path);
    void setPaused(bool paused);
    void unload();

    QMediaPlayer* player() const { return player_; }
    // True while the video picture is shown, false after unload() or a file that did not play.
    bool showingVideo() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showNothing();

    QMediaPlayer* player_;
    QAudioOutput* audio_;
    QVideoWidget* video_;
};

}  // namespace pinyin
