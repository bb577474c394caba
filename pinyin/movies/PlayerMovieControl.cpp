/*
 * Sends each movie file to one page of a stacked widget: an empty page, the video view, the jigsaw
 * view, or a Flash view made on the first Flash movie. setMovie works out the kind from the file
 * and falls back to Missing when the file is too large, the Flash view cannot be made or the game
 * does not read. It then unloads every other view and shows the chosen one. While held, setMovie,
 * setPlaying and unload only record what was asked, and release replays it. The stack sits behind
 * a QPointer, so each method first checks that it still exists.
 */
#include "PlayerMovieControl.h"

#include "FlashModule.h"
#include "FlashMovieView.h"
#include "JigsawView.h"
#include "VideoMovieView.h"
#include "WholeMovie.h"

#include <QStackedWidget>

namespace pinyin {

PlayerMovieControl::PlayerMovieControl(const QString& rufflePage, const QString& flashModule)
    : rufflePage_(rufflePage), flashModule_(flashModule), stack_(new QStackedWidget) {
    stack_->setObjectName(QStringLiteral("ShockwaveFlash1"));
    stack_->setAutoFillBackground(true);
    stack_->setPalette(QPalette(Qt::black, Qt::black));
    stack_->setContextMenuPolicy(Qt::NoContextMenu);
    empty_ = new QWidget(stack_);
    video_ = new VideoMovieView(soundOutputs_, stack_);
    // With video_ as the context, the connection ends when the video view is destroyed; nothing is
    // told while no callback is set.
    QObject::connect(video_, &VideoMovieView::soundLost, video_, [this] {
        if (tell_) tell_(MovieTrouble::SoundLost);
    });
    jigsaw_ = new JigsawView(std::make_unique<EffectWaveSound>(soundOutputs_), stack_);
    stack_->addWidget(empty_);
    stack_->addWidget(video_);
    stack_->addWidget(jigsaw_);
    stack_->setCurrentWidget(empty_);
}

// The view may already be gone with the window that adopted it.
PlayerMovieControl::~PlayerMovieControl() { delete stack_.data(); }

QWidget* PlayerMovieControl::view() { return stack_; }

void PlayerMovieControl::setGeometry(const QRect& pixels) {
    if (stack_) stack_->setGeometry(pixels);
}

void PlayerMovieControl::setMovie(const QString& path) {
    if (!stack_) return;
    if (held_) {
        heldMovie_ = path;
        return;
    }
    MovieKind kind = movieKindOfFile(path);
    // Only Flash movies and games are read whole, so only they are checked for size.
    if ((kind == MovieKind::Flash || kind == MovieKind::Game) && tooLargeToReadWhole(path)) {
        kind = MovieKind::Missing;
        if (tell_) tell_(MovieTrouble::TooLarge);
    }
    // The kind is fully settled before any view is unloaded, so a failed Flash or game load still
    // stops the other views and shows the empty page.
    if (kind == MovieKind::Flash && !ensureSwf()) kind = MovieKind::Missing;
    if (kind == MovieKind::Game && !jigsaw_->play(path)) kind = MovieKind::Missing;
    if (kind != MovieKind::Video) video_->unload();
    if (kind != MovieKind::Game) jigsaw_->unload();
    if (kind != MovieKind::Flash && swf_) swf_->unload();
    switch (kind) {
    case MovieKind::Missing:
        stack_->setCurrentWidget(empty_);
        break;
    case MovieKind::Video:
        stack_->setCurrentWidget(video_);
        video_->play(path);
        break;
    case MovieKind::Flash:
        stack_->setCurrentWidget(swf_);
        swf_->play(path);
        break;
    case MovieKind::Game:
        // The game was already started by play above.
        stack_->setCurrentWidget(jigsaw_);
        break;
    }
    showing_ = kind;
}

void PlayerMovieControl::setPlaying(bool playing) {
    if (!stack_) return;
    if (held_) {
        heldPlaying_ = playing;
        return;
    }
    // Only the video and Flash views pause; a game has nothing to pause.
    if (showing_ == MovieKind::Video) video_->setPaused(!playing);
    if (showing_ == MovieKind::Flash) swf_->setPaused(!playing);
}

void PlayerMovieControl::setMenu(bool shown) {
    // Remembered so that a Flash view made later starts with the same menu setting.
    menuShown_ = shown;
    if (stack_ && swf_) swf_->setMenuShown(shown);
}

void PlayerMovieControl::unload() {
    if (!stack_) return;
    if (held_) {
        // Only the held movie is forgotten; a held play or pause request stays for release.
        heldMovie_.reset();
        return;
    }
    video_->unload();
    jigsaw_->unload();
    if (swf_) swf_->unload();
    stack_->setCurrentWidget(empty_);
    showing_ = MovieKind::Missing;
}

void PlayerMovieControl::hold() { held_ = true; }

void PlayerMovieControl::release() {
    if (!held_) return;
    held_ = false;
    // The movie is set before play or pause, so the held request applies to the new movie.
    if (heldMovie_) setMovie(*heldMovie_);
    if (heldPlaying_) setPlaying(*heldPlaying_);
    heldMovie_.reset();
    heldPlaying_.reset();
}

bool PlayerMovieControl::ensureSwf() {
    if (!swf_) {
        // When loading fails swf_ stays null, and the next Flash movie tries again.
        swf_ = loadFlashMovieView(flashModule_, rufflePage_, stack_);
        if (swf_) {
            swf_->setMenuShown(menuShown_);
            stack_->addWidget(swf_);
        }
    }
    return swf_ != nullptr;
}

}  // namespace pinyin
