/*
 * Implements the recording test double: each call appends a text line to calls_, and setMovie also
 * adds the path to movies_. The view is a plain named widget held through a QPointer, so it may
 * have been deleted by a window that adopted it before this object is destroyed.
 */
#include "RecordingMovieControl.h"

namespace pinyin {

RecordingMovieControl::RecordingMovieControl() : view_(new QWidget) {
    view_->setObjectName(QStringLiteral("ShockwaveFlash1"));
}

// The view may already be gone with the window that adopted it.
RecordingMovieControl::~RecordingMovieControl() { delete view_.data(); }

QWidget* RecordingMovieControl::view() { return view_; }

// The geometry is recorded even after the view is gone, because the QPointer turns null when the
// widget is deleted.
void RecordingMovieControl::setGeometry(const QRect& pixels) {
    geometry_ = pixels;
    if (view_) view_->setGeometry(pixels);
    calls_ << QStringLiteral("Geometry=%1,%2 %3x%4")
                  .arg(pixels.x())
                  .arg(pixels.y())
                  .arg(pixels.width())
                  .arg(pixels.height());
}

void RecordingMovieControl::setMovie(const QString& path) {
    current_ = path;
    movies_ << path;
    calls_ << QStringLiteral("Movie=") + path;
}

void RecordingMovieControl::setPlaying(bool playing) {
    calls_ << (playing ? QStringLiteral("Playing=true") : QStringLiteral("Playing=false"));
}

void RecordingMovieControl::setMenu(bool shown) {
    menu_ = shown;
    calls_ << (shown ? QStringLiteral("Menu=true") : QStringLiteral("Menu=false"));
}

// Unload forgets the current movie but leaves the movies_ history as it is.
void RecordingMovieControl::unload() {
    current_.clear();
    calls_ << QStringLiteral("Unload");
}

// Only the two logs are emptied; the current movie, geometry, menu flag and trouble callback all
// keep their values.
void RecordingMovieControl::clear() {
    calls_.clear();
    movies_.clear();
}

}  // namespace pinyin
