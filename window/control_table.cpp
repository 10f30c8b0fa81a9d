// control_table.cpp: the settings of every control of Form1, one row each.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_table.h"

#include "form1.h"

#include <QtGlobal>

#include <array>

namespace {

using enum ControlKind;
using enum Colour;

// The macro only marks the text for the translation tools, in the context "Form1", and leaves the
// literal as it is, so this constant is still the source text and must be looked up before it is
// shown. The adjacent pieces join into one string, and that whole string is the lookup key:
// changing a single character, even the two blanks before the first section's line break, parts it
// from an existing translation. The numbers of the steps are typed in the text, so a step put
// between two others means renumbering by hand. Label4 has a fixed height of 2655, which a longer
// text does not stretch.
constexpr const char* kRules = QT_TRANSLATE_NOOP("Form1",
    "Правила игры:\n"
    "В игре участвуют до 4-х человек. Каждому игроку, после регистрации предоставляется кредит в размере 2000$. "
    "Каждый игрок может делать ставки на одну или несколько лошадей. Если у игрока кончились деньги, то он выбывает "
    "из игры.  \n"
    "\n"
    "Порядок игры:\n"
    "1. надо зарегистрироваться\n"
    "2. сделать ставки\n"
    "3. нажать на кнопку «старт»");

// clang-format off
const std::array kControls = {
    // The information panel: rules, the maker's site and the credits. Only its background is clickable.
    ControlRow{.name = "Frame1", .kind = Frame, .container = nullptr, .left = 3120, .top = 2160, .width = 5800, .height = 5650,
     .background = MediumBlue, .visible = false, .tabIndex = 27, .handler = &Form1::Frame1_Click},
    ControlRow{.name = "Image9", .kind = Image, .container = "Frame1", .left = 2040, .top = 120, .width = 2265, .height = 660,
     .picture = "title"},
    ControlRow{.name = "ima", .kind = Image, .container = "Frame1", .left = 360, .top = 3960, .width = 5040, .height = 525,
     .picture = "web"},
    ControlRow{.name = "Label5", .kind = Label, .container = "Frame1", .left = 240, .top = 3480, .width = 5295, .height = 495,
     .text = QT_TRANSLATE_NOOP("Form1", "Последнюю версию данной игры и еще несколько интересных игр  вы найдете на сайте"),
     .foreground = Black, .tabIndex = 31},
    ControlRow{.name = "Label4", .kind = Label, .container = "Frame1", .left = 240, .top = 720, .width = 5295, .height = 2655,
     .text = kRules, .foreground = Black, .font = TextFont::Rules, .tabIndex = 30},
    ControlRow{.name = "Label6", .kind = Label, .container = "Frame1", .left = 1320, .top = 4560, .width = 3495, .height = 255,
     .text = QT_TRANSLATE_NOOP("Form1", "Идея игры: команда «Ипподром»"), .foreground = Black, .tabIndex = 29},
    ControlRow{.name = "Label7", .kind = Label, .container = "Frame1", .left = 240, .top = 4800, .width = 5295, .height = 255,
     .text = QT_TRANSLATE_NOOP("Form1", "Разработка: команда «Ипподром», 22.12.2026"), .foreground = Black, .tabIndex = 28},
    ControlRow{.name = "Imag(0)", .kind = Image, .container = "Frame1", .left = 720, .top = 5040, .width = 4260, .height = 525,
     .picture = "mail"},

    // The credits panel on the scoreboard: a name and a credit per player.
    ControlRow{.name = "cr_frame", .kind = Frame, .container = nullptr, .left = 4700, .top = 1120, .width = 2775, .height = 1215,
     .foreground = WindowText, .background = Black, .tabIndex = 18},
    ControlRow{.name = "Label3(3)", .kind = Label, .container = "cr_frame", .left = 1920, .top = 840, .width = 735, .height = 255,
     .foreground = LightGrey, .alignRight = true, .tabIndex = 26},
    ControlRow{.name = "Label3(2)", .kind = Label, .container = "cr_frame", .left = 1920, .top = 600, .width = 735, .height = 255,
     .foreground = LightGrey, .alignRight = true, .tabIndex = 25},
    ControlRow{.name = "Label3(1)", .kind = Label, .container = "cr_frame", .left = 1920, .top = 360, .width = 735, .height = 255,
     .foreground = LightGrey, .alignRight = true, .tabIndex = 24},
    ControlRow{.name = "Label3(0)", .kind = Label, .container = "cr_frame", .left = 1920, .top = 120, .width = 735, .height = 255,
     .foreground = LightGrey, .alignRight = true, .tabIndex = 23},
    ControlRow{.name = "Label2(3)", .kind = Label, .container = "cr_frame", .left = 240, .top = 840, .width = 1815, .height = 255,
     .foreground = LightGrey, .tabIndex = 22},
    ControlRow{.name = "Label2(2)", .kind = Label, .container = "cr_frame", .left = 240, .top = 600, .width = 1815, .height = 255,
     .foreground = LightGrey, .tabIndex = 21},
    ControlRow{.name = "Label2(1)", .kind = Label, .container = "cr_frame", .left = 240, .top = 360, .width = 1815, .height = 255,
     .foreground = LightGrey, .tabIndex = 20},
    ControlRow{.name = "Label2(0)", .kind = Label, .container = "cr_frame", .left = 240, .top = 120, .width = 1815, .height = 255,
     .foreground = LightGrey, .tabIndex = 19},

    // The stakes panel.
    ControlRow{.name = "st_frame", .kind = Frame, .container = nullptr, .left = 3600, .top = 2880, .width = 4100, .height = 4335,
     .text = QT_TRANSLATE_NOOP("Form1", "Сделать ставки"), .foreground = WindowText, .background = DarkGrey, .visible = false, .tabIndex = 5},
    ControlRow{.name = "st_Command2", .kind = CommandButton, .container = "st_frame", .left = 240, .top = 3600, .width = 1695, .height = 495,
     .text = QT_TRANSLATE_NOOP("Form1", "Отменить"), .tabIndex = 17, .handler = &Form1::st_Command2_Click},
    ControlRow{.name = "st_command1", .kind = CommandButton, .container = "st_frame", .left = 2160, .top = 3600, .width = 1695, .height = 495,
     .text = QT_TRANSLATE_NOOP("Form1", "Ok"), .tabIndex = 16, .handler = &Form1::st_command1_Click},
    ControlRow{.name = "st_text1", .kind = TextBox, .container = "st_frame", .left = 1440, .top = 1560, .width = 2415, .height = 285,
     .background = LightGrey, .tabIndex = 11},
    ControlRow{.name = "st_f2", .kind = Frame, .container = "st_frame", .left = 240, .top = 1920, .width = 3615, .height = 1455,
     .foreground = WindowText, .background = DarkGrey, .tabIndex = 9},
    ControlRow{.name = "st_option1(4)", .kind = OptionButton, .container = "st_f2", .left = 2040, .top = 840, .width = 1215, .height = 495,
     .text = QT_TRANSLATE_NOOP("Form1", "Лошадь4"), .foreground = WindowText, .background = DarkGrey, .tabIndex = 15},
    ControlRow{.name = "st_option1(3)", .kind = OptionButton, .container = "st_f2", .left = 2040, .top = 240, .width = 1215, .height = 495,
     .text = QT_TRANSLATE_NOOP("Form1", "Лошадь3"), .foreground = WindowText, .background = DarkGrey, .tabIndex = 14},
    ControlRow{.name = "st_option1(2)", .kind = OptionButton, .container = "st_f2", .left = 240, .top = 840, .width = 1455, .height = 495,
     .text = QT_TRANSLATE_NOOP("Form1", "Лошадь2"), .foreground = WindowText, .background = DarkGrey, .tabIndex = 13},
    ControlRow{.name = "st_option1(1)", .kind = OptionButton, .container = "st_f2", .left = 240, .top = 240, .width = 1335, .height = 495,
     .text = QT_TRANSLATE_NOOP("Form1", "Лошадь1"), .foreground = WindowText, .background = DarkGrey, .tabIndex = 12},
    ControlRow{.name = "st_combo1", .kind = ComboBox, .container = "st_frame", .left = 1920, .top = 480, .width = 1935, .height = 315,
     .background = LightGrey, .tabIndex = 7, .handler = &Form1::st_combo1_Click},
    ControlRow{.name = "st_label3", .kind = Label, .container = "st_frame", .left = 240, .top = 1560, .width = 1215, .height = 255,
     .text = QT_TRANSLATE_NOOP("Form1", "Ваша ставка:"), .foreground = CoralRed, .background = DarkGrey, .opaque = true, .tabIndex = 10},
    ControlRow{.name = "st_label2", .kind = Label, .container = "st_frame", .left = 240, .top = 1080, .width = 3615, .height = 255,
     .foreground = CoralRed, .background = DarkGrey, .opaque = true, .tabIndex = 8},
    ControlRow{.name = "st_label1", .kind = Label, .container = "st_frame", .left = 240, .top = 600, .width = 1575, .height = 255,
     .text = QT_TRANSLATE_NOOP("Form1", "Выберите ваше имя:"), .foreground = CoralRed, .background = DarkGrey, .opaque = true, .tabIndex = 6},

    // The registration panel.
    ControlRow{.name = "reg_frame", .kind = Frame, .container = nullptr, .left = 3840, .top = 2880, .width = 3855, .height = 4335,
     .text = QT_TRANSLATE_NOOP("Form1", "Регистрация"), .foreground = WindowText, .background = DarkGrey, .visible = false, .tabIndex = 0},
    ControlRow{.name = "reg_command2", .kind = CommandButton, .container = "reg_frame", .left = 2040, .top = 3600, .width = 1575, .height = 495,
     .text = QT_TRANSLATE_NOOP("Form1", "Ok"), .tabIndex = 4, .handler = &Form1::reg_command2_Click},
    ControlRow{.name = "reg_text1", .kind = TextBox, .container = "reg_frame", .left = 1800, .top = 720, .width = 1935, .height = 285,
     .background = LightGrey, .tabIndex = 3},
    ControlRow{.name = "reg_command1", .kind = CommandButton, .container = "reg_frame", .left = 240, .top = 3600, .width = 1575, .height = 495,
     .text = QT_TRANSLATE_NOOP("Form1", "Отменить"), .tabIndex = 2, .handler = &Form1::reg_command1_Click},
    ControlRow{.name = "reg_label1", .kind = Label, .container = "reg_frame", .left = 240, .top = 720, .width = 1455, .height = 255,
     .text = QT_TRANSLATE_NOOP("Form1", "Введите ваше имя:"), .foreground = CoralRed, .background = DarkGrey, .opaque = true, .tabIndex = 1},

    // The winner line, on the green strip below the track.
    ControlRow{.name = "Label1", .kind = Label, .container = nullptr, .left = 4560, .top = 8520, .width = 3135, .height = 375,
     .foreground = RoyalBlue, .font = TextFont::Winner, .tabIndex = 32},

    // The runners (element 0, in their lanes), the hidden animation cells they take their pictures
    // from (elements 1 to 5) and the toolbar hot spots, in the game's creation order.
    ControlRow{.name = "horse4(1)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 6960, .width = 1230, .height = 1020,
     .picture = "horse4_1", .visible = false},
    ControlRow{.name = "horse3(1)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 5880, .width = 1215, .height = 1020,
     .picture = "horse3_1", .visible = false},
    ControlRow{.name = "horse2(1)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 4800, .width = 1245, .height = 1035,
     .picture = "horse2_1", .visible = false},
    ControlRow{.name = "horse1(1)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 3720, .width = 1245, .height = 1020,
     .picture = "horse1_1", .visible = false},
    ControlRow{.name = "horse4(5)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 6960, .width = 1215, .height = 1020,
     .picture = "horse4_5", .visible = false},
    ControlRow{.name = "horse4(4)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 6960, .width = 1230, .height = 1035,
     .picture = "horse4_4", .visible = false},
    ControlRow{.name = "horse4(3)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 6960, .width = 1230, .height = 975,
     .picture = "horse4_3", .visible = false},
    ControlRow{.name = "horse4(2)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 6960, .width = 1230, .height = 1035,
     .picture = "horse4_2", .visible = false},
    ControlRow{.name = "horse3(5)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 5880, .width = 1230, .height = 1035,
     .picture = "horse3_5", .visible = false},
    ControlRow{.name = "horse3(4)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 5880, .width = 1215, .height = 1035,
     .picture = "horse3_4", .visible = false},
    ControlRow{.name = "horse3(3)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 5880, .width = 1230, .height = 975,
     .picture = "horse3_3", .visible = false},
    ControlRow{.name = "horse3(2)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 5880, .width = 1230, .height = 1020,
     .picture = "horse3_2", .visible = false},
    ControlRow{.name = "horse4(0)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 6960, .width = 1230, .height = 1020,
     .picture = "horse4_0"},
    ControlRow{.name = "horse3(0)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 5880, .width = 1215, .height = 1020,
     .picture = "horse3_0"},
    ControlRow{.name = "horse2(5)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 4800, .width = 1200, .height = 1020,
     .picture = "horse2_5", .visible = false},
    ControlRow{.name = "horse2(4)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 4800, .width = 1215, .height = 1035,
     .picture = "horse2_4", .visible = false},
    ControlRow{.name = "horse2(3)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 4800, .width = 1230, .height = 960,
     .picture = "horse2_3", .visible = false},
    ControlRow{.name = "horse2(2)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 4800, .width = 1260, .height = 1050,
     .picture = "horse2_2", .visible = false},
    ControlRow{.name = "horse2(0)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 4800, .width = 1245, .height = 1035,
     .picture = "horse2_0"},
    ControlRow{.name = "horse1(5)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 3720, .width = 1260, .height = 1050,
     .picture = "horse1_5", .visible = false},
    ControlRow{.name = "i_inf(0)", .kind = ControlKind::HotSpot, .container = nullptr, .left = 120, .top = 120, .width = 495, .height = 465,
     .toolTip = QT_TRANSLATE_NOOP("Form1", " Информация ")},
    ControlRow{.name = "Minimize(0)", .kind = ControlKind::HotSpot, .container = nullptr, .left = 10800, .top = 0, .width = 510, .height = 585,
     .toolTip = QT_TRANSLATE_NOOP("Form1", " Свернуть ")},
    ControlRow{.name = "i_close(0)", .kind = ControlKind::HotSpot, .container = nullptr, .left = 11400, .top = 0, .width = 510, .height = 585,
     .toolTip = QT_TRANSLATE_NOOP("Form1", " Выход ")},
    ControlRow{.name = "horse1(4)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 3720, .width = 1275, .height = 1065,
     .picture = "horse1_4", .visible = false},
    ControlRow{.name = "horse1(3)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 3720, .width = 1245, .height = 1005,
     .picture = "horse1_3", .visible = false},
    ControlRow{.name = "horse1(2)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 3720, .width = 1260, .height = 1050,
     .picture = "horse1_2", .visible = false},
    ControlRow{.name = "reg_i(0)", .kind = ControlKind::HotSpot, .container = nullptr, .left = 1080, .top = 0, .width = 2040, .height = 540,
     .toolTip = QT_TRANSLATE_NOOP("Form1", " Регистрация ")},
    ControlRow{.name = "Run1", .kind = ControlKind::HotSpot, .container = nullptr, .left = 3360, .top = 0, .width = 3975, .height = 495,
     .toolTip = QT_TRANSLATE_NOOP("Form1", " Старт ")},
    ControlRow{.name = "Stavka(0)", .kind = ControlKind::HotSpot, .container = nullptr, .left = 7560, .top = 0, .width = 2640, .height = 540,
     .toolTip = QT_TRANSLATE_NOOP("Form1", " Сделать ставки ")},
    ControlRow{.name = "horse1(0)", .kind = ControlKind::Image, .container = nullptr, .left = 120, .top = 3720, .width = 1245, .height = 1020,
     .picture = "horse1_0"},
};
// clang-format on

}  // namespace

// Hands out a view of the static array, not a copy: it stays valid while the program runs, nobody
// frees it, and its length follows the rows, so a new row needs no count changed. The order of the
// rows carries meaning. Each container stands before the controls that name it, as st_frame, then
// st_f2, then st_option1(4), so one pass from the top finds every container already met. A
// container is matched by its name, so renaming a frame means renaming it in its children's rows
// too. The order is not that of tabIndex: the first row has 27, while reg_frame, far below, has 0.
std::span<const ControlRow> controlTable() { return kControls; }

// Turns the table's colour names into values, so that rows sharing a name change together when its
// case is edited here. It keeps no state and builds a new QColor at each call. The way back is not
// unique: Black and WindowText give equal values, so code that needs to tell them apart must keep
// the Colour and not compare the results. For example, Label1's RoyalBlue gives (70, 105, 227),
// while a row whose colour is Default gets an invalid QColor.
QColor colourValue(Colour colour) {
    // There is no default label on purpose of use: with switch warnings on, the compiler can name
    // an enumerator added to Colour and not handled here. A default label would silence that, and
    // the new colour would quietly come out as no colour at all.
    switch (colour) {
    // Used in both roles: as the text colour of the labels on the information panel and as the
    // background of cr_frame. A change made for one shows in the other.
    case Black: return QColor(0, 0, 0);
    // Also in both roles: the text of the names and credits on the black cr_frame, and the
    // background of the two text boxes and the list. It has to stay readable against black and, at
    // the same time, light enough to have dark text on it.
    case LightGrey: return QColor(224, 224, 224);
    // The background of the stakes and registration panels, and also of the inner frame, the
    // option buttons and the opaque labels on them. Those rows name the colour themselves, so they
    // blend with the panel only while all of them name the same one: giving a panel another colour
    // means changing its children's rows as well.
    case DarkGrey: return QColor(64, 64, 64);
    // Named by Frame1 alone, under the Black text of its labels.
    case MediumBlue: return QColor(97, 101, 247);
    // The prompts of the stakes and registration panels, each drawn on DarkGrey; st_label2, which
    // has no text in the table, uses it too.
    case CoralRed: return QColor(213, 103, 91);
    // Named by the winner line alone.
    case RoyalBlue: return QColor(70, 105, 227);
    // A fixed value, not one asked of the palette, so a dark desktop theme does not change it. It
    // stays a case apart from Black so that the frames and option buttons that use it can be given
    // another text colour without touching the rules' text.
    case WindowText: return QColor(0, 0, 0);  // the standard scheme's window text
    // Leaves the switch for the invalid colour below, the same way out as a number that matches no
    // case.
    case Default: break;
    }
    // A default-built QColor is invalid, which is how a caller tells "no colour set" from Black.
    // Its red, green and blue still read as 0, so the test has to be isValid(): looking at the
    // components alone would take it for black.
    return QColor();
}

// Sorts controls by kind alone; whether one is visible, nested or has a handler plays no part, so
// the hidden st_frame and the st_f2 inside it both give true. The answer cannot be worked out from
// the other columns: labels carry a tabIndex like the text boxes and yet give false, and hot spots
// answer the mouse like the buttons and give false too.
bool isWindowedControl(ControlKind kind) {
    // As in colourValue, the lack of a default label lets the compiler point at a kind added
    // later, so that it is put in one of the two groups deliberately.
    switch (kind) {
    // Frame is the kind of every container in the table, so whatever holds other controls there is
    // in the true group.
    case ControlKind::Frame:
    case ControlKind::CommandButton:
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::OptionButton: return true;
    case ControlKind::Label:
    // The runners and their animation cells are of this kind, so the moving horses belong to the
    // group without windows.
    case ControlKind::Image:
    case ControlKind::HotSpot: return false;
    }
    // Reached only by a value that is none of the kinds listed, such as a number cast to
    // ControlKind; it then counts as having no window. Without this return, such a value would run
    // off the end of a function that must return a bool, which is undefined behaviour.
    return false;
}
