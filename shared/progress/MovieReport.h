#pragma once

#include "Events.h"

// Pimbra's figures for the parents' window: which movies were watched, how often and how long.
namespace progress {

struct MovieCount {
    QString item;
    MovieKind kind = MovieKind::Pinyin;
    int times = 0;
    TimeMs ms = 0;
};

// One entry per movie, the most often watched first (ties by name).
std::vector<MovieCount> moviesWatched(const std::vector<Stamped<MovieWatched>>& movies);

}  // namespace progress
