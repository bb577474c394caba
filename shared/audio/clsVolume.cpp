/*
 * Opens the mixer, then looks up the speaker and microphone volume controls once, caching each
 * control and its range. Later setters remember the requested level and write it to the cached
 * control. meOpenMixer must run first: before it, and after a failed open, every write is skipped.
 */
#include "clsVolume.h"

namespace audio {

std::int32_t clsVolume::meOpenMixer() {
    mError_ = mixer_.open();
    mOpened_ = mError_ == 0;
    if (mOpened_) {
        // When a control is missing, its record and range keep their previous values (0 and 0 at
        // first).
        if (meFindControl(MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, MIXERCONTROL_CONTROLTYPE_VOLUME, mSpeakerCtl_)) {
            mSpeakerMax_ = mSpeakerCtl_.maximum;
            mSpeakerMin_ = mSpeakerCtl_.minimum;
        }
        if (meFindControl(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, MIXERCONTROL_CONTROLTYPE_VOLUME, mMicCtl_)) {
            mMicMax_ = mMicCtl_.maximum;
            mMicMin_ = mMicCtl_.minimum;
        }
    }
    return 0;
}

void clsVolume::setprSpeakerVolume(std::int32_t vData) {
    // Stored even when the write is skipped or refused, so the getter reports the request, not the
    // device.
    mSpeakerVol_ = vData;
    meWriteControl(mSpeakerCtl_, vData);
}

void clsVolume::setprMicVolume(std::int32_t vData) {
    mMicVol_ = vData;
    meWriteControl(mMicCtl_, vData);
}

bool clsVolume::meFindControl(std::uint32_t componentType, std::uint32_t controlType, ControlRecord& found) {
    const auto control = findControl(mixer_, componentType, controlType);
    if (!control)
        return false;
    found = *control;
    return true;
}

// A control that was never found is not addressed at all.
bool clsVolume::meWriteControl(const ControlRecord& control, std::int32_t value) {
    if (!mOpened_ || !control.found())
        return false;
    return mixer_.writeValue(control.controlId, value);
}

}  // namespace audio
