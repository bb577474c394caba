#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QWebEngineProfile;
class QWebEngineView;

namespace pinyin {

// Plays Flash movies with Ruffle inside a web view. The page (player.html beside Ruffle's files) is loaded over
// file:// with no network access; each movie's bytes are handed to it, so the movie itself is never fetched.
// A movie handed over before the page is ready waits for it.
class SwfMovieView : public QWidget {
    Q_OBJECT
public:
    // rufflePage is the full path of player.html.
    explicit SwfMovieView(const QString& rufflePage, QWidget* parent = nullptr);
    ~SwfMovieView() override;

    void play(const QString& path);
    void setPaused(bool paused);
    void setMenuShown(bool shown);
    void unload();

    QWebEngineView* web() const { return web_; }
    bool pageReady() const { return ready_; }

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
