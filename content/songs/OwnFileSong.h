#pragma once

#include <QStringList>

namespace songs {

// What the movie of a song we do not ship says to the child, sentence by sentence; shown as written and spoken.
// It is for the child alone: where a parent puts their own file of the song, Pimbra's about window says.
QStringList ownFileSentences();

}  // namespace songs
