#pragma once

#include "WaveSound.h"

#include <QList>

namespace pinyin {

// The wave sound of the tests: remembers every sound started and whether one was stopped after it.
class RecordingWaveSound : public WaveSound {
public:
    void play(const QByteArray& wav) override {
        played << wav;
        playing = true;
    }
    void stop() override { playing = false; }

    QList<QByteArray> played;
    bool playing = false;
};

}  // namespace pinyin
