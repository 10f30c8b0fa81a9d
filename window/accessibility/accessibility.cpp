// accessibility.cpp: the accessible faces of the game's controls: hot spots as push buttons,
// panels as groups, announcements as notifications, text boxes read whole, the decorations left out.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "focus_mark.h"
#include "hot_spot.h"
#include "line_edit_accessible.h"
#include "panel.h"
#include "picture.h"
#include "scene/addresses.h"
#include "stage.h"
#include "state_signals.h"

namespace {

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
    HotSpot* hotSpot() const { return static_cast<HotSpot*>(widget()); }
};

// The pictures only decorate, except the runners, which are named by their horse and place; the
// focus frame only shows the focus a screen reader follows anyway: neither is a child in the tree.
bool isDecoration(const QWidget* widget) {
    if (auto* picture = qobject_cast<const Picture*>(widget))
        return picture->accessibleName().isEmpty() || picture->property(kUnderPanel).toBool();
    return qobject_cast<const FocusMark*>(widget);
}

// The window and the panels: their children without the decorations. A panel is a group: a QFrame
// would read as a frame, the role of a window, and a screen reader then drops the focus inside it.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = children();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> children() const {
        QList<QWidget*> list;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !isDecoration(child)) list.append(child);
        }
        return list;
    }
};

QAccessibleInterface* gameAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("HotSpot")) return new HotSpotAccessible(static_cast<HotSpot*>(widget));
    if (className == QLatin1String("Panel")) return new ContainerAccessible(widget, QAccessible::Grouping);
    if (className == QLatin1String("Form1")) return new ContainerAccessible(widget, QAccessible::Window);
    if (className == QLatin1String("Picture")) return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("Announcement")) return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("StatusLine")) return new ContainerAccessible(widget, QAccessible::StatusBar);
    if (className == QLatin1String("QLineEdit")) return new LineEditAccessible(static_cast<QLineEdit*>(widget));
    return nullptr;
}

// Qt tells a screen reader that a line edit's caret moved before it tells it the edit took the focus.
// Orca then moves to the edit silently on the caret event and has nothing to say for an empty one
// on the focus event that follows. Saying the focus first, as the edit receives it, restores the order.
class FocusFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            QAccessibleEvent focus(watched, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
        return false;
    }
};

void labelField(const Stage& stage, scene::Id labelName, scene::Id fieldName) {
    auto* label = stage.control<QLabel>(labelName);
    QWidget* field = stage.control(fieldName);
    label->setBuddy(field);
    field->setAccessibleName(label->text());
}

void nameGroup(const Stage& stage, scene::Id panelName, const char* name) {
    stage.control<Panel>(panelName)->setAccessibleName(QCoreApplication::translate("Form1", name));
}

// The addresses on the information panel are pictures of their text: read out, they are the text.
void nameAddress(const Stage& stage, scene::Id picture, const char* address) {
    stage.control<Picture>(picture)->setAccessibleName(QString::fromLatin1(address));
}

}  // namespace

void installGameAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(gameAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void describeForScreenReader(const Stage& stage) {
    using scene::Id;
    labelField(stage, Id::reg_label1, Id::reg_text1);
    labelField(stage, Id::st_label1, Id::st_combo1);
    labelField(stage, Id::st_label3, Id::st_text1);
    nameGroup(stage, Id::cr_frame, QT_TRANSLATE_NOOP("Form1", "Кредиты"));
    // The horses' group shows no caption, but Orca 48 names a radio button by its nearest named
    // group: unnamed, the horses would each be read as "Place bets".
    nameGroup(stage, Id::st_f2, QT_TRANSLATE_NOOP("Form1", "Лошади"));
    nameAddress(stage, Id::ima, scene::kWebAddress);
    nameAddress(stage, Id::Imag_0, scene::kMailAddress);
    auto* focusFirst = new FocusFirst(&stage.host());
    for (Id field : {Id::reg_text1, Id::st_text1}) stage.control(field)->installEventFilter(focusFirst);
}
