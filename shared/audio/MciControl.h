#pragma once

#include "AudioEngine.h"

#include <cstdint>
#include <string>

namespace audio {

// The clip player control of a window: properties are written, then a command word is written to act on them.
// Results are never reported; a recording that cannot be opened just leaves the control silent.
class MciControl {
public:
    explicit MciControl(AudioEngine& engine) : engine_(engine) {}

    // Two settings the programs write before opening a device; they have no effect here.
    void setSetting39(std::int32_t) {}
    void setSetting25(bool) {}

    void setDeviceType(const std::string& type) { deviceType_ = type; }
    void setFileName(const std::string& path) { fileName_ = path; }
    void setFrom(std::int32_t ms) { from_ = ms; }
    void setTo(std::int32_t ms) { to_ = ms; }
    // "open", "play", "stop", "pause", "close", in any letter case; other words do nothing.
    void setCommand(const std::string& command);

    const std::string& DeviceType() const { return deviceType_; }
    const std::string& FileName() const { return fileName_; }

private:
    AudioEngine& engine_;
    std::string deviceType_;
    std::string fileName_;
    std::int32_t from_ = 0;
    std::int32_t to_ = 0;
};

}  // namespace audio
