// accessibility.cpp: the accessible face of a hot spot: a push button that can be pressed.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "hot_spot.h"

namespace {

// Presents a HotSpot to assistive tools as a push button. Qt passes the installed factory a class
// name and an object, and for a HotSpot gets this interface, which forwards presses to the widget
// and reads its key from it.
class HotSpotAccessible : public QAccessibleWidget {
public:
    explicit HotSpotAccessible(HotSpot* hotSpot) : QAccessibleWidget(hotSpot, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction()) hotSpot()->pressByAssistant();
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction() || hotSpot()->keyBinding().isEmpty()) return {};
        return {hotSpot()->keyBinding().toString(QKeySequence::NativeText)};
    }

private:
    // The cast holds because the constructor accepts only a HotSpot.
    HotSpot* hotSpot() const { return static_cast<HotSpot*>(widget()); }
};

QAccessibleInterface* gameAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("HotSpot") && object && object->isWidgetType())
        return new HotSpotAccessible(static_cast<HotSpot*>(object));
    // Null leaves the object to Qt's other factories and built-in interfaces.
    return nullptr;
}

}  // namespace

void installGameAccessibility() {
    // The static's initialiser runs once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(gameAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
