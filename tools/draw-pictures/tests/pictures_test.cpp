// pictures_test.cpp: the committed pictures have what the game relies on, and the build embeds them.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"
#include "committed.h"
#include "icon.h"
#include "palette.h"
#include "words.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QVersionNumber>

#include <algorithm>
#include <map>

namespace {

constexpr QRgb trackGrey = Palette::trackGrey;

enum class Ground { Opaque, SomeTransparent, ClearCorners };

// The title and the icons keep a transparent ground; every other picture covers its rectangle.
Ground groundOf(const QString &picture)
{
    if (picture == QLatin1String("title"))
        return Ground::SomeTransparent;
    if (picture.startsWith(QLatin1String("icon_")))
        return Ground::ClearCorners;
    return Ground::Opaque;
}

QString described(const PictureList::File &file)
{
    return QString::fromLatin1(file.file);
}

QImage cell(int horse, int element, int scale)
{
    return committedPicture(QStringLiteral("horse%1_%2").arg(horse).arg(element), QString(), scale);
}

const int scales[] = {1, 2};

// The committed pictures were drawn with Debian 12's Qt 6.4, and there and with Debian 13's Qt 6.8
// the program draws them again bit for bit. Another Qt may antialias edges, place glyph outlines
// and write SVG a little differently; there what must hold is the size, the exact greys the window
// relies on, and everywhere else the same picture but for the last bits of antialiasing.
bool onReferenceQt()
{
    const QVersionNumber qt = QLibraryInfo::version();
    return qt.majorVersion() == 6 && (qt.minorVersion() == 4 || qt.minorVersion() == 8);
}

// How far two pictures of one size are apart, channel by channel: the pixels far off (more than
// an antialiased edge moves), and the mean of each pixel's largest channel difference.
struct Difference {
    int far = 0;
    double mean = 0;
};

Difference differenceOf(const QImage &a, const QImage &b)
{
    Difference difference;
    long long total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            total += d;
            difference.far += d > 48;
        }
    difference.mean = double(total) / (a.width() * a.height());
    return difference;
}

// The background's track rows that are not exactly the track grey.
int offGreyTrackPixels(const QImage &bg, int scale)
{
    int offGrey = 0;
    for (int y = 236 * scale; y < 569 * scale; ++y)
        for (int x = 0; x < bg.width(); ++x)
            offGrey += bg.pixel(x, y) != trackGrey;
    return offGrey;
}

// The window lays the pictures out by their sizes in the list; a file drawn at another size, or
// a listed file never drawn, would stand wrong or be missing.
TEST(PictureFiles, EveryListedFileHasItsSizeAndGround)
{
    for (const PictureList::File &file : PictureList::files) {
        SCOPED_TRACE(qPrintable(described(file)));
        const QImage image = committed(QString::fromLatin1(file.file));
        ASSERT_FALSE(image.isNull()) << "cannot read " << qPrintable(committedPath(QString::fromLatin1(file.file)));
        EXPECT_EQ(image.width(), file.width * file.scale);
        EXPECT_EQ(image.height(), file.height * file.scale);

        int transparent = 0, opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                (qAlpha(image.pixel(x, y)) == 0 ? transparent : opaque) += 1;
        switch (groundOf(QString::fromLatin1(file.picture))) {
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

// A picture dropped from the list (an icon size given up, a language withdrawn) must not linger in
// assets/, where packaging or a reader would still take it for current.
TEST(PictureFiles, EveryCommittedPictureIsListed)
{
    QStringList listed{QString::fromLatin1(PictureList::scalableIcon)};
    for (const PictureList::File &file : PictureList::files)
        listed << QString::fromLatin1(file.file);
    const QStringList found = QDir(assetsFolder())
                                  .entryList({QStringLiteral("*.png"), QStringLiteral("*.svg")}, QDir::Files);
    for (const QString &file : found)
        EXPECT_TRUE(listed.contains(file)) << qPrintable(file) << " is in assets/ but not in the picture list";
    EXPECT_TRUE(found.contains(QString::fromLatin1(PictureList::scalableIcon)));
}

// Drawing again gives the committed pixels: the drawing is deterministic, and assets/ was redrawn
// after the drawing code last changed.
TEST(PictureFiles, CommittedPicturesAreWhatTheProgramDraws)
{
    const QString fonts = missingFonts();
    ASSERT_TRUE(fonts.isEmpty()) << qPrintable(fonts);
    for (const PictureList::File &file : PictureList::files) {
        SCOPED_TRACE(qPrintable(described(file)));
        const std::optional<Drawing> picture = drawingFor(file);
        ASSERT_TRUE(picture) << "the list names a picture that nothing draws";
        const QImage drawn = render(*picture, file.scale).convertToFormat(QImage::Format_ARGB32);
        const QImage before = committed(QString::fromLatin1(file.file));
        if (onReferenceQt()) {
            EXPECT_TRUE(drawn == before) << "assets/ is out of date: run the `pictures` target";
            continue;
        }
        ASSERT_EQ(drawn.size(), before.size());
        if (picture->name == QLatin1String("background")) {
            EXPECT_EQ(offGreyTrackPixels(drawn, file.scale), 0) << "track pixels that are not exactly 160, 160, 160";
        }
        const Difference difference = differenceOf(drawn, before);
        const int pixels = drawn.width() * drawn.height();
        EXPECT_LE(difference.far, pixels / 200) << "pixels far from the committed picture's";
        EXPECT_LE(difference.mean, 1.0) << "mean difference per pixel from the committed picture";
    }
}

// Every background, in every language and at both ratios, is checked alike: the window lays its
// controls over any of them.
TEST(Background, TrackRowsAreOneFlatGreyBetweenTheGreenStrips)
{
    for (const PictureList::File &file : filesOf(QStringLiteral("background"))) {
        SCOPED_TRACE(qPrintable(described(file)));
        const int scale = file.scale;
        const QImage bg = committed(QString::fromLatin1(file.file));
        EXPECT_EQ(offGreyTrackPixels(bg, scale), 0) << "track pixels that are not exactly 160, 160, 160";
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
    int left, right, top, bottom; // columns and rows, inclusive
    QString PictureWords::*word;  // its label, when it is a word, which each language spells its own way
};

// The painted buttons, each a pixel inside its hot spot of the window (see scene/layout.h).
const Button buttons[] = {{"i", 9, 38, 9, 34, nullptr},
                          {"registration", 73, 206, 3, 34, &PictureWords::registration},
                          {"start", 225, 487, 3, 31, &PictureWords::start},
                          {"place bets", 506, 678, 3, 34, &PictureWords::stakes},
                          {"minimise", 721, 752, 3, 34, nullptr},
                          {"close", 761, 792, 3, 34, nullptr}};

TEST(Background, ToolbarButtonsStandExactlyAtTheirColumnsAndRows)
{
    const int bandX = 55; // x 55 lies between the first two buttons
    for (const PictureList::File &file : filesOf(QStringLiteral("background"))) {
        const int scale = file.scale;
        const QImage bg = committed(QString::fromLatin1(file.file));
        // The band's colour on a row, taken from the gap between the "i" and the registration.
        const auto band = [&](int y) { return bg.pixel(bandX * scale, y); };
        for (const Button &b : buttons) {
            SCOPED_TRACE(testing::Message() << b.what << " in " << file.file);
            const int l = b.left * scale, r = (b.right + 1) * scale - 1;
            const int t = b.top * scale, u = (b.bottom + 1) * scale - 1;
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

// A background in another language is the Russian one with other words on three buttons: the
// same pixels everywhere else (the greys, the track, the buttons' places and faces), and on each of
// the three some letters of its own, unless the language spells that word as Russian does
// (Ukrainian "старт").
TEST(Background, OtherLanguagesChangeOnlyTheWordsOnTheirButtons)
{
    int languages = 0;
    for (const PictureList::File &file : filesOf(QStringLiteral("background"))) {
        if (QLatin1String(file.language).isEmpty())
            continue;
        ++languages;
        SCOPED_TRACE(qPrintable(described(file)));
        const int scale = file.scale;
        const QImage translated = committed(QString::fromLatin1(file.file));
        const QImage russian = committedPicture(QStringLiteral("background"), QString(), scale);
        ASSERT_EQ(translated.size(), russian.size());
        const auto buttonWithWords = [&](int x, int y) -> const Button * {
            for (const Button &b : buttons)
                if (b.word && x >= b.left * scale && x < (b.right + 1) * scale && y >= b.top * scale &&
                    y < (b.bottom + 1) * scale)
                    return &b;
            return nullptr;
        };
        int elsewhere = 0;
        std::map<const Button *, int> changed;
        for (int y = 0; y < russian.height(); ++y)
            for (int x = 0; x < russian.width(); ++x) {
                if (translated.pixel(x, y) == russian.pixel(x, y))
                    continue;
                if (const Button *b = buttonWithWords(x, y))
                    ++changed[b];
                else
                    ++elsewhere;
            }
        EXPECT_EQ(elsewhere, 0) << "pixels changed outside the buttons with words";
        const std::optional<PictureWords> words = pictureWords(QString::fromLatin1(file.language));
        const std::optional<PictureWords> russianWords = pictureWords(QString());
        ASSERT_TRUE(words && russianWords);
        for (const Button &b : buttons) {
            if (!b.word)
                continue;
            if ((*words).*b.word == (*russianWords).*b.word) {
                EXPECT_EQ(changed[&b], 0) << "the same word drawn otherwise on " << b.what;
            } else {
                EXPECT_GT(changed[&b], 40 * scale * scale) << "the words on " << b.what << " are the Russian ones";
            }
        }
    }
    EXPECT_GT(languages, 0) << "no background in another language";
}

TEST(Background, ScoreboardIsVeryDarkPurpleUnderTheCreditsPanel)
{
    for (const PictureList::File &file : filesOf(QStringLiteral("background"))) {
        SCOPED_TRACE(qPrintable(described(file)));
        const int scale = file.scale;
        const QImage bg = committed(QString::fromLatin1(file.file));
        // The credits panel covers x 313-498, y 75-155; none of the board may show light there.
        for (int y = 75 * scale; y < 156 * scale; ++y)
            for (int x = 313 * scale; x < 499 * scale; ++x) {
                const QRgb c = bg.pixel(x, y);
                ASSERT_LE(std::max({qRed(c), qGreen(c), qBlue(c)}), 40) << x << "," << y;
            }
        // The board's own colour reaches its corners, x 297-513 from y 74, and no further.
        const QRgb board = Palette::rgb(scene::kScoreboardPurple);
        EXPECT_EQ(bg.pixel(297 * scale, 74 * scale), board);
        EXPECT_EQ(bg.pixel(514 * scale - 1, 74 * scale), board);
        EXPECT_NE(bg.pixel(297 * scale - 1, 74 * scale), board);
        EXPECT_NE(bg.pixel(514 * scale, 74 * scale), board);
        EXPECT_NE(bg.pixel(400 * scale, 74 * scale - 1), board);
    }
}

// The title's letters and shadow stand wholly inside the picture in every language: a name too
// long for it would be cut at an edge instead of shrunk.
TEST(Title, LettersStandClearOfTheEdgesInEveryLanguage)
{
    for (const PictureList::File &file : filesOf(QStringLiteral("title"))) {
        SCOPED_TRACE(qPrintable(described(file)));
        const QImage title = committed(QString::fromLatin1(file.file));
        ASSERT_FALSE(title.isNull());
        int touched = 0;
        for (int y = 0; y < title.height(); ++y)
            for (int x = 0; x < title.width(); ++x) {
                const bool edge = x < file.scale || y < file.scale || x >= title.width() - file.scale
                    || y >= title.height() - file.scale;
                touched += edge && qAlpha(title.pixel(x, y)) != 0;
            }
        EXPECT_EQ(touched, 0) << "lettering on the picture's edge";
        if (!QLatin1String(file.language).isEmpty()) {
            EXPECT_FALSE(title == committedPicture(QStringLiteral("title"), QString(), file.scale))
                << "the Russian title under another language's name";
        }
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
    for (const PictureList::File &file : PictureList::files) {
        SCOPED_TRACE(qPrintable(described(file)));
        const QImage picture = embedded(QString::fromLatin1(file.file));
        ASSERT_FALSE(picture.isNull()) << "not among the program's resources";
        EXPECT_TRUE(picture == committed(QString::fromLatin1(file.file)));
    }
}

QByteArray committedScalableIcon()
{
    QFile svg(committedPath(QString::fromLatin1(PictureList::scalableIcon)));
    return svg.open(QIODevice::ReadOnly) ? svg.readAll() : QByteArray();
}

QImage rendered(const QByteArray &svg, int side)
{
    QSvgRenderer renderer(svg);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// On another Qt the SVG writer words the same drawing its own way: there the two files must
// show the same picture at the largest icon size.
TEST(ScalableIcon, CommittedFileIsWhatTheProgramDraws)
{
    const QByteArray committedSvg = committedScalableIcon();
    ASSERT_FALSE(committedSvg.isEmpty()) << "cannot read the committed scalable icon";
    if (onReferenceQt()) {
        EXPECT_TRUE(scalableIcon() == committedSvg) << "assets/ is out of date: run the `pictures` target";
        return;
    }
    const int side = *std::max_element(std::begin(PictureList::iconSizes), std::end(PictureList::iconSizes));
    const Difference difference = differenceOf(rendered(scalableIcon(), side), rendered(committedSvg, side));
    EXPECT_LE(difference.far, side * side / 1000) << "pixels far from the committed icon's";
    EXPECT_LE(difference.mean, 0.25) << "mean difference per pixel from the committed icon";
}

// What a desktop shows of the SVG at each size is the PNG icon of that size: the same drawing, told
// apart only by the last bits of antialiasing. A drawing feature the SVG writer drops (a gradient,
// a clip, a transform) shows as whole regions of other colour.
TEST(ScalableIcon, RendersAsThePngIconAtEverySize)
{
    QSvgRenderer renderer(committedScalableIcon());
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, scalableIconSide, scalableIconSide));
    for (int side : PictureList::iconSizes) {
        SCOPED_TRACE(testing::Message() << "icon_" << side);
        const QImage png = committedPicture(QStringLiteral("icon_%1").arg(side), QString(), 1);
        const QImage svg = rendered(committedScalableIcon(), side);
        ASSERT_EQ(svg.size(), png.size());
        const Difference difference = differenceOf(svg, png);
        EXPECT_LE(difference.far, side * side / 1000) << "pixels far from the PNG's";
        EXPECT_LE(difference.mean, 0.25) << "mean difference per pixel";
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
