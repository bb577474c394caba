/*
 * Presents ALSA simple mixer elements as numbered mixer lines and controls with a component type
 * and control type. A line ID is a row of kLines plus one, and a control ID packs line and kind as
 * line × 16 + kind, which readValue and writeValue decode again. open() sets up the handle. Each
 * read or write first calls refresh(), which pumps mixer events, drops the handle on error and
 * reopens it when reopening_ says it is due. Direction picks the playback or capture calls per
 * element. Volumes report the loudest channel, mute is the inverse of the switches, and pan comes
 * from the ratio of the front channels.
 */
#include "AlsaMixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace audio {

namespace {

struct LineElements {
    std::uint32_t componentType;
    // A nullptr name is skipped, because element() returns null for it.
    std::array<const char*, 2> names;  // the first one the device has is the line
};

// Line IDs are positions in this table plus one.
constexpr std::array<LineElements, 6> kLines = {{
    {MIXERLINE_COMPONENTTYPE_DST_SPEAKERS, {"Master", nullptr}},
    {MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, {"Mic", "Capture"}},
    {MIXERLINE_COMPONENTTYPE_SRC_LINE, {"Line", nullptr}},
    {MIXERLINE_COMPONENTTYPE_SRC_COMPACTDISC, {"CD", nullptr}},
    {MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER, {"Synth", nullptr}},
    {MIXERLINE_COMPONENTTYPE_SRC_WAVEOUT, {"PCM", nullptr}},
}};
// Speakers is the first row of kLines, and it is the only line that can have bass and treble.
constexpr std::uint32_t kSpeakersLine = 1;

// Control IDs are line ID × 16 + one of these kinds.
enum Kind : std::uint32_t { kVolume = 1, kMute = 2, kPan = 3, kBass = 4, kTreble = 5 };
// Kinds must stay below 16 to decode. Speakers volume is 1 × 16 + 1 = 17, and 17 % 16 = 1
// (kVolume), 17 / 16 = 1 (speakers).
constexpr std::uint32_t kKindsPerLine = 16;

constexpr std::int32_t kPanLeft = -32768;
constexpr std::int32_t kPanRight = 32767;
constexpr double kPanScale = 32768.0;  // a pan of ±16384 halves the quieter side

// ALSA ranges and volumes are long, which can be wider than the 32-bit control values, so they are
// clamped rather than wrapped.
std::int32_t toInt32(long value) {
    return std::int32_t(std::clamp<long>(value, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()));
}

// One element's volume or switch, in the playback direction when it has one there, else in the capture direction.
struct Direction {
    bool playback;

    // An element with a playback volume is driven on its playback side. Otherwise, for example a
    // capture-only element, the capture calls are used.
    static Direction ofVolume(snd_mixer_elem_t* e) { return {snd_mixer_selem_has_playback_volume(e) != 0}; }
    static Direction ofSwitch(snd_mixer_elem_t* e) { return {snd_mixer_selem_has_playback_switch(e) != 0}; }

    bool hasVolume(snd_mixer_elem_t* e) const {
        return playback ? snd_mixer_selem_has_playback_volume(e) : snd_mixer_selem_has_capture_volume(e);
    }
    bool hasSwitch(snd_mixer_elem_t* e) const {
        return playback ? snd_mixer_selem_has_playback_switch(e) : snd_mixer_selem_has_capture_switch(e);
    }
    bool hasChannel(snd_mixer_elem_t* e, snd_mixer_selem_channel_id_t channel) const {
        return playback ? snd_mixer_selem_has_playback_channel(e, channel)
                        : snd_mixer_selem_has_capture_channel(e, channel);
    }
    bool stereo(snd_mixer_elem_t* e) const {
        return hasChannel(e, SND_MIXER_SCHN_FRONT_LEFT) && hasChannel(e, SND_MIXER_SCHN_FRONT_RIGHT);
    }
    void range(snd_mixer_elem_t* e, long& minimum, long& maximum) const {
        if (playback)
            snd_mixer_selem_get_playback_volume_range(e, &minimum, &maximum);
        else
            snd_mixer_selem_get_capture_volume_range(e, &minimum, &maximum);
    }
    long volume(snd_mixer_elem_t* e, snd_mixer_selem_channel_id_t channel) const {
        long value = 0;
        if (playback)
            snd_mixer_selem_get_playback_volume(e, channel, &value);
        else
            snd_mixer_selem_get_capture_volume(e, channel, &value);
        return value;
    }
    bool setVolume(snd_mixer_elem_t* e, snd_mixer_selem_channel_id_t channel, long value) const {
        return (playback ? snd_mixer_selem_set_playback_volume(e, channel, value)
                         : snd_mixer_selem_set_capture_volume(e, channel, value)) >= 0;
    }
    bool setVolumeAll(snd_mixer_elem_t* e, long value) const {
        return (playback ? snd_mixer_selem_set_playback_volume_all(e, value)
                         : snd_mixer_selem_set_capture_volume_all(e, value)) >= 0;
    }
    // The loudest channel: what a single-channel read of the element reports.
    long loudest(snd_mixer_elem_t* e) const {
        // Starting at the lowest long marks that no channel was seen; such an element reads as 0.
        long loudest = std::numeric_limits<long>::min();
        for (int c = 0; c <= SND_MIXER_SCHN_LAST; ++c) {
            const auto channel = snd_mixer_selem_channel_id_t(c);
            if (hasChannel(e, channel))
                loudest = std::max(loudest, volume(e, channel));
        }
        return loudest == std::numeric_limits<long>::min() ? 0 : loudest;
    }
    // Any channel with its switch on counts as sounding, so readValue reports not muted.
    bool anySwitchOn(snd_mixer_elem_t* e) const {
        for (int c = 0; c <= SND_MIXER_SCHN_LAST; ++c) {
            const auto channel = snd_mixer_selem_channel_id_t(c);
            int on = 0;
            if (!hasChannel(e, channel))
                continue;
            if (playback)
                snd_mixer_selem_get_playback_switch(e, channel, &on);
            else
                snd_mixer_selem_get_capture_switch(e, channel, &on);
            if (on)
                return true;
        }
        return false;
    }
    bool setSwitchAll(snd_mixer_elem_t* e, bool on) const {
        return (playback ? snd_mixer_selem_set_playback_switch_all(e, on)
                         : snd_mixer_selem_set_capture_switch_all(e, on)) >= 0;
    }
};

// Balance of the two front channels: 0 when alike, towards kPanLeft as the right one is quieter, towards
// kPanRight as the left one is.
std::int32_t readPan(snd_mixer_elem_t* e, Direction direction) {
    long minimum = 0, maximum = 0;
    direction.range(e, minimum, maximum);
    // Volumes are taken relative to the range minimum, so a range that starts above zero still
    // gives ratios from the real bottom.
    const double left = double(direction.volume(e, SND_MIXER_SCHN_FRONT_LEFT) - minimum);
    const double right = double(direction.volume(e, SND_MIXER_SCHN_FRONT_RIGHT) - minimum);
    if (left == right)
        return 0;
    if (left > right)
        return -std::int32_t(std::nearbyint((left - right) / left * kPanScale));
    // A fully silent left side gives 32768, one past kPanRight, so it is capped there.
    return std::min(kPanRight, std::int32_t(std::nearbyint((right - left) / right * kPanScale)));
}

// Keeps the louder level on the favoured side and lowers the other one in proportion to the pan.
bool writePan(snd_mixer_elem_t* e, Direction direction, std::int32_t pan) {
    long minimum = 0, maximum = 0;
    direction.range(e, minimum, maximum);
    // The louder channel stays at its current level, so changing the pan keeps the overall
    // loudness.
    const long top = direction.loudest(e);
    // With top 80, minimum 0 and pan −16384, the share is 0.5, so quieter is 40; left stays 80 and
    // right becomes 40. A pan of −32768 or 32767 gives a share near 0, which silences that side.
    const double share = 1.0 - std::abs(double(std::clamp(pan, kPanLeft, kPanRight))) / kPanScale;
    const long quieter = minimum + std::lround(double(top - minimum) * share);
    // A pan of 0 sets both channels to the loudest level.
    const long left = pan > 0 ? quieter : top;
    const long right = pan < 0 ? quieter : top;
    // Left is written first; if that write fails, right is not tried.
    return direction.setVolume(e, SND_MIXER_SCHN_FRONT_LEFT, left) &&
           direction.setVolume(e, SND_MIXER_SCHN_FRONT_RIGHT, right);
}

}  // namespace

AlsaMixer::~AlsaMixer() { closeHandle(); }

void AlsaMixer::closeHandle() {
    // handle_ is cleared after closing, so a later closeHandle, including the destructor's, does
    // not close the handle twice.
    if (handle_ != nullptr)
        snd_mixer_close(handle_);
    handle_ = nullptr;
}

std::int32_t AlsaMixer::open() {
    // An open handle returns 0 at once without counting an attempt.
    if (handle_ != nullptr)
        return 0;
    // The attempt is counted before the outcome is known, so a failed open below still moves
    // reopening_ on.
    reopening_.attempted();
    snd_mixer_t* handle = nullptr;
    int result = snd_mixer_open(&handle, 0);
    if (result < 0)
        return result;
    // The steps are attach, register the simple element class, then load the elements. The first
    // negative result is returned, and the half-built handle is closed.
    if ((result = snd_mixer_attach(handle, device_.c_str())) < 0 ||
        (result = snd_mixer_selem_register(handle, nullptr, nullptr)) < 0 || (result = snd_mixer_load(handle)) < 0) {
        snd_mixer_close(handle);
        return result;
    }
    handle_ = handle;
    // lost_ is cleared only by a successful open.
    lost_ = false;
    return 0;
}

bool AlsaMixer::refresh() {
    if (handle_ != nullptr) {
        // Handling pending events keeps element values current before they are read.
        if (snd_mixer_handle_events(handle_) >= 0)
            return true;
        closeHandle();
        lost_ = true;
    }
    // A handle that was never open is not opened here: refresh only reopens one that was lost, and
    // then only when reopening_ allows it.
    if (!lost_ || !reopening_.due())
        return false;
    return open() == 0;
}

std::optional<std::uint32_t> AlsaMixer::lineId(std::uint32_t componentType) {
    for (std::uint32_t i = 0; i < kLines.size(); ++i) {
        // A line exists only while the device has one of its elements.
        if (kLines[i].componentType == componentType && lineElement(i + 1) != nullptr)
            return i + 1;
    }
    return std::nullopt;
}

std::optional<ControlRecord> AlsaMixer::control(std::uint32_t lineId, std::uint32_t controlType) {
    std::uint32_t kind = 0;
    switch (controlType) {
    case MIXERCONTROL_CONTROLTYPE_VOLUME: kind = kVolume; break;
    case MIXERCONTROL_CONTROLTYPE_MUTE: kind = kMute; break;
    case MIXERCONTROL_CONTROLTYPE_PAN: kind = kPan; break;
    case MIXERCONTROL_CONTROLTYPE_BASS: kind = kBass; break;
    case MIXERCONTROL_CONTROLTYPE_TREBLE: kind = kTreble; break;
    default: return std::nullopt;
    }
    snd_mixer_elem_t* e = controlElement(lineId, kind);
    if (e == nullptr)
        return std::nullopt;
    const std::uint32_t id = lineId * kKindsPerLine + kind;
    // Mute is a fixed 0..1 range and pan a fixed signed 16-bit range, whatever the element's own
    // volume range is.
    if (kind == kMute)
        return ControlRecord{id, 0, 1, 0};
    if (kind == kPan)
        return ControlRecord{id, kPanLeft, kPanRight, 0};
    long minimum = 0, maximum = 0;
    Direction::ofVolume(e).range(e, minimum, maximum);
    return ControlRecord{id, toInt32(minimum), toInt32(maximum), 0};
}

std::optional<std::int32_t> AlsaMixer::readValue(std::uint32_t controlId) {
    if (!refresh())
        return std::nullopt;
    const std::uint32_t kind = controlId % kKindsPerLine;
    snd_mixer_elem_t* e = controlElement(controlId / kKindsPerLine, kind);
    if (e == nullptr)
        return std::nullopt;
    switch (kind) {
    // The value is inverted: 1 means muted, when no channel's switch is on.
    case kMute: return Direction::ofSwitch(e).anySwitchOn(e) ? 0 : 1;
    case kPan: return readPan(e, Direction::ofVolume(e));
    // Volume, bass and treble all report the loudest channel.
    default: return toInt32(Direction::ofVolume(e).loudest(e));
    }
}

bool AlsaMixer::writeValue(std::uint32_t controlId, std::int32_t value) {
    if (!refresh())
        return false;
    const std::uint32_t kind = controlId % kKindsPerLine;
    snd_mixer_elem_t* e = controlElement(controlId / kKindsPerLine, kind);
    if (e == nullptr)
        return false;
    switch (kind) {
    // 0 turns every switch on (not muted); any other value turns them off.
    case kMute: return Direction::ofSwitch(e).setSwitchAll(e, value == 0);
    case kPan: return writePan(e, Direction::ofVolume(e), value);
    // Every channel gets the same level, which also evens out any pan.
    default: return Direction::ofVolume(e).setVolumeAll(e, value);
    }
}

snd_mixer_elem_t* AlsaMixer::element(const char* name) const {
    if (handle_ == nullptr || name == nullptr)
        return nullptr;
    snd_mixer_selem_id_t* id = nullptr;
    // The id lives on this function's stack and is freed on return.
    snd_mixer_selem_id_alloca(&id);
    snd_mixer_selem_id_set_name(id, name);
    snd_mixer_selem_id_set_index(id, 0);
    snd_mixer_elem_t* e = snd_mixer_find_selem(handle_, id);
    // An element that is present but inactive is treated as absent.
    return e != nullptr && snd_mixer_selem_is_active(e) ? e : nullptr;
}

snd_mixer_elem_t* AlsaMixer::lineElement(std::uint32_t lineId) const {
    if (lineId < 1 || lineId > kLines.size())
        return nullptr;
    // The first name the device has wins; the microphone line tries "Mic" before "Capture".
    for (const char* name : kLines[lineId - 1].names) {
        if (snd_mixer_elem_t* e = element(name))
            return e;
    }
    return nullptr;
}

// The element behind a control of a line, when the line has that control.
snd_mixer_elem_t* AlsaMixer::controlElement(std::uint32_t lineId, std::uint32_t kind) const {
    if (kind == kBass || kind == kTreble) {
        // Tone controls belong only to the speakers line, and only while that line's own element
        // exists.
        if (lineId != kSpeakersLine || lineElement(lineId) == nullptr)
            return nullptr;
        snd_mixer_elem_t* tone = element(kind == kBass ? "Tone Control - Bass" : "Tone Control - Treble");
        return tone != nullptr && Direction::ofVolume(tone).hasVolume(tone) ? tone : nullptr;
    }
    snd_mixer_elem_t* e = lineElement(lineId);
    if (e == nullptr)
        return nullptr;
    switch (kind) {
    case kVolume: return Direction::ofVolume(e).hasVolume(e) ? e : nullptr;
    case kMute: return Direction::ofSwitch(e).hasSwitch(e) ? e : nullptr;
    // Pan needs a volume and both front channels.
    case kPan: return Direction::ofVolume(e).hasVolume(e) && Direction::ofVolume(e).stereo(e) ? e : nullptr;
    default: return nullptr;
    }
}

}  // namespace audio
