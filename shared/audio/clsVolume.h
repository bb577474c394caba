#pragma once

#include "MixerDevice.h"

#include <cstdint>

namespace audio {

// Sets the speaker and microphone volume of mixer device 0. Levels are written unchanged (neither clamped nor
// scaled), and the getters return the last level set, not the device's current one.
class clsVolume {
public:
    explicit clsVolume(MixerDevice& mixer) : mixer_(mixer) {}

    // Opens the mixer and looks up the two volume controls and their ranges. Always returns 0; the outcome is
    // prMixerErr.
    std::int32_t meOpenMixer();
    // 0 when the mixer opened (and before meOpenMixer), else the mixer's result code.
    std::int32_t prMixerErr() const { return mError_; }
    std::int32_t prSpeakerMinVolume() const { return mSpeakerMin_; }
    std::int32_t prSpeakerMaxVolume() const { return mSpeakerMax_; }
    std::int32_t prSpeakerVolume() const { return mSpeakerVol_; }
    void setprSpeakerVolume(std::int32_t vData);
    std::int32_t prMicMinVolume() const { return mMicMin_; }
    std::int32_t prMicMaxVolume() const { return mMicMax_; }
    std::int32_t prMicVolume() const { return mMicVol_; }
    void setprMicVolume(std::int32_t vData);

private:
    bool meFindControl(std::uint32_t componentType, std::uint32_t controlType, ControlRecord& found);
    bool meWriteControl(const ControlRecord& control, std::int32_t value);

    MixerDevice& mixer_;
    bool mOpened_ = false;
    ControlRecord mSpeakerCtl_;
    ControlRecord mMicCtl_;
    std::int32_t mMicVol_ = 0;
    std::int32_t mMicMax_ = 0;
    std::int32_t mMicMin_ = 0;
    std::int32_t mSpeakerVol_ = 0;
    std::int32_t mSpeakerMax_ = 0;
    std::int32_t mSpeakerMin_ = 0;
    std::int32_t mError_ = 0;
};

}  // namespace audio
