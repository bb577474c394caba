/*
 * Simulates a mixer in memory. Tests register controls with addControl, which also gives each new
 * component type a line ID. The MixerDevice calls then map a component type to its line, a line
 * plus a control type to a record, and a control ID to its value. Queries and reads give nothing
 * until open() succeeds. Every writeValue is logged before any check, and opens and reads are
 * counted.
 */
#include "MemoryMixer.h"

namespace audio {

std::int32_t MemoryMixer::open() {
    // Counted for every call, including repeated and failing opens.
    ++openCalls_;
    // Once open, later calls succeed whatever openResult_ holds, so a failure code set after
    // opening has no effect.
    if (open_)
        return 0;
    if (openResult_ != 0)
        return openResult_;
    open_ = true;
    return 0;
}

std::optional<std::uint32_t> MemoryMixer::lineId(std::uint32_t componentType) {
    if (!open_)
        return std::nullopt;
    const auto line = lines_.find(componentType);
    if (line == lines_.end())
        return std::nullopt;
    return line->second;
}

std::optional<ControlRecord> MemoryMixer::control(std::uint32_t lineId, std::uint32_t controlType) {
    if (!open_)
        return std::nullopt;
    for (const Control& control : controls_) {
        // lines_.at cannot throw here, because addControl registers a line for every control's
        // component type; the first match in insertion order wins.
        if (lines_.at(control.componentType) == lineId && control.controlType == controlType)
            return control.record;
    }
    return std::nullopt;
}

std::optional<std::int32_t> MemoryMixer::readValue(std::uint32_t controlId) {
    ++readCalls_;
    const Control* control = find(controlId);
    if (!open_ || readsFail_ || control == nullptr)
        return std::nullopt;
    return control->value;
}

bool MemoryMixer::writeValue(std::uint32_t controlId, std::int32_t value) {
    // Logged first, so refused writes and writes to unknown IDs still appear in writes().
    writes_.push_back({controlId, value});
    Control* control = find(controlId);
    if (!open_ || writesRefused_ || control == nullptr)
        return false;
    control->value = value;
    return true;
}

std::uint32_t MemoryMixer::addControl(std::uint32_t componentType, std::uint32_t controlType, std::int32_t minimum,
                                      std::int32_t maximum, std::int32_t value, std::uint32_t items) {
    lines_.try_emplace(componentType, std::uint32_t(lines_.size() + 1));
    Control control;
    control.componentType = componentType;
    control.controlType = controlType;
    // Control IDs start at 100 and follow insertion order, so the third control added gets 102,
    // and 0 never names a control, which lets controlId() return 0 for none.
    control.record = {std::uint32_t(100 + controls_.size()), minimum, maximum, items};
    control.value = value;
    controls_.push_back(control);
    return control.record.controlId;
}

void MemoryMixer::setRange(std::uint32_t componentType, std::uint32_t controlType, std::int32_t minimum,
                           std::int32_t maximum) {
    // An unknown component and control pair changes nothing.
    if (Control* control = find(componentType, controlType)) {
        control->record.minimum = minimum;
        control->record.maximum = maximum;
    }
}

void MemoryMixer::setValue(std::uint32_t componentType, std::uint32_t controlType, std::int32_t value) {
    if (Control* control = find(componentType, controlType))
        control->value = value;
}

std::optional<std::int32_t> MemoryMixer::value(std::uint32_t componentType, std::uint32_t controlType) const {
    const Control* control = find(componentType, controlType);
    if (control == nullptr)
        return std::nullopt;
    return control->value;
}

std::uint32_t MemoryMixer::controlId(std::uint32_t componentType, std::uint32_t controlType) const {
    const Control* control = find(componentType, controlType);
    return control == nullptr ? 0 : control->record.controlId;
}

MemoryMixer::Control* MemoryMixer::find(std::uint32_t componentType, std::uint32_t controlType) {
    // Reuses the const lookup and drops const from its result, which points into this object's own
    // controls_.
    return const_cast<Control*>(std::as_const(*this).find(componentType, controlType));
}

const MemoryMixer::Control* MemoryMixer::find(std::uint32_t componentType, std::uint32_t controlType) const {
    for (const Control& control : controls_) {
        if (control.componentType == componentType && control.controlType == controlType)
            return &control;
    }
    return nullptr;
}

MemoryMixer::Control* MemoryMixer::find(std::uint32_t controlId) {
    for (Control& control : controls_) {
        if (control.record.controlId == controlId)
            return &control;
    }
    return nullptr;
}

}  // namespace audio
