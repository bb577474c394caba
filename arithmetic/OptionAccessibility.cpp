/*
 * Installs an accessibility factory that gives each QRadioButton an interface whose toggle and
 * press actions call click(), so the button's click handlers run as for a mouse click. The
 * interface also reports the button as checkable with its checked state and offers the toggle
 * action only while the button is enabled.
 */
#include "OptionAccessibility.h"

#include <QAccessibleWidget>
#include <QRadioButton>

namespace kalvo {

namespace {

class ClickedOption : public QAccessibleWidget {
public:
    explicit ClickedOption(QRadioButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        if (!option()->accessibleName().isEmpty()) return option()->accessibleName();
        // With no accessible name set, the text is read without mnemonic ampersands, e.g. "&Add"
        // as "Add".
        return option()->text().remove(QLatin1Char('&'));
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (option()->isEnabled()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction())
            option()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QRadioButton* option() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* clickedOptions(const QString& className, QObject* object) {
    // Other classes get nullptr, which leaves them to Qt's own interfaces.
    if (className != QLatin1String("QRadioButton")) return nullptr;
    return new ClickedOption(static_cast<QRadioButton*>(object));
}

}  // namespace

void installOptionAccessibility() { QAccessible::installFactory(clickedOptions); }

}  // namespace kalvo
