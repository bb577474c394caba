#pragma once

#include "MovieList.h"

#include <QImage>

namespace movies {

// Frame index of count of a movie's animation. The animation is periodic over count frames, so the movie
// loops without a jump.
QImage drawMovieFrame(const MovieEntry& entry, int index, int count, QSize size);

}  // namespace movies
