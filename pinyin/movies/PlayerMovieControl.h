#pragma once

#include "MovieControl.h"
#include "MovieKind.h"

#include <QPointer>
#include <QString>

class QStackedWidget;

namespace pinyin {

class SwfMovieView;
class VideoMovieView;

// The real movie control: each file goes to the player its first bytes call for, Flash movies to Ruffle in a
// web view, everything else to the video player. The web engine only starts with the first Flash movie.
class PlayerMovieControl : public MovieControl {
public:
    // rufflePage is the full path of Ruffle's player page.
    explicit PlayerMovieControl(const QString& rufflePage);
    ~PlayerMovieControl() override;

    QWidget* view() override;
    void setGeometry(const QRect& pixels) override;
    void setMovie(const QString& path) override;
    void setPlaying(bool playing) override;
    void setMenu(bool shown) override;
    void unload() override;

    // Which player shows the current movie; Missing when nothing is shown.
    MovieKind showing() const { return showing_; }
    VideoMovieView* videoView() const { return video_; }
    // Null until the first Flash movie.
    SwfMovieView* swfView() const { return swf_; }

private:
    SwfMovieView* ensureSwf();

    QString rufflePage_;
    QPointer<QStackedWidget> stack_;
    QWidget* empty_ = nullptr;
    VideoMovieView* video_ = nullptr;
    SwfMovieView* swf_ = nullptr;
    MovieKind showing_ = MovieKind::Missing;
    bool menuShown_ = true;
};

}  // namespace pinyin
