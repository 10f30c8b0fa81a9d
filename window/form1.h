// form1.h: the game's one window: the scene's host, its events and commands sent to the rules, its background.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

#include "game/game.h"
#include "game/window_ops.h"
#include "desktop_factors.h"
#include "stage.h"
#include "scene/control_table.h"
#include "scene_scale.h"
#include "window_adapter.h"

class EnterKeyFilter;
class FocusMark;
class Narrator;
class RaceCaller;
class UnansweredKeys;
enum class CommandId;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // Builds every control, then runs the game's load handler. A seed makes the races repeatable;
    // the pictures that carry words are shown in `language`, which the texts' translation should match.
    // Built fitted to the screen, it is as if setFitToScreen(true) came at once, but its pictures
    // are decoded only at the scale it shows, not first unscaled as well.
    explicit Form1(std::optional<uint64_t> seed = std::nullopt, Language language = Language::Russian,
                   QWidget* parent = nullptr, bool fitToScreen = false);
    ~Form1() override;

    // Covers the screen's available area and shows maximised; without a window manager maximising
    // alone would leave the window at its normal size.
    void showGame();

    // Fit to screen: the whole scene at the largest size the screen's available area holds, centred.
    // Off (the default), the scene is unscaled at the top left, unless the screen is smaller than it.
    // The game goes on across a change as it was.
    void setFitToScreen(bool fit);
    bool fitsToScreen() const { return m_fitToScreen; }
    void toggleFitToScreen() { setFitToScreen(!m_fitToScreen); }
    const SceneScale& sceneScale() const { return m_stage.sceneScale(); }
    // The desktop's scale factors below 1, which the scene takes over (see DesktopFactors).
    void setDesktopFactors(const DesktopFactors& factors);
    // An embedded picture as the scene shows it: at its factor, on this screen, in the game's language.
    QPixmap pictureAtScale(const QString& name) const { return m_stage.pictureAtScale(name); }

    const game::Game& game() const { return m_game; }
    // A control of the scene as its class (a control of another class is a fault), and the race's timer.
    template <typename T = QWidget>
    T* control(scene::Id id) const {
        return m_stage.control<T>(id);
    }
    const QTimer& timer1() const { return m_timer1; }
    // True once the pictures that the first frame does not show (the animation cells, the
    // information panel's) and the window icon are loaded: just after the first frame is painted,
    // or at once when the game needs one of them first.
    bool startUpFinished() const { return m_stage.startUpFinished(); }
    // True once the exit hot spot has ended the program; the programEnded signal says when.
    bool hasEnded() const { return m_game.ended(); }

    // The controls' events. Each reads what its handler needs from the controls and calls the
    // game's handler of the same name.
    void Run1_Click();
    void Timer1_Timer();
    void reg_i_MouseUp();
    void reg_command2_Click();
    void reg_command1_Click();
    void Stavka_MouseUp();
    void st_combo1_Click();
    void st_command1_Click();
    void st_Command2_Click();
    void i_inf_Click();
    void Frame1_Click();
    void Minimize_Click();
    void i_close_MouseUp();

    // The keys' own ways into three commands: F1 hides the information panel when it is shown, the
    // stakes panel opened from the keyboard takes the focus, and the name box's text is selected.
    void toggleInformation();
    void openStakesForKeyboard();
    void openRegistrationForKeyboard();

signals:
    // The game has ended: the timer is stopped and no handler runs from now on. The application
    // leaves its event loop on this signal.
    void programEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectEvent(const scene::ControlRow& row);
    // The event of a control that is not a hot spot, dispatched to its handler.
    void raiseEvent(scene::Id control);
    // A command asked for and allowed: by its hot spot, its key or an assistive tool.
    void runCommand(CommandId command, bool byKey);
    void createTimer();
    void createCommands();
    SceneScale chooseFirstScale();
    void updateSceneScale();
    void setSceneScale(const SceneScale& scale);

    bool m_fitToScreen = false;
    Qt::WindowStates m_stateBeforeMinimised;  // as it was when last minimised
    DesktopFactors m_desktopFactors;
    QFont m_toolTipFont;  // the platform's, for an unscaled scene
    QPalette m_toolTipPalette;  // the platform's, given back at the end
    QPixmap m_background;
    bool m_startUpQueued = false;
    QTimer m_timer1;
    Stage m_stage;
    WindowAdapter m_adapter;  // the rules' window; before the game, which keeps a reference to it
    game::Game m_game;
    EnterKeyFilter* m_enterKeys = nullptr;
    FocusMark* m_focusMark = nullptr;
    Narrator* m_narrator = nullptr;  // what a screen reader says of the game's steps
    RaceCaller* m_raceCaller = nullptr;  // the race told as it runs
    UnansweredKeys* m_unansweredKeys = nullptr;  // why a key did nothing
};
