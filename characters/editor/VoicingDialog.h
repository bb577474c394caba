#pragma once

#include "VoicingProgress.h"

#include <QPointer>

#include <functional>

class QProgressDialog;
class QWidget;

namespace editor {

// A voicing's progress over the editor's window: a modal dialog that appears as the voicing begins, so that the
// window keeps painting while nothing in it changes, with "取消" to stop the voicing (`stopSpeaking` ends the word
// being waited for).
class VoicingDialog : public VoicingProgress {
public:
    explicit VoicingDialog(std::function<void()> stopSpeaking) : stopSpeaking_(std::move(stopSpeaking)) {}
    ~VoicingDialog() override;

    void setWindow(QWidget* window) { window_ = window; }

    void begin(int steps) override;
    bool advance(int done) override;
    void end() override;

private:
    std::function<void()> stopSpeaking_;
    QWidget* window_ = nullptr;
    QPointer<QProgressDialog> dialog_;
};

}  // namespace editor
