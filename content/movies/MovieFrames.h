#pragma once

#include "MovieList.h"

#include <QImage>

namespace movies {

// Frame index of count of a song's or the game's movie: its name on a card over a moving background. The animation is periodic over count frames, so the movie
// loops without a jump.
QImage drawMovieFrame(const MovieEntry& entry, int index, int count, QSize size);

}  // namespace movies
