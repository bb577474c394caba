#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace editor {

class WaveformView;

// What assistive tools see of a waveform view: a slider whose value is the place of the chosen handle in
// milliseconds from the start of the recording, from the nearest its left neighbour allows to the farthest its
// right one does; setting the value moves that handle.
class WaveformAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit WaveformAccessible(WaveformView* view);

    // Makes Qt describe every waveform view this way; once is enough.
    static void install();
    static int millisecondsOf(const WaveformView& view, int sample);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    WaveformView& view() const;
};

}  // namespace editor
