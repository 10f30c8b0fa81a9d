// pictures_test.cpp: the committed pictures have what the game relies on, and the build embeds them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"
#include "committed.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <algorithm>

namespace {

constexpr QRgb trackGrey = qRgb(160, 160, 160);

enum class Ground { Opaque, SomeTransparent, ClearCorners };

struct Expected {
    const char *name;
    int width, height;
    Ground ground;
};

// What the window expects of every picture, written out here rather than taken from the drawing
// code, so that a wrong size there shows up as a failure here.
const Expected expectedPictures[] = {
    {"background", 800, 600, Ground::Opaque},
    {"horse1_0", 83, 68, Ground::Opaque}, {"horse1_1", 83, 68, Ground::Opaque},
    {"horse1_2", 84, 70, Ground::Opaque}, {"horse1_3", 83, 67, Ground::Opaque},
    {"horse1_4", 85, 71, Ground::Opaque}, {"horse1_5", 84, 70, Ground::Opaque},
    {"horse2_0", 83, 69, Ground::Opaque}, {"horse2_1", 83, 69, Ground::Opaque},
    {"horse2_2", 84, 70, Ground::Opaque}, {"horse2_3", 82, 64, Ground::Opaque},
    {"horse2_4", 81, 69, Ground::Opaque}, {"horse2_5", 80, 68, Ground::Opaque},
    {"horse3_0", 81, 68, Ground::Opaque}, {"horse3_1", 81, 68, Ground::Opaque},
    {"horse3_2", 82, 68, Ground::Opaque}, {"horse3_3", 82, 65, Ground::Opaque},
    {"horse3_4", 81, 69, Ground::Opaque}, {"horse3_5", 82, 69, Ground::Opaque},
    {"horse4_0", 82, 68, Ground::Opaque}, {"horse4_1", 82, 68, Ground::Opaque},
    {"horse4_2", 82, 69, Ground::Opaque}, {"horse4_3", 82, 65, Ground::Opaque},
    {"horse4_4", 82, 69, Ground::Opaque}, {"horse4_5", 81, 68, Ground::Opaque},
    {"icon_16", 16, 16, Ground::ClearCorners}, {"icon_32", 32, 32, Ground::ClearCorners},
    {"icon_48", 48, 48, Ground::ClearCorners}, {"icon_64", 64, 64, Ground::ClearCorners},
    {"icon_128", 128, 128, Ground::ClearCorners}, {"icon_256", 256, 256, Ground::ClearCorners},
    {"title", 151, 44, Ground::SomeTransparent},
    {"web", 336, 35, Ground::Opaque},
    {"mail", 284, 35, Ground::Opaque},
};

QImage cell(int horse, int element, int scale)
{
    return committed(QStringLiteral("horse%1_%2").arg(horse).arg(element), scale);
}

const int scales[] = {1, 2};

TEST(PictureFiles, EveryPictureHasItsSizeAndGroundAtBothScales)
{
    for (const Expected &e : expectedPictures) {
        for (int scale : scales) {
            SCOPED_TRACE(testing::Message() << e.name << " at " << scale << "x");
            const QImage image = committed(QString::fromLatin1(e.name), scale);
            ASSERT_FALSE(image.isNull()) << "cannot read " << qPrintable(committedPath(e.name, scale));
            EXPECT_EQ(image.width(), e.width * scale);
            EXPECT_EQ(image.height(), e.height * scale);

            int transparent = 0, opaque = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    (qAlpha(image.pixel(x, y)) == 0 ? transparent : opaque) += 1;
            switch (e.ground) {
            case Ground::Opaque:
                EXPECT_EQ(transparent, 0);
                EXPECT_EQ(opaque, image.width() * image.height()) << "every pixel fully opaque";
                break;
            case Ground::SomeTransparent:
                EXPECT_GT(transparent, image.width() * image.height() / 4);
                EXPECT_GT(opaque, image.width() * image.height() / 10);
                break;
            case Ground::ClearCorners: {
                const int w = image.width() - 1, h = image.height() - 1;
                for (QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
                    EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
                EXPECT_GT(opaque, image.width() * image.height() / 5) << "the horse fills the icon";
                break;
            }
            }
        }
    }
}

// Drawing again gives the committed pixels: the drawing is deterministic, and assets/ was redrawn
// after the drawing code last changed.
TEST(PictureFiles, CommittedPicturesAreWhatTheProgramDraws)
{
    const QString fonts = missingFonts();
    ASSERT_TRUE(fonts.isEmpty()) << qPrintable(fonts);
    for (const Picture &picture : allPictures()) {
        for (int scale : scales) {
            SCOPED_TRACE(qPrintable(fileName(picture, scale)));
            const QImage drawn = render(picture, scale).convertToFormat(QImage::Format_ARGB32);
            EXPECT_TRUE(drawn == committed(picture.name, scale))
                << "assets/ is out of date: run the `pictures` target";
        }
    }
}

TEST(Background, TrackRowsAreOneFlatGreyBetweenTheGreenStrips)
{
    for (int scale : scales) {
        SCOPED_TRACE(testing::Message() << scale << "x");
        const QImage bg = committed(QStringLiteral("background"), scale);
        int offGrey = 0;
        for (int y = 236 * scale; y < 569 * scale; ++y)
            for (int x = 0; x < bg.width(); ++x)
                offGrey += bg.pixel(x, y) != trackGrey;
        EXPECT_EQ(offGrey, 0) << "track pixels that are not exactly 160, 160, 160";
        // The grey stops where the strips begin: the last row above and the first row below.
        for (int y : {236 * scale - 1, 569 * scale}) {
            for (int x = 0; x < bg.width(); ++x) {
                const QRgb c = bg.pixel(x, y);
                ASSERT_NE(c, trackGrey) << "row " << y << " x " << x;
                ASSERT_GT(qGreen(c), qRed(c) + 20) << "green strip at row " << y << " x " << x;
            }
        }
    }
}

struct Button {
    const char *what;
    int left, right; // columns, inclusive
};

TEST(Background, ToolbarButtonsStandExactlyAtTheirColumnsAndRows)
{
    const Button buttons[] = {{"i", 6, 38},        {"регистрация", 70, 212},
                              {"старт", 225, 491}, {"сделать ставки", 506, 682},
                              {"minimise", 720, 752}, {"close", 761, 794}};
    const int top = 3, bottom = 34, bandX = 55; // x 55 lies between the first two buttons
    for (int scale : scales) {
        const QImage bg = committed(QStringLiteral("background"), scale);
        // The band's colour on a row, taken from the gap between the "i" and "регистрация".
        const auto band = [&](int y) { return bg.pixel(bandX * scale, y); };
        for (const Button &b : buttons) {
            SCOPED_TRACE(testing::Message() << b.what << " at " << scale << "x");
            const int l = b.left * scale, r = (b.right + 1) * scale - 1;
            const int t = top * scale, u = (bottom + 1) * scale - 1;
            const int midY = (t + u) / 2, nearLeftX = l + 10 * scale; // clear of the round corners
            EXPECT_NE(bg.pixel(l, midY), band(midY)) << "first column of the button";
            EXPECT_NE(bg.pixel(r, midY), band(midY)) << "last column of the button";
            EXPECT_EQ(bg.pixel(l - 1, midY), band(midY)) << "column left of the button";
            if (r + 1 < bg.width()) {
                EXPECT_EQ(bg.pixel(r + 1, midY), band(midY)) << "column right of the button";
            }
            EXPECT_NE(bg.pixel(nearLeftX, t), band(t)) << "top row of the button";
            EXPECT_NE(bg.pixel(nearLeftX, u), band(u)) << "bottom row of the button";
            EXPECT_EQ(bg.pixel(nearLeftX, t - 1), band(t - 1)) << "row above the button";
            EXPECT_EQ(bg.pixel(nearLeftX, u + 1), band(u + 1)) << "row below the button";
        }
    }
}

TEST(Background, ScoreboardIsVeryDarkPurpleUnderTheCreditsPanel)
{
    for (int scale : scales) {
        SCOPED_TRACE(testing::Message() << scale << "x");
        const QImage bg = committed(QStringLiteral("background"), scale);
        // The credits panel covers x 313-498, y 75-155; none of the board may show light there.
        for (int y = 75 * scale; y < 156 * scale; ++y)
            for (int x = 313 * scale; x < 499 * scale; ++x) {
                const QRgb c = bg.pixel(x, y);
                ASSERT_LE(std::max({qRed(c), qGreen(c), qBlue(c)}), 40) << x << "," << y;
            }
        // The board's own colour reaches its corners, x 297-513 from y 74, and no further.
        const QRgb board = qRgb(20, 6, 21);
        EXPECT_EQ(bg.pixel(297 * scale, 74 * scale), board);
        EXPECT_EQ(bg.pixel(514 * scale - 1, 74 * scale), board);
        EXPECT_NE(bg.pixel(297 * scale - 1, 74 * scale), board);
        EXPECT_NE(bg.pixel(514 * scale, 74 * scale), board);
        EXPECT_NE(bg.pixel(400 * scale, 74 * scale - 1), board);
    }
}

// A pixel of the jockey's shirt, told by its hue; the light-brown coat, the skin and the
// grey count as none of them.
int shirtHue(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (b > r + 60 && b > g + 40)
        return 1; // blue
    if (g > r + 50 && g > b + 50)
        return 2; // green
    if (r > 200 && g > 170 && b < 80)
        return 3; // yellow
    if (r > g + 100 && r > b + 100)
        return 4; // red
    return 0;
}

TEST(RunnerCells, GroundIsTrackGreyToTheEdgeAndTheShirtIsTheHorsesColour)
{
    for (int horse = 1; horse <= 4; ++horse)
        for (int element = 0; element <= 5; ++element)
            for (int scale : scales) {
                SCOPED_TRACE(testing::Message() << "horse" << horse << "_" << element << " at " << scale << "x");
                const QImage c = cell(horse, element, scale);
                ASSERT_FALSE(c.isNull());
                // The ring one logical pixel wide round the cell is pure ground, so the horse
                // never touches an edge and no box can show round the runner.
                int borderOff = 0, hues[5] = {0, 0, 0, 0, 0};
                for (int y = 0; y < c.height(); ++y)
                    for (int x = 0; x < c.width(); ++x) {
                        const bool ring = x < scale || y < scale || x >= c.width() - scale
                            || y >= c.height() - scale;
                        if (ring)
                            borderOff += c.pixel(x, y) != trackGrey;
                        ++hues[shirtHue(c.pixel(x, y))];
                    }
                EXPECT_EQ(borderOff, 0) << "border pixels that are not the track grey";
                EXPECT_GE(hues[horse], 20 * scale * scale) << "too little of the shirt's colour";
                for (int other = 1; other <= 4; ++other) {
                    if (other != horse) {
                        EXPECT_EQ(hues[other], 0) << "pixels in the shirt colour of horse " << other;
                    }
                }
            }
}

TEST(RunnerCells, StartingRunnerIsTheStandingCell)
{
    for (int horse = 1; horse <= 4; ++horse)
        for (int scale : scales) {
            SCOPED_TRACE(testing::Message() << "horse " << horse << " at " << scale << "x");
            EXPECT_TRUE(cell(horse, 0, scale) == cell(horse, 1, scale));
        }
}

// Cells of different poses also differ in size; compared over the area they share, the horse
// itself must have moved, or the gallop would stand still.
TEST(RunnerCells, FivePosesOfAHorseDifferFromEachOther)
{
    for (int horse = 1; horse <= 4; ++horse)
        for (int a = 1; a <= 5; ++a)
            for (int b = a + 1; b <= 5; ++b) {
                SCOPED_TRACE(testing::Message() << "horse " << horse << " cells " << a << " and " << b);
                const QImage ca = cell(horse, a, 1), cb = cell(horse, b, 1);
                const int w = std::min(ca.width(), cb.width()), h = std::min(ca.height(), cb.height());
                int differ = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        differ += ca.pixel(x, y) != cb.pixel(x, y);
                EXPECT_GT(differ, w * h / 20);
            }
}

TEST(TrackGround, EmptyLayerIsExactGroundAndCoveredPixelsNeverAre)
{
    // Premultiplied pixels of a horse layer: nothing, a faint edge, solid grey, a grey blend.
    QImage layer(4, 1, QImage::Format_ARGB32_Premultiplied);
    layer.setPixel(0, 0, qRgba(0, 0, 0, 0));
    layer.setPixel(1, 0, qRgba(1, 1, 1, 1));
    layer.setPixel(2, 0, qRgba(160, 160, 160, 255));
    layer.setPixel(3, 0, qRgba(80, 80, 80, 128));
    const QImage laid = layOnTrackGround(layer);
    EXPECT_EQ(laid.pixel(0, 0), trackGrey);
    for (int x = 1; x < 4; ++x) {
        const QRgb c = laid.pixel(x, 0);
        EXPECT_NE(c, trackGrey) << "pixel " << x;
        EXPECT_LE(std::abs(qRed(c) - 160) + std::abs(qBlue(c) - 160), 2) << "pixel " << x;
    }
    // An opaque colour away from grey passes unchanged.
    layer.setPixel(1, 0, qRgba(218, 164, 100, 255));
    EXPECT_EQ(layOnTrackGround(layer).pixel(1, 0), qRgb(218, 164, 100));
}

// What a program that links ippodrom_assets, here through a static library, gets: every picture
// under ":/pictures/", with no Q_INIT_RESOURCE, identical to the committed file.
TEST(EmbeddedPictures, EveryFileLoadsFromTheResourcesOfTheProgram)
{
    for (const Expected &e : expectedPictures)
        for (int scale : scales) {
            SCOPED_TRACE(testing::Message() << e.name << " at " << scale << "x");
            const QImage picture = embedded(QString::fromLatin1(e.name), scale);
            ASSERT_FALSE(picture.isNull()) << "not among the program's resources";
            EXPECT_TRUE(picture == committed(QString::fromLatin1(e.name), scale));
        }
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a GUI application; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
