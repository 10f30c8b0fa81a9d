// window_adapter.h: the rules' window: what the rules ask for, done on the scene's controls.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "game/window_ops.h"
#include "game_controls.h"

class CaptionLabel;
class QString;
class RaceCaller;
class QWidget;
class Stage;

// An operation that shows a picture (a runner's cell, a panel) finishes the scene's start-up first,
// so none can show a picture that is not there yet.
class WindowAdapter final : public game::WindowOps {
public:
    // `ended` is called once the program has ended, after the timer has stopped.
    WindowAdapter(Stage& stage, const GameControls& controls, std::function<void()> ended);

    // Whether the rules last showed the panel (Frame1, reg_frame, st_frame); each starts hidden.
    bool panelShown(game::Control panel) const;
    // Told of each start, each tick's runners and each winner.
    void setRaceCaller(RaceCaller* caller) { m_raceCaller = caller; }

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
    CaptionLabel* label(game::Control label, int index);
    QWidget* widget(game::Control control);

    Stage& m_stage;
    const GameControls& m_controls;
    std::function<void()> m_ended;
    RaceCaller* m_raceCaller = nullptr;
    bool m_frame1Shown = false;
    bool m_regFrameShown = false;
    bool m_stFrameShown = false;
};
