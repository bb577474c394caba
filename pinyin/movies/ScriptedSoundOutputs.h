#pragma once

#include "SoundOutputs.h"

namespace pinyin {

// Test double of the sound device lookup: a device is there or not, as the test says, and every lookup is counted.
// The device it gives is the system's default.
class ScriptedSoundOutputs : public SoundOutputs {
public:
    std::optional<QAudioDevice> current() override {
        ++lookups_;
        if (!present_) return std::nullopt;
        return QAudioDevice();
    }

    void setPresent(bool present) { present_ = present; }
    int lookups() const { return lookups_; }

private:
    bool present_ = false;
    int lookups_ = 0;
};

}  // namespace pinyin
