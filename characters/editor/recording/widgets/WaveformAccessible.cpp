/*
 * Presents a WaveformView to assistive tools as a slider. Its value is the chosen handle's place
 * in milliseconds, and its range is the room that handle has between its neighbours. A factory,
 * installed with Qt once, makes this interface for every WaveformView. The value functions read
 * the view's selected boundary and move it through the view's own moveBoundary, converting between
 * samples and milliseconds with the view's sample rate.
 */
#include "WaveformAccessible.h"

#include "WaveformView.h"

namespace editor {

namespace {

// Any other class gets null, so Qt makes its usual interface for it.
QAccessibleInterface* describeWaveform(const QString& className, QObject* object) {
    if (className == QLatin1String(WaveformView::staticMetaObject.className()) && object != nullptr)
        return new WaveformAccessible(static_cast<WaveformView*>(object));
    return nullptr;
}

}  // namespace

WaveformAccessible::WaveformAccessible(WaveformView* view) : QAccessibleWidget(view, QAccessible::Slider) {}

void WaveformAccessible::install() {
    // A function-local static runs the installation only on the first call, however many views are
    // built.
    static const bool installed = [] {
        QAccessible::installFactory(&describeWaveform);
        return true;
    }();
    Q_UNUSED(installed);
}

int WaveformAccessible::millisecondsOf(const WaveformView& view, int sample) {
    // The product is taken in long long so that sample * 1000 cannot overflow int. For example,
    // 4800 at 16000 Hz gives 300.
    return int((long long)sample * 1000 / view.sampleRate());
}

WaveformView& WaveformAccessible::view() const { return *static_cast<WaveformView*>(widget()); }

void* WaveformAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant WaveformAccessible::currentValue() const {
    const WaveformView& waveform = view();
    // With no boundaries there is no handle to report, so the value is 0.
    if (waveform.selectedBoundary() >= waveform.boundaries().size())
        return 0;
    return millisecondsOf(waveform, waveform.boundaries()[waveform.selectedBoundary()]);
}

void WaveformAccessible::setCurrentValue(const QVariant& value) {
    WaveformView& waveform = view();
    // moveBoundary clamps to the handle's room and signals boundariesChanged only when the handle
    // really moved.
    waveform.moveBoundary(waveform.selectedBoundary(),
                          int((long long)value.toInt() * waveform.sampleRate() / 1000));
}

QVariant WaveformAccessible::minimumValue() const {
    return millisecondsOf(view(), view().room(view().selectedBoundary()).first);
}

QVariant WaveformAccessible::maximumValue() const {
    return millisecondsOf(view(), view().room(view().selectedBoundary()).second);
}

QVariant WaveformAccessible::minimumStepSize() const { return WaveformView::kStepMs; }

}  // namespace editor
