#pragma once

#include <QAudioDevice>
#include <QMediaPlayer>
#include <QObject>

#include <optional>

class QAudioOutput;
class QVideoFrame;
class QVideoSink;

namespace pinyin {

// One media player with its video sink and audio output, made and used on the thread the object lives on, where
// VideoMovieView sends every call. Movies loop for ever; a movie that fails is stopped.
class MoviePlayback : public QObject {
    Q_OBJECT
public:
    ~MoviePlayback() override;

    // Plays the file from its beginning on the device, or without sound when there is none.
    void play(const QString& path, const std::optional<QAudioDevice>& device);
    void setPaused(bool paused);
    void unload();

    // Null until the first movie; for tests, which only read it.
    QMediaPlayer* player() const { return player_; }

signals:
    void frameShown(const QVideoFrame& frame);
    void stopped();

private:
    void makePlayer();
    void startIfLoaded(QMediaPlayer::MediaStatus status);
    void takeError(QMediaPlayer::Error error);

    QMediaPlayer* player_ = nullptr;
    QVideoSink* sink_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    bool startWhenLoaded_ = false;
    bool paused_ = false;
};

}  // namespace pinyin
