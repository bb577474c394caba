/*
 * Shows one modal progress dialog per voicing. begin creates it, dropping any earlier one; advance
 * reports progress and whether to go on; end deletes it. Cancelling calls the stopSpeaking
 * callback.
 */
#include "VoicingDialog.h"

#include "EditorMessages.h"

#include <QProgressDialog>

namespace editor {

VoicingDialog::~VoicingDialog() { delete dialog_; }

void VoicingDialog::begin(int steps) {
    delete dialog_;
    dialog_ = new QProgressDialog(QStringLiteral("正在生成朗读，请稍候……"), QStringLiteral("取消"), 0, steps, window_);
    dialog_->setObjectName(QStringLiteral("voicingProgress"));
    dialog_->setAccessibleName(QStringLiteral("正在生成朗读"));
    dialog_->setWindowTitle(say::title);
    dialog_->setWindowModality(Qt::ApplicationModal);
    // Without auto close and auto reset, the dialog stays up at its maximum until end() deletes
    // it.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    QObject::connect(dialog_, &QProgressDialog::canceled, dialog_, [this] { stopSpeaking_(); });
    dialog_->setValue(0);
    dialog_->show();
}

bool VoicingDialog::advance(int done) {
    if (!dialog_) return true;
    dialog_->setValue(done);
    return !dialog_->wasCanceled();
}

void VoicingDialog::end() { delete dialog_; }

}  // namespace editor
