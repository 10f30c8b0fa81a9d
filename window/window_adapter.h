// window_adapter.h: the rules' window: what the rules ask for, done on the scene's controls.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "game/window_ops.h"

class CaptionLabel;
class Command;
class Narrator;
class QString;
class RaceCaller;
class QTimer;
class QWidget;
class Stage;

// An operation that shows a picture (a runner's cell, a panel) finishes the scene's start-up first,
// so none can show a picture that is not there yet. The operations a player hears are told to the
// narrator as well, once it is given.
class WindowAdapter final : public game::WindowOps {
public:
    // `ended` is called once the program has ended, after the timer has stopped.
    WindowAdapter(Stage& stage, QTimer& timer1, std::function<void()> ended);

    // The commands whose hot spots the rules switch, and the narrator, once they exist.
    void addCommand(Command* command) { m_commands.push_back(command); }
    void tell(Narrator* narrator) { m_narrator = narrator; }
    // Told of each start, each tick's runners and each winner.
    void tell(RaceCaller* caller) { m_raceCaller = caller; }

    // Whether the rules last showed the panel (Frame1, reg_frame, st_frame); each starts hidden.
    bool panelShown(game::Control panel) const;

    void setCaption(game::Control label, int index, game::TextView text) override;
    void announceWinner(int horse) override;
    void showCredit(int credit) override;
    void enableHotSpot(game::Control hotSpot, bool enabled) override;
    void showPanel(game::Control panel, bool visible) override;
    void placeRunner(int horse, int leftTwips, int cell) override;
    void placeRunners(const std::array<int16_t, game::kHorses + 1>& leftTwips, int count, int cell) override;
    void switchTimer(bool on) override;
    void appendName(game::Control list, game::TextView name) override;
    void clearField(game::Control field) override;
    void focusField(game::Control field) override;
    void minimizeWindow() override;
    void endProgram() override;

private:
    void needPictures();
    void describeNameList(const QString& creditLine);
    CaptionLabel* label(game::Control label, int index) const;

    Stage& m_stage;
    QTimer& m_timer1;
    std::function<void()> m_ended;
    std::vector<Command*> m_commands;
    Narrator* m_narrator = nullptr;
    RaceCaller* m_raceCaller = nullptr;
    bool m_frame1Shown = false;
    bool m_regFrameShown = false;
    bool m_stFrameShown = false;
};
