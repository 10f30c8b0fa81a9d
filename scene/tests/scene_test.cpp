// scene_test.cpp: the scene's controls inside their containers, apart where they take input, over their buttons.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scene/control_table.h"
#include "scene/layout.h"

using namespace scene;

namespace {

std::string describe(const TwipsRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// The area a control's place is measured in: its container's inside, or the scene.
TwipsRect areaOf(const ControlRow& control) {
    if (!control.container) return kScene;
    const TwipsRect outer = row(*control.container).place;
    return TwipsRect{0, 0, outer.width, outer.height};
}

}  // namespace

// A control beyond its container's edge would be cut off; beyond the scene, off the picture.
TEST(SceneTest, EveryControlLiesInsideItsContainer) {
    for (const ControlRow& control : controlTable()) {
        SCOPED_TRACE(std::string(name(control.id)) + " at " + describe(control.place));
        EXPECT_TRUE(areaOf(control).contains(control.place));
    }
}

// Where two controls that take the mouse or the keys overlap, one of them cannot be reached.
TEST(SceneTest, HotSpotsAndFieldsOfAPanelDoNotOverlap) {
    const auto rows = controlTable();
    for (std::size_t a = 0; a < rows.size(); ++a)
        for (std::size_t b = a + 1; b < rows.size(); ++b) {
            const bool hotSpots = rows[a].kind == ControlKind::HotSpot && rows[b].kind == ControlKind::HotSpot;
            const bool panelFields = rows[a].container && rows[a].container == rows[b].container &&
                                     isWindowedControl(rows[a].kind) && isWindowedControl(rows[b].kind);
            if (!hotSpots && !panelFields) continue;
            SCOPED_TRACE(std::string(name(rows[a].id)) + " and " + std::string(name(rows[b].id)));
            EXPECT_FALSE(rows[a].place.intersects(rows[b].place));
        }
}

// The player clicks what the background paints: each painted button lies inside its hot spot, a
// pixel clear of its edges, so every pixel of it answers at every scale, and fills it but for 3
// pixels at either end.
TEST(SceneTest, EachPaintedButtonLiesInsideItsHotSpot) {
    constexpr int px = kTwipsPerPixel;
    for (std::size_t b = 0; b < kToolbarButtons.size(); ++b) {
        const TwipsRect& button = kToolbarButtons[b];
        const ControlRow& spot = row(kToolbarHotSpots[b]);
        SCOPED_TRACE(std::string(name(spot.id)) + " at " + describe(spot.place) + ", button " + describe(button));
        EXPECT_EQ(spot.kind, ControlKind::HotSpot);
        EXPECT_FALSE(spot.container);
        const TwipsRect clear{button.left - px, button.top - px, button.width + 2 * px, button.height + 2 * px};
        EXPECT_TRUE(spot.place.contains(clear));
        EXPECT_LE(button.left - spot.place.left, 3 * px);
        EXPECT_LE(spot.place.right() - button.right(), 3 * px);
    }
}

// The lanes lie on the track, top to bottom and apart, and every runner starts in its own.
TEST(SceneTest, EveryRunnerStartsInItsLaneOnTheTrack) {
    for (int horse = 1; horse <= game::kHorses; ++horse) {
        SCOPED_TRACE("horse " + std::to_string(horse));
        EXPECT_TRUE(kTrack.contains(TwipsRect{0, laneTop(horse), 1, 1}));
        if (horse > 1) {
            EXPECT_GT(laneTop(horse), laneTop(horse - 1));
        }
        for (int cell = 0; cell <= game::kCells; ++cell) {
            const ControlRow& r = row(runner(horse, cell));
            EXPECT_EQ(r.kind, ControlKind::Image);
            EXPECT_EQ(r.place.left, game::kStartPos);
            EXPECT_EQ(r.place.top, laneTop(horse));
            EXPECT_EQ(r.picture, "horse" + std::to_string(horse) + "_" + std::to_string(cell));
            // Only the runner itself is seen; the cells lend it their pictures.
            EXPECT_EQ(r.visible, cell == 0);
        }
    }
}

// The keyboard order is one chain: no two controls share a place in it.
TEST(SceneTest, TabIndicesAreDistinct) {
    std::set<int> seen;
    for (const ControlRow& control : controlTable())
        if (control.tabIndex >= 0) {
            EXPECT_TRUE(seen.insert(control.tabIndex).second) << name(control.id);
        }
    EXPECT_FALSE(seen.empty());
}

// The names are the game's own: an array's element carries its index, a control of its own none.
TEST(SceneTest, NamesAreTheGamesAndDistinct) {
    std::set<std::string_view> names;
    for (Id id : allIds()) EXPECT_TRUE(names.insert(name(id)).second) << name(id);
    EXPECT_EQ(names.size(), controlTable().size());
    EXPECT_EQ(name(Id::Label2_1), "Label2(1)");
    EXPECT_EQ(name(Id::Run1), "Run1");
    EXPECT_EQ(name(idOf(game::Control::reg_i)), "reg_i(0)");
    EXPECT_EQ(sceneRect(Id::st_option1_3).left, row(Id::st_frame).place.left + row(Id::st_f2).place.left + 2040);
}

// The designer wrote the colours as the platform's 0x00BBGGRR values, red in the lowest byte; the
// scene's table holds them as red, green, blue. A byte order mixed up once shows everywhere.
TEST(SceneTest, NamedColoursAreTheDesignersValues) {
    struct Named {
        Colour colour;
        unsigned designed;
    };
    const Named named[] = {{Colour::Black, 0x00000000},      {Colour::LightGrey, 0x00E0E0E0},
                           {Colour::DarkGrey, 0x00404040},   {Colour::MediumBlue, 0x00F76561},
                           {Colour::CoralRed, 0x005B67D5},   {Colour::RoyalBlue, 0x00E36946},
                           {Colour::WindowText, 0x00000000}};
    for (const Named& n : named) {
        SCOPED_TRACE(static_cast<int>(n.colour));
        const Rgb rgb = rgbOf(n.colour);
        EXPECT_EQ(rgb, (Rgb{std::uint8_t(n.designed & 0xFF), std::uint8_t(n.designed >> 8 & 0xFF),
                            std::uint8_t(n.designed >> 16 & 0xFF)}));
    }
    // The picture's greys and grounds that the window relies on.
    EXPECT_EQ(kTrackGrey, (Rgb{160, 160, 160}));
    EXPECT_NE(kAddressGround, rgbOf(Colour::MediumBlue));
}
