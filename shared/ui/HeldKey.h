#pragma once

#include <QKeyEvent>
#include <optional>

namespace ui {

// Tells the presses of a held key from new strokes. X11 sends a held key as pairs of a release and a press of the
// same key with the same time stamp, and Qt flags such a pair as auto-repeat only when both had already arrived
// together. So the last release is remembered, and a press of the same key with the same time stamp continues the
// held key. Events without a time stamp (0: made by the program itself) are always new strokes.
class HeldKey {
public:
    void released(const QKeyEvent& release) { last_ = Release{release.key(), release.timestamp()}; }

    bool continuedBy(const QKeyEvent& press) const {
        return last_ && press.timestamp() != 0 && press.key() == last_->key && press.timestamp() == last_->timestamp;
    }

private:
    struct Release {
        int key;
        quint64 timestamp;
    };
    std::optional<Release> last_;
};

}  // namespace ui
