#pragma once

#include <QString>
#include <QStringList>

namespace songs {

// What the movie of a song we do not ship says to the child, sentence by sentence; shown as written and spoken.
QStringList ownFileSentences();

// Where a parent puts their own file of that song: Pimbra's user data folder under the home folder, and under
// $XDG_DATA_HOME when that is set.
QStringList ownFilePlaces(const QString& name);

}  // namespace songs
