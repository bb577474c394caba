#pragma once

#include <QString>

namespace editor {

// Told how far a voicing has come, so that the person sees it and may stop it.
class VoicingProgress {
public:
    virtual ~VoicingProgress() = default;
    // A voicing of `steps` clips and spoken characters begins.
    virtual void begin(int steps) = 0;
    // `done` of them are made; false when the person asked to stop.
    virtual bool advance(int done) = 0;
    virtual void end() = 0;
};

// What a voicing the person stopped says, in Chinese.
inline QString voicingStopped() { return QStringLiteral("已经取消。"); }

}  // namespace editor
