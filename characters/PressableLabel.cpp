/*
 * Makes a PressableLabel appear on the accessibility bus as a push button. A factory, installed by
 * the first constructor call, wraps each PressableLabel in PressableLabelAccessible. Its only
 * action, Press, posts a left press and release at the label's centre.
 */
#include "PressableLabel.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace vorda {

namespace {

class PressableLabelAccessible : public QAccessibleWidget {
public:
    // The Button role is what lets screen readers offer the label as something to press.
    explicit PressableLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const QLabel*>(object());
        // An accessible name set on the label wins; otherwise the shown text serves as the name.
        if (kind == QAccessible::Name)
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        // A choice is named by its place; what it shows is its description.
        if (kind == QAccessible::Description) return label->text();
        // Every other text kind gets the default widget answer.
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        auto* label = static_cast<QLabel*>(object());
        // A disabled label ignores the action as it would a click, and any other action name does
        // nothing.
        if (action != pressAction() || !label->isEnabled()) return;
        // Posted, so that the call on the bus returns at once while the handler speaks.
        const QPointF middle = QRectF(label->rect()).center();
        const QPointF global = label->mapToGlobal(middle);
        // The press reports the left button held; the release, posted second, reports none held,
        // as a real click does.
        QCoreApplication::postEvent(label, new QMouseEvent(QEvent::MouseButtonPress, middle, global, Qt::LeftButton,
                                                           Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(label, new QMouseEvent(QEvent::MouseButtonRelease, middle, global,
                                                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }

    // No key binding is advertised for Press.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* pressableFactory(const QString& className, QObject* object) {
    // Qt asks the factory about every class; returning null for any other class lets the other
    // factories answer.
    if (className != QLatin1String(PressableLabel::staticMetaObject.className())) return nullptr;
    return new PressableLabelAccessible(static_cast<QLabel*>(object));
}

}  // namespace

PressableLabel::PressableLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    // A function-local static is initialised once, so the factory is installed a single time
    // however many labels are built.
    static const bool installed = [] {
        QAccessible::installFactory(pressableFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace vorda
