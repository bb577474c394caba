#pragma once

#include "MovieControl.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace pinyin {

// Test double of the movie control: a plain widget that plays nothing and records every call in order.
class RecordingMovieControl : public MovieControl {
public:
    RecordingMovieControl();
    ~RecordingMovieControl() override;

    QWidget* view() override;
    void setGeometry(const QRect& pixels) override;
    void setMovie(const QString& path) override;
    void setPlaying(bool playing) override;
    void setMenu(bool shown) override;
    void unload() override;
    void onTrouble(std::function<void(MovieTrouble)> tell) override { tell_ = std::move(tell); }
    // Tells of a trouble as the real control would.
    void meetTrouble(MovieTrouble trouble) const { if (tell_) tell_(trouble); }

    // Every call as text: "Movie=<path>", "Playing=true", "Menu=false", "Geometry=x,y wxh", "Unload".
    const QStringList& calls() const { return calls_; }
    // The paths given to setMovie, in order.
    const QStringList& movies() const { return movies_; }
    const QString& currentMovie() const { return current_; }
    QRect geometry() const { return geometry_; }
    bool menuShown() const { return menu_; }
    void clear();

private:
    QPointer<QWidget> view_;
    QStringList calls_;
    QStringList movies_;
    QString current_;
    QRect geometry_;
    bool menu_ = true;
    std::function<void(MovieTrouble)> tell_;
};

}  // namespace pinyin
