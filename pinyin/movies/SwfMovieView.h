#pragma once

#include "FlashMovieView.h"

#include <QString>
#include <optional>

class QWebEngineProfile;
class QWebEngineView;

namespace pinyin {

// Plays Flash movies with Ruffle inside a web view. The page (player.html beside Ruffle's files) is loaded over
// file:// with no network access; each movie's bytes are handed to it, so the movie itself is never fetched.
// A movie handed over before the page is ready waits for it. Built into the Flash module (FlashModule.h).
class SwfMovieView : public FlashMovieView {
    Q_OBJECT
public:
    // rufflePage is the full path of player.html.
    explicit SwfMovieView(const QString& rufflePage, QWidget* parent = nullptr);
    ~SwfMovieView() override;

    void play(const QString& path) override;
    void setPaused(bool paused) override;
    void setMenuShown(bool shown) override;
    void unload() override;
    bool pageReady() const override { return ready_; }

    QWebEngineView* web() const { return web_; }

signals:
    // The page finished loading; ok is false when the player page could not be loaded.
    void pageLoaded(bool ok);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void runWhenReady(const QString& script);

    QWebEngineProfile* profile_;
    QWebEngineView* web_;
    bool ready_ = false;
    bool menuShown_ = true;
    std::optional<QString> pending_;
};

}  // namespace pinyin
