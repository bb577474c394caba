#pragma once

#include "MixerDevice.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace audio {

// Test double of the mixer: lines and controls are added by the test, values live in memory, every write is logged.
class MemoryMixer : public MixerDevice {
public:
    struct Write {
        std::uint32_t controlId = 0;
        std::int32_t value = 0;
        bool operator==(const Write&) const = default;
    };

    std::int32_t open() override;
    std::optional<std::uint32_t> lineId(std::uint32_t componentType) override;
    std::optional<ControlRecord> control(std::uint32_t lineId, std::uint32_t controlType) override;
    std::optional<std::int32_t> readValue(std::uint32_t controlId) override;
    bool writeValue(std::uint32_t controlId, std::int32_t value) override;

    // Adds a control (and its line, if new) and returns its ID.
    std::uint32_t addControl(std::uint32_t componentType, std::uint32_t controlType, std::int32_t minimum,
                             std::int32_t maximum, std::int32_t value = 0, std::uint32_t items = 0);
    // Changes a control's range or value behind the back of its users, as another program would.
    void setRange(std::uint32_t componentType, std::uint32_t controlType, std::int32_t minimum, std::int32_t maximum);
    void setValue(std::uint32_t componentType, std::uint32_t controlType, std::int32_t value);
    // The control's current value; nothing when there is no such control.
    std::optional<std::int32_t> value(std::uint32_t componentType, std::uint32_t controlType) const;
    std::uint32_t controlId(std::uint32_t componentType, std::uint32_t controlType) const;

    // open() fails with this non-zero code; 0 lets it succeed.
    void setOpenResult(std::int32_t code) { openResult_ = code; }
    void setReadsFail(bool fail) { readsFail_ = fail; }
    // The device refuses every write (it is still logged).
    void setWritesRefused(bool refuse) { writesRefused_ = refuse; }

    bool isOpen() const { return open_; }
    int openCalls() const { return openCalls_; }
    int readCalls() const { return readCalls_; }
    const std::vector<Write>& writes() const { return writes_; }

private:
    struct Control {
        std::uint32_t componentType = 0;
        std::uint32_t controlType = 0;
        ControlRecord record;
        std::int32_t value = 0;
    };

    Control* find(std::uint32_t componentType, std::uint32_t controlType);
    const Control* find(std::uint32_t componentType, std::uint32_t controlType) const;
    Control* find(std::uint32_t controlId);

    std::map<std::uint32_t, std::uint32_t> lines_;  // component type -> line ID
    std::vector<Control> controls_;
    std::int32_t openResult_ = 0;
    bool open_ = false;
    bool readsFail_ = false;
    bool writesRefused_ = false;
    int openCalls_ = 0;
    int readCalls_ = 0;
    std::vector<Write> writes_;
};

}  // namespace audio
