#pragma once

#include <QString>

namespace pinyin {

// GStreamer's PulseAudio sinks in one process share one connection to the sound server per client name, for as
// long as any sink holds it; a sink made later takes that connection even when the server behind it is gone. A
// movie player left behind on a lost server (see VideoMovieView) holds its dead connection for good, so after one
// is left behind every new sink must connect under a name that no dead connection has.
//
// From the first call on, each PulseAudio sink the process makes is named `base` followed by the count of calls
// (base 2, base 3, …); before it, sinks keep GStreamer's own name, the program's.
void nameLaterSoundClientsAfresh(const QString& base);

}  // namespace pinyin
