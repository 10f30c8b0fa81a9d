// controls.h: an identifier for every control of the scene, and the name the game gives it ("Label2(1)").
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/state.h"
#include "game/window_ops.h"

namespace scene {

// Every control, once: ONE(name) for a control of its own, ELEMENT(name, index) for an element of a
// control array. The elements of an array stand together in index order (element() relies on it).
// clang-format off
#define IPPODROM_SCENE_CONTROLS(ONE, ELEMENT)                                                             \
    ONE(Frame1) ONE(Image9) ONE(ima) ONE(Label5) ONE(Label4) ONE(Label6) ONE(Label7) ELEMENT(Imag, 0)     \
    ONE(cr_frame)                                                                                         \
    ELEMENT(Label2, 0) ELEMENT(Label2, 1) ELEMENT(Label2, 2) ELEMENT(Label2, 3)                           \
    ELEMENT(Label3, 0) ELEMENT(Label3, 1) ELEMENT(Label3, 2) ELEMENT(Label3, 3)                           \
    ONE(st_frame) ONE(st_Command2) ONE(st_command1) ONE(st_text1) ONE(st_f2)                              \
    ELEMENT(st_option1, 1) ELEMENT(st_option1, 2) ELEMENT(st_option1, 3) ELEMENT(st_option1, 4)           \
    ONE(st_combo1) ONE(st_label3) ONE(st_label2) ONE(st_label1)                                           \
    ONE(reg_frame) ONE(reg_command2) ONE(reg_text1) ONE(reg_command1) ONE(reg_label1)                     \
    ONE(Label1)                                                                                           \
    ELEMENT(horse1, 0) ELEMENT(horse1, 1) ELEMENT(horse1, 2) ELEMENT(horse1, 3) ELEMENT(horse1, 4) ELEMENT(horse1, 5) \
    ELEMENT(horse2, 0) ELEMENT(horse2, 1) ELEMENT(horse2, 2) ELEMENT(horse2, 3) ELEMENT(horse2, 4) ELEMENT(horse2, 5) \
    ELEMENT(horse3, 0) ELEMENT(horse3, 1) ELEMENT(horse3, 2) ELEMENT(horse3, 3) ELEMENT(horse3, 4) ELEMENT(horse3, 5) \
    ELEMENT(horse4, 0) ELEMENT(horse4, 1) ELEMENT(horse4, 2) ELEMENT(horse4, 3) ELEMENT(horse4, 4) ELEMENT(horse4, 5) \
    ELEMENT(i_inf, 0) ELEMENT(reg_i, 0) ONE(Run1) ELEMENT(Stavka, 0) ELEMENT(Minimize, 0) ELEMENT(i_close, 0)
// clang-format on

// A control: Id::Label2_1 is the element Label2(1), Id::Run1 the control Run1.
enum class Id : unsigned char {
#define IPPODROM_ONE(name) name,
#define IPPODROM_ELEMENT(name, index) name##_##index,
    IPPODROM_SCENE_CONTROLS(IPPODROM_ONE, IPPODROM_ELEMENT)
#undef IPPODROM_ONE
#undef IPPODROM_ELEMENT
};

namespace detail {
inline constexpr std::string_view kNames[] = {
#define IPPODROM_ONE(name) #name,
#define IPPODROM_ELEMENT(name, index) #name "(" #index ")",
    IPPODROM_SCENE_CONTROLS(IPPODROM_ONE, IPPODROM_ELEMENT)
#undef IPPODROM_ONE
#undef IPPODROM_ELEMENT
};
inline constexpr std::string_view kIdentifiers[] = {
#define IPPODROM_ONE(name) #name,
#define IPPODROM_ELEMENT(name, index) #name "_" #index,
    IPPODROM_SCENE_CONTROLS(IPPODROM_ONE, IPPODROM_ELEMENT)
#undef IPPODROM_ONE
#undef IPPODROM_ELEMENT
};
}  // namespace detail

inline constexpr std::size_t kControlCount = std::size(detail::kNames);

constexpr std::size_t indexOf(Id id) {
    return static_cast<std::size_t>(id);
}

// The control's name as the window's objects, the traces and the tests write it: "Label2(1)", "Run1".
constexpr std::string_view name(Id id) {
    return detail::kNames[indexOf(id)];
}

// The identifier as the code spells it, "Label2_1", "Run1"; a literal, so its data() ends in a zero.
constexpr std::string_view identifier(Id id) {
    return detail::kIdentifiers[indexOf(id)];
}

// Every identifier, in the order of the list above.
constexpr std::array<Id, kControlCount> allIds() {
    std::array<Id, kControlCount> ids{};
    for (std::size_t i = 0; i < kControlCount; ++i) ids[i] = static_cast<Id>(i);
    return ids;
}

// The element `index` of the array whose element `first` is listed first.
constexpr Id element(Id first, int offset) {
    return static_cast<Id>(static_cast<int>(first) + offset);
}

constexpr Id nameLabel(int slot) {
    return element(Id::Label2_0, slot);
}  // Label2(slot), slot 0..3
constexpr Id creditLabel(int slot) {
    return element(Id::Label3_0, slot);
}  // Label3(slot), slot 0..3
constexpr Id horseOption(int horse) {
    return element(Id::st_option1_1, horse - 1);
}  // st_option1(1..4)
// horseN(cell): horse 1..4, cell 0 (the runner in its lane) to 5 (the gallop's cells).
constexpr Id runner(int horse, int cell = 0) {
    return element(Id::horse1_0, (horse - 1) * (game::kCells + 1) + cell);
}

// The control the rules call `control`, with the index the rules give an array's element.
constexpr Id idOf(game::Control control, int index = 0) {
    switch (control) {
    case game::Control::Label1: return Id::Label1;
    case game::Control::Label2: return nameLabel(index);
    case game::Control::Label3: return creditLabel(index);
    case game::Control::st_label2: return Id::st_label2;
    case game::Control::Stavka: return Id::Stavka_0;
    case game::Control::reg_i: return Id::reg_i_0;
    case game::Control::Frame1: return Id::Frame1;
    case game::Control::reg_frame: return Id::reg_frame;
    case game::Control::st_frame: return Id::st_frame;
    case game::Control::reg_text1: return Id::reg_text1;
    case game::Control::st_text1: return Id::st_text1;
    case game::Control::st_combo1: return Id::st_combo1;
    }
    return Id::Label1;
}

}  // namespace scene
