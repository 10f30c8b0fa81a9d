// recorder.h: a window that writes down, one readable line each, every operation the rules ask of it.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "game/window_ops.h"
#include "scene/controls.h"
#include "utf8.h"

class Recorder : public game::WindowOps {
public:
    std::vector<std::string> lines;

    std::string transcript() const {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }
    void clear() { lines.clear(); }

    void setCaption(game::Control label, int index, game::TextView text) override {
        add("caption " + name(label, index) + " \"" + game::toUtf8(text) + "\"");
    }
    void announceWinner(int horse) override { add("winner " + std::to_string(horse)); }
    void showCredit(int credit) override { add("credit " + std::to_string(credit)); }
    void enableHotSpot(game::Control hotSpot, bool enabled) override {
        add(std::string(enabled ? "enable " : "disable ") + name(hotSpot, 0));
    }
    void showPanel(game::Control panel, bool visible) override {
        add(std::string(visible ? "show " : "hide ") + name(panel, -1));
    }
    // "runner <horse> <left twips> <cell>", cell 0 when the runner keeps its picture.
    void placeRunner(int horse, int leftTwips, int cell) override {
        add("runner " + std::to_string(horse) + " " + std::to_string(leftTwips) + " " + std::to_string(cell));
    }
    void switchTimer(bool on) override { add(on ? "timer on" : "timer off"); }
    void appendName(game::Control list, game::TextView entry) override {
        add("additem " + name(list, -1) + " \"" + game::toUtf8(entry) + "\"");
    }
    void clearField(game::Control field) override { add("clear " + name(field, -1)); }
    void focusField(game::Control field) override { add("focus " + name(field, -1)); }
    void minimizeWindow() override { add("minimize"); }
    void endProgram() override { add("end"); }

private:
    void add(std::string line) { lines.push_back(std::move(line)); }
    // As the scene names the control: an array's element with its index, Label2(1), Stavka(0).
    static std::string name(game::Control c, int index) { return std::string(scene::name(scene::idOf(c, index))); }
};
