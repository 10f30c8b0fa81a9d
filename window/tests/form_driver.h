// form_driver.h: a shown Form1 and the real mouse and key events the window tests send it.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

#include "control_name.h"
#include "form1.h"
#include "game/text.h"

// The window as a player gets it: shown over the screen, active and wholly loaded, with a fixed seed,
// its pictures in `language` (a test that puts the texts into a language passes it too).
class FormDriver {
public:
    explicit FormDriver(uint64_t seed = 1, Language language = Language::Russian)
        : m_form(std::make_unique<Form1>(seed, language)) {
        m_form->showGame();
        if (!QTest::qWaitForWindowExposed(m_form.get()) || !QTest::qWaitForWindowActive(m_form.get()) ||
            !QTest::qWaitFor([this] { return m_form->startUpFinished(); }))
            qFatal("the window was not shown");
    }

    Form1& form() { return *m_form; }
    const game::GameState& state() const { return m_form->game().state(); }

    // A control of the scene by its identifier, as its class.
    template <typename T = QWidget>
    T* find(scene::Id control) const {
        return m_form->control<T>(control);
    }

    QString caption(scene::Id label) const { return find<QLabel>(label)->text(); }

    // The centre of a control, in the window's coordinates.
    QPoint centreOf(scene::Id id) const {
        const QWidget* control = find(id);
        return control->mapTo(m_form.get(), control->rect().center());
    }

    // Mouse events go to the window, as the platform sends them: the widget that got the press
    // gets the release too (QTest's QWidget overloads would hand the release to the widget named).
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(m_form->windowHandle(), button, {}, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(m_form->windowHandle(), button, {}, at);
    }
    void click(scene::Id control, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint at = centreOf(control);
        press(at, button);
        release(at, button);
    }

    // Keys go where the player's keys go: to the widget that has the focus.
    QWidget* focused() const { return QApplication::focusWidget(); }
    void key(Qt::Key key) {
        QWidget* target = focused();
        if (!target) qFatal("nothing has the keyboard focus");
        QTest::keyClick(target, key);
    }
    // Character by character with its text (QTest::keyClicks keeps only Latin-1 characters).
    void type(const QString& text) {
        QWidget* target = focused();
        if (!target) qFatal("nothing has the keyboard focus");
        for (QChar ch : text) QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    // Registration through the panel: open it, replace the name box's text, press Ok.
    void registerPlayer(const QString& name) {
        click(scene::Id::reg_i_0);
        find(scene::Id::reg_text1)->setFocus();
        QTest::keySequence(focused(), QKeySequence::SelectAll);
        type(name);
        click(scene::Id::reg_command2);
    }

    // Picks a name from the open list with the mouse, as a player does.
    void choosePlayer(int player) {
        auto* list = find<QComboBox>(scene::Id::st_combo1);
        list->showPopup();
        if (!QTest::qWaitFor([list] { return list->view()->isVisible(); })) qFatal("the name list did not open");
        // Through the popup's own window, as the platform delivers the click.
        QWidget* viewport = list->view()->viewport();
        const QRect entry = list->view()->visualRect(list->model()->index(player - 1, 0));
        const QPoint at = viewport->mapTo(viewport->window(), entry.center());
        QTest::mouseClick(viewport->window()->windowHandle(), Qt::LeftButton, {}, at);
        if (!QTest::qWaitFor([list] { return !list->view()->isVisible(); })) qFatal("the name list did not close");
        // The offscreen platform does not hand the activation back from a closed popup by itself.
        m_form->activateWindow();
        if (!QTest::qWaitForWindowActive(m_form.get())) qFatal("the window did not become active again");
    }

    // A stake through the panel: open it, pick the player, type the amount, choose the horse, Ok.
    void stake(int player, const QString& amount, int horse) {
        click(scene::Id::Stavka_0);
        choosePlayer(player);
        find(scene::Id::st_text1)->setFocus();
        QTest::keySequence(focused(), QKeySequence::SelectAll);
        type(amount);
        click(scene::horseOption(horse));
        click(scene::Id::st_command1);
    }

    // Steps the race by calling the timer's slot, as its ticks would, until the timer stops.
    int runRaceToEnd() {
        const QTimer* timer = &m_form->timer1();
        int ticks = 0;
        while (timer->isActive() && ticks < 1000) {
            m_form->Timer1_Timer();
            ++ticks;
        }
        return ticks;
    }

private:
    std::unique_ptr<Form1> m_form;
};

inline QString fromGame(const game::Text& text) { return QString::fromStdU16String(text); }

// The tests' tables of cases name their controls by identifier.
Q_DECLARE_METATYPE(scene::Id)
