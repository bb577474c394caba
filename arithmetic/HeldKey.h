#pragma once

#include <QKeyEvent>
#include <optional>

namespace kalvo {

// Tells the presses of a held key from new strokes. X11 sends a held key as pairs of a release and a press of the
// same key with the same time stamp, and Qt flags such a pair as auto-repeat only when both had already arrived
// together. So a release is remembered with the answer box's open state before it, and the press that shows the
// release to be part of a held key gets that state back. Events without a time stamp (0: made by the program
// itself) are always new strokes.
class HeldKey {
public:
    void released(const QKeyEvent& release, bool openBefore) {
        last_ = {release.key(), release.timestamp(), openBefore};
    }

    // The open state from before the release that this press continues, or nothing for a new stroke.
    std::optional<bool> continuedBy(const QKeyEvent& press) const {
        if (!last_ || press.timestamp() == 0) return std::nullopt;
        if (press.key() != last_->key || press.timestamp() != last_->timestamp) return std::nullopt;
        return last_->openBefore;
    }

private:
    struct Release {
        int key;
        quint64 timestamp;
        bool openBefore;
    };
    std::optional<Release> last_;
};

}  // namespace kalvo
