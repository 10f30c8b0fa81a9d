// control_table.cpp: the settings of every control of the scene, one row each.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_table.h"

#include <array>
#include <cstdlib>

// The texts are marked for Qt's translation tools, which find them by this name; the window
// translates them in the context "Form1". No Qt is included here.
#define QT_TRANSLATE_NOOP(scope, x) x

namespace scene {
namespace {

using enum ControlKind;
using enum Colour;
using enum Event;
using enum Id;

//: The rules panel. Keep the line breaks of the list; each line is wrapped to the panel's width.
constexpr const char* kRules = QT_TRANSLATE_NOOP(
    "Form1",
    "Правила игры:\n"
    "В игре участвуют до 4-х человек. Каждому игроку, после регистрации предоставляется кредит в размере 2000$. "
    "Каждый игрок может делать ставки на одну или несколько лошадей. Если у игрока кончились деньги, то он выбывает "
    "из игры.  \n"
    "\n"
    "Порядок игры:\n"
    "1. надо зарегистрироваться\n"
    "2. сделать ставки\n"
    "3. нажать на кнопку «старт»");

using Row = ControlRow;

// A runner's cell shows the picture named as its identifier: "horse4_1" for horse4(1).
constexpr const char* runnerPicture(Id cell) {
    return identifier(cell).data();
}

// clang-format off
constexpr std::array kControls = {
    // The information panel: rules, the maker's site and the credits. Only its background is clickable.
    Row{.id = Frame1, .kind = Frame, .place = {3120, 2160, 5800, 5650},
     .background = MediumBlue, .visible = false, .tabIndex = 27, .event = Click},
    Row{.id = Image9, .kind = Image, .container = Frame1, .place = {2040, 120},
     .picture = "title"},
    Row{.id = ima, .kind = Image, .container = Frame1, .place = {360, 3960},
     .picture = "web"},
    Row{.id = Label5, .kind = Label, .container = Frame1, .place = {240, 3480, 5295, 495},
     .text = QT_TRANSLATE_NOOP("Form1", "Последнюю версию данной игры и еще несколько интересных игр  вы найдете на сайте"),
     .foreground = Black, .tabIndex = 31},
    Row{.id = Label4, .kind = Label, .container = Frame1, .place = {240, 720, 5295, 2655},
     .text = kRules, .foreground = Black, .font = TextFont::Rules, .tabIndex = 30},
    Row{.id = Label6, .kind = Label, .container = Frame1, .place = {1320, 4560, 3495, 255},
     .text = QT_TRANSLATE_NOOP("Form1", "Идея игры: команда «Ипподром»"), .foreground = Black, .tabIndex = 29},
    Row{.id = Label7, .kind = Label, .container = Frame1, .place = {240, 4800, 5295, 255},
     .text = QT_TRANSLATE_NOOP("Form1", "Разработка: команда «Ипподром», 22.12.2026"), .foreground = Black, .tabIndex = 28},
    Row{.id = Imag_0, .kind = Image, .container = Frame1, .place = {720, 5040},
     .picture = "mail"},

    // The credits panel on the scoreboard: a name and a credit per player.
    Row{.id = cr_frame, .kind = Frame, .place = {4700, 1120, 2775, 1215},
     .foreground = WindowText, .background = Black, .tabIndex = 18},
    Row{.id = Label3_3, .kind = Label, .container = cr_frame, .place = {1920, 840, 735, 255},
     .foreground = LightGrey, .alignRight = true, .tabIndex = 26},
    Row{.id = Label3_2, .kind = Label, .container = cr_frame, .place = {1920, 600, 735, 255},
     .foreground = LightGrey, .alignRight = true, .tabIndex = 25},
    Row{.id = Label3_1, .kind = Label, .container = cr_frame, .place = {1920, 360, 735, 255},
     .foreground = LightGrey, .alignRight = true, .tabIndex = 24},
    Row{.id = Label3_0, .kind = Label, .container = cr_frame, .place = {1920, 120, 735, 255},
     .foreground = LightGrey, .alignRight = true, .tabIndex = 23},
    Row{.id = Label2_3, .kind = Label, .container = cr_frame, .place = {240, 840, 1815, 255},
     .foreground = LightGrey, .tabIndex = 22},
    Row{.id = Label2_2, .kind = Label, .container = cr_frame, .place = {240, 600, 1815, 255},
     .foreground = LightGrey, .tabIndex = 21},
    Row{.id = Label2_1, .kind = Label, .container = cr_frame, .place = {240, 360, 1815, 255},
     .foreground = LightGrey, .tabIndex = 20},
    Row{.id = Label2_0, .kind = Label, .container = cr_frame, .place = {240, 120, 1815, 255},
     .foreground = LightGrey, .tabIndex = 19},

    // The stakes panel.
    Row{.id = st_frame, .kind = Frame, .place = {3600, 2880, 4100, 4335},
     .text = QT_TRANSLATE_NOOP("Form1", "Сделать ставки"), .foreground = WindowText, .background = DarkGrey, .visible = false, .tabIndex = 5},
    Row{.id = st_Command2, .kind = CommandButton, .container = st_frame, .place = {240, 3600, 1695, 495},
     .text = QT_TRANSLATE_NOOP("Form1", "Отменить"), .tabIndex = 17, .event = Click},
    Row{.id = st_command1, .kind = CommandButton, .container = st_frame, .place = {2160, 3600, 1695, 495},
     .text = QT_TRANSLATE_NOOP("Form1", "Ok"), .tabIndex = 16, .event = Click},
    Row{.id = st_text1, .kind = TextBox, .container = st_frame, .place = {1440, 1560, 2415, 285},
     .background = LightGrey, .tabIndex = 11},
    Row{.id = st_f2, .kind = Frame, .container = st_frame, .place = {240, 1920, 3615, 1455},
     .foreground = WindowText, .background = DarkGrey, .tabIndex = 9},
    Row{.id = st_option1_4, .kind = OptionButton, .container = st_f2, .place = {2040, 840, 1215, 495},
     .text = QT_TRANSLATE_NOOP("Form1", "Лошадь4"), .foreground = WindowText, .background = DarkGrey, .tabIndex = 15},
    Row{.id = st_option1_3, .kind = OptionButton, .container = st_f2, .place = {2040, 240, 1215, 495},
     .text = QT_TRANSLATE_NOOP("Form1", "Лошадь3"), .foreground = WindowText, .background = DarkGrey, .tabIndex = 14},
    Row{.id = st_option1_2, .kind = OptionButton, .container = st_f2, .place = {240, 840, 1455, 495},
     .text = QT_TRANSLATE_NOOP("Form1", "Лошадь2"), .foreground = WindowText, .background = DarkGrey, .tabIndex = 13},
    Row{.id = st_option1_1, .kind = OptionButton, .container = st_f2, .place = {240, 240, 1335, 495},
     .text = QT_TRANSLATE_NOOP("Form1", "Лошадь1"), .foreground = WindowText, .background = DarkGrey, .tabIndex = 12},
    Row{.id = st_combo1, .kind = ComboBox, .container = st_frame, .place = {1920, 480, 1935, 315},
     .background = LightGrey, .tabIndex = 7, .event = Picked},
    Row{.id = st_label3, .kind = Label, .container = st_frame, .place = {240, 1560, 1215, 255},
     .text = QT_TRANSLATE_NOOP("Form1", "Ваша ставка:"), .foreground = CoralRed, .background = DarkGrey, .opaque = true, .tabIndex = 10},
    Row{.id = st_label2, .kind = Label, .container = st_frame, .place = {240, 1080, 3615, 255},
     .foreground = CoralRed, .background = DarkGrey, .opaque = true, .tabIndex = 8},
    Row{.id = st_label1, .kind = Label, .container = st_frame, .place = {240, 600, 1575, 255},
     .text = QT_TRANSLATE_NOOP("Form1", "Выберите ваше имя:"), .foreground = CoralRed, .background = DarkGrey, .opaque = true, .tabIndex = 6},

    // The registration panel.
    Row{.id = reg_frame, .kind = Frame, .place = {3840, 2880, 3855, 4335},
     .text = QT_TRANSLATE_NOOP("Form1", "Регистрация"), .foreground = WindowText, .background = DarkGrey, .visible = false, .tabIndex = 0},
    Row{.id = reg_command2, .kind = CommandButton, .container = reg_frame, .place = {2040, 3600, 1575, 495},
     .text = QT_TRANSLATE_NOOP("Form1", "Ok"), .tabIndex = 4, .event = Click},
    Row{.id = reg_text1, .kind = TextBox, .container = reg_frame, .place = {1800, 720, 1935, 285},
     .background = LightGrey, .tabIndex = 3},
    Row{.id = reg_command1, .kind = CommandButton, .container = reg_frame, .place = {240, 3600, 1575, 495},
     .text = QT_TRANSLATE_NOOP("Form1", "Отменить"), .tabIndex = 2, .event = Click},
    Row{.id = reg_label1, .kind = Label, .container = reg_frame, .place = {240, 720, 1455, 255},
     .text = QT_TRANSLATE_NOOP("Form1", "Введите ваше имя:"), .foreground = CoralRed, .background = DarkGrey, .opaque = true, .tabIndex = 1},

    // The winner line, on the green strip below the track.
    Row{.id = Label1, .kind = Label, .place = {4560, 8520, 3135, 375},
     .foreground = RoyalBlue, .font = TextFont::Winner, .tabIndex = 32},

    // The runners (element 0, in their lanes), the hidden animation cells they take their pictures
    // from (elements 1 to 5) and the toolbar hot spots, in the game's creation order.
    Row{.id = horse4_1, .kind = Image, .place = {game::kStartPos, laneTop(4)},
     .picture = runnerPicture(horse4_1), .visible = false},
    Row{.id = horse3_1, .kind = Image, .place = {game::kStartPos, laneTop(3)},
     .picture = runnerPicture(horse3_1), .visible = false},
    Row{.id = horse2_1, .kind = Image, .place = {game::kStartPos, laneTop(2)},
     .picture = runnerPicture(horse2_1), .visible = false},
    Row{.id = horse1_1, .kind = Image, .place = {game::kStartPos, laneTop(1)},
     .picture = runnerPicture(horse1_1), .visible = false},
    Row{.id = horse4_5, .kind = Image, .place = {game::kStartPos, laneTop(4)},
     .picture = runnerPicture(horse4_5), .visible = false},
    Row{.id = horse4_4, .kind = Image, .place = {game::kStartPos, laneTop(4)},
     .picture = runnerPicture(horse4_4), .visible = false},
    Row{.id = horse4_3, .kind = Image, .place = {game::kStartPos, laneTop(4)},
     .picture = runnerPicture(horse4_3), .visible = false},
    Row{.id = horse4_2, .kind = Image, .place = {game::kStartPos, laneTop(4)},
     .picture = runnerPicture(horse4_2), .visible = false},
    Row{.id = horse3_5, .kind = Image, .place = {game::kStartPos, laneTop(3)},
     .picture = runnerPicture(horse3_5), .visible = false},
    Row{.id = horse3_4, .kind = Image, .place = {game::kStartPos, laneTop(3)},
     .picture = runnerPicture(horse3_4), .visible = false},
    Row{.id = horse3_3, .kind = Image, .place = {game::kStartPos, laneTop(3)},
     .picture = runnerPicture(horse3_3), .visible = false},
    Row{.id = horse3_2, .kind = Image, .place = {game::kStartPos, laneTop(3)},
     .picture = runnerPicture(horse3_2), .visible = false},
    Row{.id = horse4_0, .kind = Image, .place = {game::kStartPos, laneTop(4)},
     .picture = runnerPicture(horse4_0)},
    Row{.id = horse3_0, .kind = Image, .place = {game::kStartPos, laneTop(3)},
     .picture = runnerPicture(horse3_0)},
    Row{.id = horse2_5, .kind = Image, .place = {game::kStartPos, laneTop(2)},
     .picture = runnerPicture(horse2_5), .visible = false},
    Row{.id = horse2_4, .kind = Image, .place = {game::kStartPos, laneTop(2)},
     .picture = runnerPicture(horse2_4), .visible = false},
    Row{.id = horse2_3, .kind = Image, .place = {game::kStartPos, laneTop(2)},
     .picture = runnerPicture(horse2_3), .visible = false},
    Row{.id = horse2_2, .kind = Image, .place = {game::kStartPos, laneTop(2)},
     .picture = runnerPicture(horse2_2), .visible = false},
    Row{.id = horse2_0, .kind = Image, .place = {game::kStartPos, laneTop(2)},
     .picture = runnerPicture(horse2_0)},
    Row{.id = horse1_5, .kind = Image, .place = {game::kStartPos, laneTop(1)},
     .picture = runnerPicture(horse1_5), .visible = false},
    Row{.id = i_inf_0, .kind = HotSpot, .place = {120, 120, 495, 465},
     //: A toolbar button's tooltip: keep the blank at each end, which pads the tip's box; the
     //: screen reader reads the name without them.
     .toolTip = QT_TRANSLATE_NOOP("Form1", " Информация "), .event = Click},
    Row{.id = Minimize_0, .kind = HotSpot, .place = {10800, 0, 510, 585},
     //: A toolbar button's tooltip: keep the blank at each end, which pads the tip's box; the
     //: screen reader reads the name without them.
     .toolTip = QT_TRANSLATE_NOOP("Form1", " Свернуть "), .event = Click},
    Row{.id = i_close_0, .kind = HotSpot, .place = {11400, 0, 510, 585},
     //: A toolbar button's tooltip: keep the blank at each end, which pads the tip's box; the
     //: screen reader reads the name without them.
     .toolTip = QT_TRANSLATE_NOOP("Form1", " Выход "), .event = MouseUp},
    Row{.id = horse1_4, .kind = Image, .place = {game::kStartPos, laneTop(1)},
     .picture = runnerPicture(horse1_4), .visible = false},
    Row{.id = horse1_3, .kind = Image, .place = {game::kStartPos, laneTop(1)},
     .picture = runnerPicture(horse1_3), .visible = false},
    Row{.id = horse1_2, .kind = Image, .place = {game::kStartPos, laneTop(1)},
     .picture = runnerPicture(horse1_2), .visible = false},
    Row{.id = reg_i_0, .kind = HotSpot, .place = {1080, 0, 2040, 540},
     //: A toolbar button's tooltip: keep the blank at each end, which pads the tip's box; the
     //: screen reader reads the name without them.
     .toolTip = QT_TRANSLATE_NOOP("Form1", " Регистрация "), .event = MouseUp},
    Row{.id = Run1, .kind = HotSpot, .place = {3360, 0, 3975, 495},
     //: A toolbar button's tooltip: keep the blank at each end, which pads the tip's box; the
     //: screen reader reads the name without them.
     .toolTip = QT_TRANSLATE_NOOP("Form1", " Старт "), .event = Click},
    Row{.id = Stavka_0, .kind = HotSpot, .place = {7560, 0, 2640, 540},
     //: A toolbar button's tooltip: keep the blank at each end, which pads the tip's box; the
     //: screen reader reads the name without them.
     .toolTip = QT_TRANSLATE_NOOP("Form1", " Сделать ставки "), .event = MouseUp},
    Row{.id = horse1_0, .kind = Image, .place = {game::kStartPos, laneTop(1)},
     .picture = runnerPicture(horse1_0)},
};
// clang-format on

// Each control's row, by identifier; a control with no row or with two does not compile.
constexpr std::array<std::size_t, kControlCount> rowIndex() {
    std::array<std::size_t, kControlCount> index{};
    std::array<bool, kControlCount> seen{};
    for (std::size_t r = 0; r < kControls.size(); ++r) {
        const std::size_t id = indexOf(kControls[r].id);
        if (seen[id]) throw "a control has two rows";
        seen[id] = true;
        index[id] = r;
    }
    for (bool s : seen)
        if (!s) throw "a control has no row";
    return index;
}
constexpr auto kRowIndex = rowIndex();

// A container comes before its controls, so the window can create them in the table's order.
constexpr bool containersComeFirst() {
    for (std::size_t r = 0; r < kControls.size(); ++r)
        if (kControls[r].container && kRowIndex[indexOf(*kControls[r].container)] >= r) return false;
    return true;
}
static_assert(containersComeFirst());

}  // namespace

std::span<const ControlRow> controlTable() {
    return kControls;
}

const ControlRow& row(Id id) {
    return kControls[kRowIndex[indexOf(id)]];
}

TwipsRect sceneRect(Id id) {
    const ControlRow& control = row(id);
    TwipsRect place = control.place;
    if (!control.container) return place;
    const TwipsRect outer = sceneRect(*control.container);
    place.left += outer.left;
    place.top += outer.top;
    return place;
}

}  // namespace scene
