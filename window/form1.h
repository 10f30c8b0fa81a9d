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

signals:
    // The game has ended: the timer is stopped and no handler runs from now on. The application
    // leaves its event loop on this signal.
    void programEnded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createControl(const ControlRow& row);
    void loadPictures();
    void finishStartUp();
    void connectHandler(const ControlRow& row, QObject* control);
    void stackControls();
    void setTabOrder();
    void findControls();
    template <typename T>
    T* control(const QString& name) const;

    // game::WindowOps: what the rules ask of the window.
    void setCaption(game::Control label, int index, game::TextView text) override;
    void announceWinner(int horse) override;
    void showCredit(int credit) override;
    void enableHotSpot(game::Control hotSpot, bool enabled) override;
    void showPanel(game::Control panel, bool visible) override;
    void placeRunner(int horse, int leftTwips, int cell) override;
    void switchTimer(bool on) override;
    void appendName(game::Control list, game::TextView name) override;
    void clearField(game::Control field) override;
    void focusField(game::Control field) override;
    void minimizeWindow() override;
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
    std::array<CaptionLabel*, 4> m_label2{};
    std::array<CaptionLabel*, 4> m_label3{};
    CaptionLabel* m_stLabel2 = nullptr;
    HotSpot* m_stavka = nullptr;
    HotSpot* m_regI = nullptr;
    Panel* m_frame1 = nullptr;
    Panel* m_regFrame = nullptr;
    Panel* m_stFrame = nullptr;
    QLineEdit* m_regText1 = nullptr;
    QLineEdit* m_stText1 = nullptr;
    NameList* m_stCombo1 = nullptr;
    std::array<QRadioButton*, 5> m_stOption1{};            // elements 1..4
    std::array<std::array<Picture*, 6>, 5> m_horses{};     // horse 1..4, element 0..5
    EnterKeyFilter* m_enterKeys = nullptr;
};
