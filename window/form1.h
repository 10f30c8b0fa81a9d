// form1.h: the game's one window: its controls built from the control table and wired to the rules.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/window_ops.h"

class CaptionLabel;
class Command;
class EnterKeyFilter;
class HotSpot;
class NameList;
class Panel;
class Picture;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct ControlRow;

class Form1 : public QWidget, private game::WindowOps {
    Q_OBJECT
public:
    // Builds every control, then runs the game's load handler. A seed makes the races repeatable.
    explicit Form1(std::optional<uint64_t> seed = std::nullopt, QWidget* parent = nullptr);
    ~Form1() override;

    // Covers the screen's available area and shows maximised; without a window manager maximising
    // alone would leave the window at its normal size.
    void showGame();

    // The window's own setVisible, setEnabled and setFocus, beside the rules' ones of the same name.
    using QWidget::setEnabled;
    using QWidget::setFocus;
    using QWidget::setVisible;

    const game::Game& game() const { return m_game; }
    // True once the pictures that the first frame does not show (the animation cells, the
    // information panel's) and the window icon are loaded: just after the first frame is painted,
    // or at once when the game needs one of them first.
    bool startUpFinished() const { return m_startUpFinished; }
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

    // The keys' own ways into two commands: F1 hides the information panel when it is shown, and
    // the stakes panel opened from the keyboard takes the focus.
    void toggleInformation();
    void openStakesForKeyboard();

signals:
    // The game has ended: the timer is stopped and no handler runs from now on. The application
    // leaves its event loop on this signal.
    void programEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControl(const ControlRow& row);
    void loadPictures();
    void finishStartUp();
    void connectHandler(const ControlRow& row, QObject* control);
    void stackControls();
    void setTabOrder();
    void findControls();
    void createTimer();
    template <typename T>
    T* control(const QString& name) const;
    template <typename T>
    T* control(game::Control which, int index = 0) const;
    // The name of the player the rules have chosen, or the empty text when none is.
    QString chosenPlayerName() const;

    // game::WindowOps: what the rules ask of the window.
    void setCaption(game::Control label, int index, game::TextView text) override;
    void setEnabled(game::Control hotSpot, bool enabled) override;
    void setVisible(game::Control panel, bool visible) override;
    void moveRunner(int horse, int leftTwips) override;
    void showCell(int horse, int cell) override;
    void setTimer(bool on) override;
    void addItem(game::Control list, game::TextView text) override;
    void clearText(game::Control field) override;
    void setFocus(game::Control field) override;
    void minimize() override;
    void endProgram() override;

    CaptionLabel* label(game::Control label, int index) const;
    QWidget* widget(game::Control control) const;

    QPixmap m_background;
    // The pictures left for finishStartUp, by the control that shows them.
    std::vector<std::pair<Picture*, QString>> m_laterPictures;
    bool m_startUpFinished = false;
    bool m_startUpQueued = false;
    QTimer m_timer1;
    QHash<QString, QObject*> m_controls;
    game::Game m_game;

    // The controls the rules act on, looked up once by name.
    CaptionLabel* m_label1 = nullptr;
    std::array<CaptionLabel*, game::kMaxPlayers> m_label2{};
    std::array<CaptionLabel*, game::kMaxPlayers> m_label3{};
    CaptionLabel* m_stLabel2 = nullptr;
    Panel* m_frame1 = nullptr;
    Panel* m_regFrame = nullptr;
    Panel* m_stFrame = nullptr;
    QLineEdit* m_regText1 = nullptr;
    QLineEdit* m_stText1 = nullptr;
    NameList* m_stCombo1 = nullptr;
    std::array<QRadioButton*, game::kHorses + 1> m_stOption1{};                       // elements 1..4
    std::array<std::array<Picture*, game::kCells + 1>, game::kHorses + 1> m_horses{};  // horse 1..4, element 0..5
    EnterKeyFilter* m_enterKeys = nullptr;
};
