#pragma once

#include "MovieControl.h"
#include "MovieKind.h"
#include "SoundOutputs.h"

#include <QPointer>
#include <QString>

#include <optional>

class QStackedWidget;

namespace pinyin {

class FlashMovieView;
class JigsawView;
class VideoMovieView;

// The real movie control: each file goes to the player its first bytes call for, Flash movies to Ruffle in a
// web view, jigsaw games to the jigsaw view, everything else to the video player. A game or Flash movie larger than
// those players read whole leaves the area empty and is told of as MovieTrouble::TooLarge. The web engine is only loaded, from the Flash module, with the
// first Flash movie; without the module Flash movies leave the area empty.
class PlayerMovieControl : public MovieControl {
public:
    // rufflePage is the full path of Ruffle's player page, flashModule that of the Flash module.
    PlayerMovieControl(const QString& rufflePage, const QString& flashModule);
    ~PlayerMovieControl() override;

    QWidget* view() override;
    void setGeometry(const QRect& pixels) override;
    void setMovie(const QString& path) override;
    void setPlaying(bool playing) override;
    void setMenu(bool shown) override;
    void unload() override;
    void onTrouble(std::function<void(MovieTrouble)> tell) override { tell_ = std::move(tell); }

    // Until release(), movies chosen and played or paused are only remembered, and release() then plays the last
    // movie chosen as it was last asked to. The window's first movie is chosen before the window shows; its player
    // loads the media framework, which need not keep the window from appearing.
    void hold();
    void release();

    // Which player shows the current movie; Missing when nothing is shown.
    MovieKind showing() const { return showing_; }
    VideoMovieView* videoView() const { return video_; }
    JigsawView* jigsawView() const { return jigsaw_; }
    // Null until the first Flash movie, and when the Flash module could not be loaded.
    FlashMovieView* swfView() const { return swf_; }

private:
    bool ensureSwf();

    QString rufflePage_;
    SystemSoundOutputs soundOutputs_;
    QString flashModule_;
    QPointer<QStackedWidget> stack_;
    QWidget* empty_ = nullptr;
    VideoMovieView* video_ = nullptr;
    JigsawView* jigsaw_ = nullptr;
    FlashMovieView* swf_ = nullptr;
    MovieKind showing_ = MovieKind::Missing;
    bool menuShown_ = true;
    bool held_ = false;
    std::optional<QString> heldMovie_;
    std::optional<bool> heldPlaying_;
    std::function<void(MovieTrouble)> tell_;
};

}  // namespace pinyin
