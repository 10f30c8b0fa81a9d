// window_adapter.h: the rules' window: what the rules ask for, done on Form1's controls.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <utility>
#include <vector>

#include "game/window_ops.h"
#include "game_controls.h"

class Form1;
class QWidget;

// Also owns the pictures' lazy loading: only those the first frame shows are decoded before it, the
// rest just after it, or at once when the rules act on the window first. Every operation reaches
// the controls through ready(), so none can show a picture that is not there yet.
class WindowAdapter final : public game::WindowOps {
public:
    WindowAdapter(Form1& window, const GameControls& controls);

    // Decodes the pictures of the visible picture controls now and keeps the others for later.
    void loadFirstPictures();
    // Decodes the rest and sets the window icon; once only.
    void finishStartUp();
    bool startUpFinished() const { return m_startUpFinished; }
    // At a new scale: each picture control takes its picture again (at a new factor, drawn anew),
    // and so its size; the pictures not loaded yet come at the new scale when they come.
    void scalePictures(bool resized);
    // Puts each runner back where the rules last put it, with the cell it showed, at a new scale.
    void placeRunnersAgain();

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

private:
    const GameControls& ready();
    CaptionLabel* label(game::Control label, int index);
    QWidget* widget(game::Control control);
    void moveRunner(size_t horse, int cell);

    Form1& m_window;
    const GameControls& m_controls;
    // The pictures left for finishStartUp, by the control that shows them.
    std::vector<std::pair<Picture*, QString>> m_laterPictures;
    bool m_startUpFinished = false;
    // Where the rules last put each runner (horse 1..4) and the cell it shows (kKeepCell: its own).
    std::array<int, game::kHorses + 1> m_runnerLeftTwips{};
    std::array<int, game::kHorses + 1> m_runnerCell{};
};
