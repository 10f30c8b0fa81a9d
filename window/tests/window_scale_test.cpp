// window_scale_test.cpp: the scene scaled to the screen: where it lands, its controls, pictures and texts
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
// at the factor, input over the painted buttons, no seam through a race, and F11 in the middle of a game.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>

#include <array>
#include <map>
#include <optional>

#include "caption_label.h"
#include "embedded_fonts.h"
#include "form_driver.h"
#include "hot_spot.h"
#include "game_fonts.h"
#include "picture.h"
#include "scene/control_table.h"
#include "screen_checks.h"
#include "test_programs.h"
#include "twips.h"

namespace {

QString toString(const QList<int>& numbers) {
    QStringList texts;
    for (int n : numbers) texts << QString::number(n);
    return texts.join(QLatin1Char(' '));
}

// What each screen the test runs on must give: its logical size and device pixel ratio, then the
// factor and the scene's top-left corner unscaled (by default) and fitted.
struct Screen {
    QSize logical;
    qreal ratio;
    double factor, fitFactor;
    QPoint origin, fitOrigin;
};
// clang-format off
const Screen kScreens[] = {
    {{640, 480}, 1, 0.8, 0.8, {0, 0}, {0, 0}},        // smaller: scaled down, and fitting changes nothing
    {{800, 480}, 1, 0.8, 0.8, {80, 0}, {80, 0}},      // lower only: scaled down, centred across
    {{800, 568}, 1, 568.0 / 600, 568.0 / 600, {21, 0}, {21, 0}},  // an 800 × 600 screen below a 32-pixel panel
    {{1000, 800}, 1, 1, 1.25, {0, 0}, {0, 25}},       // a quarter larger, centred down
    {{1024, 768}, 1, 1, 1.28, {0, 0}, {0, 0}},
    {{1440, 900}, 1, 1, 1.5, {0, 0}, {120, 0}},
    {{1600, 1200}, 1, 1, 2, {0, 0}, {0, 0}},          // a whole factor
    {{1920, 1080}, 1, 1, 1.8, {0, 0}, {240, 0}},
    {{3840, 2160}, 1, 1, 3.6, {0, 0}, {480, 0}},
    {{1920, 1080}, 2, 1, 1.8, {0, 0}, {240, 0}},      // 3840 × 2160 at twice the density: fills it
    {{1280, 720}, 1.5, 1, 1.2, {0, 0}, {160, 0}},     // 1920 × 1080 at a ratio of 1.5
    {{400, 300}, 2, 0.5, 0.5, {0, 0}, {0, 0}},        // 800 × 600 at twice the density: half a pixel a pixel
};
// clang-format on

const Screen& thisScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    for (const Screen& s : kScreens)
        if (s.logical == screen->availableGeometry().size() && s.ratio == screen->devicePixelRatio()) return s;
    qFatal("no expectation for a %dx%d screen at ratio %g", screen->availableGeometry().width(),
           screen->availableGeometry().height(), screen->devicePixelRatio());
}

// The painted toolbar buttons: their middle, in the background's pixels, and their hot spots.
struct Button {
    scene::Id hotSpot;
    QPoint centre;
};
using scene::Id;
const auto kButtons = [] {
    std::array<Button, scene::kToolbarButtons.size()> buttons{};
    for (size_t b = 0; b < buttons.size(); ++b)
        buttons[b] = {scene::kToolbarHotSpots[b], rectFromTwips(scene::kToolbarButtons[b]).center()};
    return buttons;
}();
// Their middles as drawn: a deliberate check of the conversion from the scene's twips.
static_assert(rectFromTwips(scene::toolbarButton(scene::ToolbarButton::Information)).center() == QPoint(23, 21));
static_assert(rectFromTwips(scene::toolbarButton(scene::ToolbarButton::Close)).center() == QPoint(776, 18));

// A point of the background, in the window at the scale.
QPoint inWindow(const SceneScale& scale, QPoint scenePixel) {
    return scale.origin + QPoint(qRound(scenePixel.x() * scale.factor), qRound(scenePixel.y() * scale.factor));
}

// F11 as the player presses it, to whatever has the focus.
void pressF11(FormDriver& driver) {
    QWidget* target = driver.focused() ? driver.focused() : &driver.form();
    QTest::keyClick(target, Qt::Key_F11);
}

// A shown window, fitted to the screen or not.
std::unique_ptr<FormDriver> shownGame(bool fit, uint64_t seed = 1) {
    auto driver = std::make_unique<FormDriver>(seed);
    if (fit) pressF11(*driver);
    return driver;
}

// The lines of a text that a box shows, by where each begins in the text: as many as it wraps
// to, no more than fit whole in the box.
QList<int> linesShown(const QFont& font, QSize box, const QString& text) {
    QList<int> starts;
    int paragraphStart = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            starts << paragraphStart + line.textStart();
        }
        layout.endLayout();
        paragraphStart += paragraph.size() + 1;
    }
    return starts.mid(0, qMax(1, box.height() / QFontMetrics(font).lineSpacing()));
}

// What a game leaves on the window: every caption, panel, entry, choice and the focus.
struct Outcome {
    QStringList captions, panels;
    QString amount, listText, focus;
    QStringList entries;
    int listIndex = -1, option = 0;
    bool timerOn = false;
    QImage shot;
};

Outcome outcomeOf(FormDriver& driver) {
    Outcome o;
    for (Id label : {Id::Label1, Id::st_label2}) o.captions << driver.caption(label);
    for (int i = 0; i < game::kMaxPlayers; ++i)
        o.captions << driver.caption(scene::nameLabel(i))
                   << driver.caption(scene::creditLabel(i));
    for (Id panel : {Id::Frame1, Id::reg_frame, Id::st_frame})
        if (driver.find(panel)->isVisible()) o.panels << controlName(panel);
    o.amount = driver.find<QLineEdit>(scene::Id::st_text1)->text();
    auto* list = driver.find<QComboBox>(scene::Id::st_combo1);
    for (int i = 0; i < list->count(); ++i) o.entries << list->itemText(i);
    o.listIndex = list->currentIndex();
    o.listText = list->currentText();
    for (int k = 1; k <= game::kHorses; ++k)
        if (driver.find<QRadioButton>(scene::horseOption(k))->isChecked()) o.option = k;
    o.focus = driver.focused() ? driver.focused()->objectName() : QString();
    o.timerOn = driver.form().timer1().isActive();
    o.shot = driver.form().grab().toImage();
    return o;
}

void typeInto(FormDriver& driver, Id box, const QString& text) {
    driver.find(box)->setFocus();
    QTest::keySequence(driver.focused(), QKeySequence::SelectAll);
    driver.type(text);
}

}  // namespace

class ScaleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void factorAndPlaceForAWindow_data();
    void factorAndPlaceForAWindow();

    void sceneLandsWhereItFits_data() { modes(); }
    void sceneLandsWhereItFits();
    void hotSpotsOverTheirButtons_data() { modes(); }
    void hotSpotsOverTheirButtons();
    void everyPaintedPixelOfAButtonAnswers_data() { modes(); }
    void everyPaintedPixelOfAButtonAnswers();
    void noSeamThroughARace_data() { modes(); }
    void noSeamThroughARace();
    void picturesDrawnPixelForPixel_data() { modes(); }
    void picturesDrawnPixelForPixel();
    void textsKeepTheirLines_data() { modes(); }
    void textsKeepTheirLines();
    void toolTipAndListFollowTheirControls_data() { modes(); }
    void toolTipAndListFollowTheirControls();
    void f11ThereAndBackInTheMiddleOfARace();
    void fittedBeforeTheWindowIsShown();

private:
    void modes() {
        QTest::addColumn<bool>("fit");
        QTest::newRow("by default") << false;
        QTest::newRow("fitted") << true;
    }
    QFont m_platformToolTipFont;
};

void ScaleTest::initTestCase() {
    registerGameFonts();
    // A steady text cursor, so that two renderings of one state are the same.
    QApplication::setCursorFlashTime(0);
    m_platformToolTipFont = QToolTip::font();
    thisScreen();
}

void ScaleTest::factorAndPlaceForAWindow_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("just the scene") << QSize(800, 600) << false << 1.0 << QPoint(0, 0);
    QTest::newRow("just the scene, fitted") << QSize(800, 600) << true << 1.0 << QPoint(0, 0);
    // The normal client area gives up the picture's last 6 columns, the toolbar band's alone.
    QTest::newRow("normal size") << QSize(794, 600) << false << 1.0 << QPoint(0, 0);
    QTest::newRow("one pixel narrower") << QSize(799, 600) << false << 1.0 << QPoint(0, 0);
    QTest::newRow("narrower than the normal size") << QSize(793, 600) << false << 793.0 / 800 << QPoint(0, 2);
    QTest::newRow("one pixel lower") << QSize(800, 599) << false << 599.0 / 600 << QPoint(0, 0);
    // Un-maximised while fitted: the whole scene in the normal window, not the screen's factor.
    QTest::newRow("normal size, fitted") << QSize(794, 600) << true << 794.0 / 800 << QPoint(0, 2);
    // Maximised below a 32-pixel panel (Weston's): the window's area, not the screen's.
    QTest::newRow("below a panel, 800x600") << QSize(800, 568) << false << 568.0 / 600 << QPoint(21, 0);
    QTest::newRow("below a panel, 1024x600") << QSize(1024, 568) << false << 568.0 / 600 << QPoint(133, 0);
    QTest::newRow("below a panel, 1024x600, fitted") << QSize(1024, 568) << true << 568.0 / 600 << QPoint(133, 0);
    QTest::newRow("a 640x480 screen's window") << QSize(640, 480) << false << 0.8 << QPoint(0, 0);
    QTest::newRow("wide and low") << QSize(2560, 600) << false << 1.0 << QPoint(0, 0);
    QTest::newRow("wide and low, fitted") << QSize(2560, 600) << true << 1.0 << QPoint(880, 0);
    QTest::newRow("narrow and tall, fitted") << QSize(800, 2000) << true << 1.0 << QPoint(0, 700);
    QTest::newRow("large, fitted") << QSize(1920, 1080) << true << 1.8 << QPoint(240, 0);
    QTest::newRow("no window area") << QSize(0, 0) << true << 1.0 << QPoint(0, 0);
}

// The factor is the largest that shows the whole scene in the window's own area, and never above
// 1 unless fitted; a scaled scene is centred in the window.
void ScaleTest::factorAndPlaceForAWindow() {
    QFETCH(QSize, window);
    QFETCH(bool, fit);
    QFETCH(double, factor);
    QFETCH(QPoint, origin);
    const SceneScale scale = sceneScaleFor(window, fit);
    QVERIFY2(qFuzzyCompare(scale.factor, factor), qPrintable(QString::number(scale.factor)));
    QCOMPARE(scale.origin, origin);
    // Scaled, the whole scene is in the window, rounded to whole pixels as it is.
    if (!window.isEmpty() && (fit || factor < 1))
        QVERIFY(QRect(QPoint(), window).contains(scale.sceneRect()));
}

// The scene at the screen's factor, unscaled at the top left by default where it fits, centred
// when scaled, black around; every control, the winner line and the exit on the screen.
void ScaleTest::sceneLandsWhereItFits() {
    QFETCH(bool, fit);
    const Screen& screen = thisScreen();
    auto driver = shownGame(fit);
    Form1& form = driver->form();
    const SceneScale& scale = form.sceneScale();
    QCOMPARE(form.fitsToScreen(), fit);
    QVERIFY2(qFuzzyCompare(scale.factor, fit ? screen.fitFactor : screen.factor),
             qPrintable(QString::number(scale.factor)));
    QCOMPARE(scale.origin, fit ? screen.fitOrigin : screen.origin);
    QCOMPARE(form.geometry(), form.screen()->availableGeometry());
    const QRect scene = scale.sceneRect();
    QCOMPARE(scene.size(), QSize(qRound(800 * scale.factor), qRound(600 * scale.factor)));
    QVERIFY(form.rect().contains(scene));

    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = form.devicePixelRatioF();
    const auto pixel = [&](QPoint at) { return shot.pixelColor(qFloor(at.x() * ratio), qFloor(at.y() * ratio)); };
    // The track's grey, exactly, on rows across the whole track from its top to its bottom.
    for (int y : {240, 300, 400, 500, 565})
        for (int x = 0; x < 800; x += 7) {
            const QPoint at = inWindow(scale, QPoint(x, y));
            if (form.childAt(at)) continue;
            QVERIFY2(pixel(at) == kTrack, qPrintable(QStringLiteral("scene %1,%2").arg(x).arg(y)));
        }
    // The toolbar band at the top and the green strip at the bottom are the scene's edges.
    QVERIFY(pixel(inWindow(scale, {215, 1})).lightness() > 150);
    QVERIFY(pixel(inWindow(scale, {400, 597})).green() > pixel(inWindow(scale, {400, 597})).red());
    for (QPoint outside :
         {scene.topLeft() - QPoint(1, 0), scene.bottomRight() + QPoint(1, 0), scene.bottomRight() + QPoint(0, 1)})
        if (form.rect().contains(outside)) QCOMPARE(pixel(outside), QColor(Qt::black));

    const QRect shown = form.screen()->availableGeometry();
    for (const scene::ControlRow& row : scene::controlTable()) {
        const QWidget* control = driver->find(row.id);
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(shown.contains(onScreen), scene::name(row.id).data());
    }
}

// Every pixel that paints a toolbar button lies on that button's hot spot, so a click anywhere on
// what the player sees of the button reaches it: the band round the buttons is one colour along
// each row, so a pixel of another colour in a button's stretch of the toolbar is the button's.
// A real click on the button's first and last painted pixel of each row and column (its edges)
// reaches the hot spot, as the middle button's release, which every hot spot answers.
void ScaleTest::everyPaintedPixelOfAButtonAnswers() {
    QFETCH(bool, fit);
    auto driver = shownGame(fit);
    Form1& form = driver->form();
    const SceneScale& scale = form.sceneScale();
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = form.devicePixelRatioF();
    // The band's colour on each device row, from the gap between the first two buttons.
    const int bandColumn = qFloor(inWindow(scale, QPoint(55, 0)).x() * ratio);
    const auto painted = [&](int x, int y) {
        const QColor c = shot.pixelColor(x, y), band = shot.pixelColor(bandColumn, y);
        return std::max({std::abs(c.red() - band.red()), std::abs(c.green() - band.green()),
                         std::abs(c.blue() - band.blue())}) > 16;
    };
    // The band's rows down to just below the buttons (row 34), and the scene's first column and row
    // left out, where its scaling blends the picture's edge with what lies beyond.
    const int firstRow = qCeil(inWindow(scale, QPoint(0, 1)).y() * ratio);
    const int lastRow = qFloor(inWindow(scale, QPoint(0, 36)).y() * ratio);
    for (size_t b = 0; b < scene::kToolbarHotSpots.size(); ++b) {
        const Id id = scene::kToolbarHotSpots[b];
        auto* spot = driver->find<HotSpot>(id);
        const QRectF onDevice(QRectF(spot->geometry()).topLeft() * ratio, QSizeF(spot->size()) * ratio);
        // The button's stretch of the toolbar: half-way to each neighbour's hot spot.
        const auto neighbourEdge = [&](size_t other, bool left) {
            const QRect o = driver->find(scene::kToolbarHotSpots[other])->geometry();
            return left ? (o.right() + 1 + spot->geometry().left()) / 2 : (spot->geometry().right() + 1 + o.left()) / 2;
        };
        const int from = qCeil((b == 0 ? inWindow(scale, QPoint(1, 0)).x() : neighbourEdge(b - 1, true)) * ratio);
        const int to =
            qFloor((b + 1 == scene::kToolbarHotSpots.size() ? scale.sceneRect().right() + 1 : neighbourEdge(b + 1, false)) * ratio);
        QList<QPoint> edges;
        int pixels = 0;
        std::map<int, std::pair<int, int>> rows, columns;  // the first and last painted pixel of each
        for (int y = firstRow; y < lastRow; ++y)
            for (int x = std::max(0, from); x < std::min(to, shot.width()); ++x) {
                if (!painted(x, y)) continue;
                ++pixels;
                const QPointF centre(x + 0.5, y + 0.5);
                QVERIFY2(onDevice.contains(centre),
                         qPrintable(QStringLiteral("%1: painted device pixel %2,%3 off its hot spot %4,%5 %6x%7")
                                        .arg(scene::name(id).data()).arg(x).arg(y).arg(onDevice.x()).arg(onDevice.y())
                                        .arg(onDevice.width()).arg(onDevice.height())));
                auto [row, fresh] = rows.try_emplace(y, x, x);
                if (!fresh) row->second.second = x;
                auto [column, freshColumn] = columns.try_emplace(x, y, y);
                if (!freshColumn) column->second.second = y;
            }
        QVERIFY2(pixels > 100, scene::name(id).data());
        for (const auto& [y, ends] : rows) edges << QPoint(ends.first, y) << QPoint(ends.second, y);
        for (const auto& [x, ends] : columns) edges << QPoint(x, ends.first) << QPoint(x, ends.second);
        int answered = 0;
        QObject::connect(spot, &HotSpot::mouseUp, spot, [&answered](Qt::MouseButton) { ++answered; });
        for (const QPoint& edge : edges) {
            const QPoint logical(qFloor((edge.x() + 0.5) / ratio), qFloor((edge.y() + 0.5) / ratio));
            driver->press(logical, Qt::MiddleButton);
            driver->release(logical, Qt::MiddleButton);
        }
        QCOMPARE(answered, int(edges.size()));
    }
}

// Each hot spot lies over its painted button, and the button's middle is the hot spot, whose
// click or release reaches its handler.
void ScaleTest::hotSpotsOverTheirButtons() {
    QFETCH(bool, fit);
    auto driver = shownGame(fit);
    Form1& form = driver->form();
    const QString fault = hotSpotsOffTheirButtons(*driver);
    if (!fault.isEmpty()) QFAIL(qPrintable(fault));
    for (const Button& button : kButtons) {
        const QWidget* found = form.childAt(inWindow(form.sceneScale(), button.centre));
        QVERIFY2(found && found->objectName() == controlName(button.hotSpot), scene::name(button.hotSpot).data());
    }
    const auto pressAndRelease = [&](scene::Id hotSpot, Qt::MouseButton mouseButton) {
        for (const Button& button : kButtons)
            if (button.hotSpot == hotSpot) {
                driver->press(inWindow(form.sceneScale(), button.centre), mouseButton);
                driver->release(inWindow(form.sceneScale(), button.centre), mouseButton);
            }
    };
    pressAndRelease(Id::i_inf_0, Qt::LeftButton);
    QVERIFY(driver->find(scene::Id::Frame1)->isVisible());
    pressAndRelease(Id::reg_i_0, Qt::RightButton);
    QVERIFY(driver->find(scene::Id::reg_frame)->isVisible());
    pressAndRelease(Id::i_close_0, Qt::LeftButton);
    QVERIFY(form.hasEnded());
}

void ScaleTest::noSeamThroughARace() {
    QFETCH(bool, fit);
    auto driver = shownGame(fit, 5);
    const QString fault = seamsThroughARace(*driver);
    if (!fault.isEmpty()) QFAIL(qPrintable(fault));
}

// Every picture is drawn at its scaled size, one of its pixels to a device pixel; at a whole
// factor of 2 the pictures are the double-size files themselves.
void ScaleTest::picturesDrawnPixelForPixel() {
    QFETCH(bool, fit);
    auto driver = shownGame(fit);
    Form1& form = driver->form();
    form.Run1_Click();
    form.Timer1_Timer();
    const double factor = form.sceneScale().factor;
    const qreal ratio = form.devicePixelRatioF();
    for (const scene::ControlRow& row : scene::controlTable()) {
        if (row.kind != scene::ControlKind::Image) continue;
        auto* picture = driver->find<Picture>(row.id);
        const QPixmap shown = picture->picture();
        const QSize natural = QImage(QStringLiteral(":/pictures/%1.png").arg(row.picture)).size();
        const QSize scaled(qRound(natural.width() * factor), qRound(natural.height() * factor));
        QCOMPARE(shown.deviceIndependentSize().toSize(), scaled);
        QCOMPARE(picture->size(), scaled);
        if (ratio == qFloor(ratio)) QCOMPARE(shown.devicePixelRatio(), ratio);
        if (factor * ratio == 2) {
            QImage dense(QStringLiteral(":/pictures/%1@2x.png").arg(row.picture));
            QImage drawn = shown.toImage().convertToFormat(dense.format());
            dense.setDevicePixelRatio(1);
            drawn.setDevicePixelRatio(1);
            QCOMPARE(drawn, dense);
        }
    }
}

// Text is drawn at the scaled size, and every caption wraps to the lines it has unscaled; the
// option buttons' marks are scaled with their text.
void ScaleTest::textsKeepTheirLines() {
    QFETCH(bool, fit);
    auto driver = shownGame(fit);
    Form1& form = driver->form();
    const double factor = form.sceneScale().factor;
    driver->find<QLabel>(scene::Id::Label1)->setText(QStringLiteral("Победила 4 лошадь"));
    driver->find<QLabel>(scene::Id::Label2_0)->setText(QStringLiteral("Игорь (4) (1)"));
    driver->find<QLabel>(scene::Id::Label2_1)->setText(QStringLiteral("Вася (1) (2) (3) (4) (1) (2) (3)"));
    driver->find<QLabel>(scene::Id::st_label2)->setText(QStringLiteral("Ваш кредит: 2000 долларов"));
    for (const scene::ControlRow& row : scene::controlTable()) {
        if (auto* option = qobject_cast<QRadioButton*>(driver->find(row.id))) {
            // The round mark at the scaled size too, and the mark with its text as wide as its
            // place allows, as unscaled.
            QRadioButton unscaled(option->text());
            unscaled.setFont(gameFont(kDefaultFontPixels));
            const int mark = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
            QCOMPARE(option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option),
                     qRound(mark * factor));
            QVERIFY2(option->sizeHint().width() <= option->width(), scene::name(row.id).data());
            QVERIFY(unscaled.sizeHint().width() <= rectFromTwips(0, 0, row.place.width, row.place.height).width());
            continue;
        }
        auto* label = qobject_cast<QLabel*>(driver->find(row.id));
        auto* button = qobject_cast<QPushButton*>(driver->find(row.id));
        if (!label && !button) continue;
        const int unscaledPixels = row.font == scene::TextFont::Rules    ? kRulesFontPixels
                                   : row.font == scene::TextFont::Winner ? kWinnerFontPixels
                                                                  : kDefaultFontPixels;
        const QFont unscaled = gameFont(unscaledPixels, row.font == scene::TextFont::Winner);
        QWidget* control = label ? static_cast<QWidget*>(label) : button;
        QCOMPARE(control->font().pixelSize(), qMax(1, qRound(unscaledPixels * factor)));
        const QString text = label ? label->text() : button->text();
        const QSize box = rectFromTwips(0, 0, row.place.width, row.place.height).size();
        const QList<int> lines = linesShown(control->font(), control->size(), text);
        const QList<int> unscaledLines = linesShown(unscaled, box, text);
        if (lines != unscaledLines)
            QFAIL(qPrintable(QStringLiteral("%1: lines starting at %2, unscaled at %3")
                                 .arg(controlName(row.id), toString(lines), toString(unscaledLines))));
    }
}

// A hot spot's tooltip comes over it at the scaled size, and the list opens under its field, as
// wide, with its entries at the field's size, and picks with the mouse.
void ScaleTest::toolTipAndListFollowTheirControls() {
    QFETCH(bool, fit);
    auto driver = shownGame(fit);
    Form1& form = driver->form();
    const double factor = form.sceneScale().factor;
    auto* exit = driver->find(scene::Id::i_close_0);
    const QPoint pointer = exit->rect().center();
    QHelpEvent help(QEvent::ToolTip, pointer, exit->mapToGlobal(pointer));
    QApplication::sendEvent(exit, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral(" Выход "));
    const QFont expected = scaledFont(m_platformToolTipFont, factor);
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible()) tip = top;
    QVERIFY(tip);
    QCOMPARE(tip->font().pixelSize(), expected.pixelSize());
    QCOMPARE(tip->font().pointSizeF(), expected.pointSizeF());
    QVERIFY(form.screen()->availableGeometry().contains(tip->geometry()));
    QToolTip::hideText();

    driver->registerPlayer(QStringLiteral("Вася"));
    driver->registerPlayer(QStringLiteral("Петя"));
    driver->click(scene::Id::Stavka_0);
    auto* list = driver->find<QComboBox>(scene::Id::st_combo1);
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    const QRect field(list->mapToGlobal(QPoint(0, 0)), list->size());
    const QRect popup = list->view()->window()->geometry();
    QVERIFY2(qAbs(popup.left() - field.left()) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(popup.left()).arg(field.left())));
    QVERIFY(popup.top() >= field.bottom() - 1 && popup.top() <= field.bottom() + 2);
    QVERIFY(popup.width() >= field.width());
    QCOMPARE(list->view()->font().pixelSize(), list->font().pixelSize());
    QCOMPARE(list->font().pixelSize(), qMax(1, qRound(kDefaultFontPixels * factor)));
    list->hidePopup();
    QTRY_VERIFY(!list->view()->isVisible());
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    driver->choosePlayer(2);
    QCOMPARE(list->currentIndex(), 1);
    QCOMPARE(driver->caption(scene::Id::st_label2), QStringLiteral("Ваш кредит: 2000 долларов"));
}

// F11 there and back while a race runs, with a stake placed and the stakes panel open with a
// half-typed stake: the race runs on and settles as in the same game without F11, and the window
// ends as it would have.
void ScaleTest::f11ThereAndBackInTheMiddleOfARace() {
    const Screen& screen = thisScreen();
    const auto play = [&](bool toggle, Outcome& end) {
        FormDriver driver(11);
        driver.registerPlayer(QStringLiteral("Вася"));
        driver.registerPlayer(QStringLiteral("Петя"));
        driver.click(scene::Id::reg_command1);
        driver.click(scene::Id::Stavka_0);
        driver.choosePlayer(1);
        typeInto(driver, Id::st_text1, QStringLiteral("500"));
        driver.click(scene::Id::st_option1_2);
        driver.click(scene::Id::st_command1);
        driver.click(scene::Id::Stavka_0);
        driver.choosePlayer(2);
        driver.click(scene::Id::st_option1_3);
        typeInto(driver, Id::st_text1, QStringLiteral("30"));
        driver.click(scene::Id::Run1);
        driver.find(scene::Id::st_text1)->setFocus();
        std::optional<Outcome> fitted;
        int ticks = 0;
        for (; driver.form().timer1().isActive() && ticks < 1000; ++ticks) {
            if (toggle && (ticks == 3 || ticks == 9)) {
                pressF11(driver);
                const SceneScale& scale = driver.form().sceneScale();
                const bool fit = ticks == 3;
                QCOMPARE(driver.form().fitsToScreen(), fit);
                QVERIFY(qFuzzyCompare(scale.factor, fit ? screen.fitFactor : screen.factor));
                for (int h = 1; h <= game::kHorses; ++h)
                    QCOMPARE(driver.find(scene::runner(h))->x(),
                             scale.origin.x() + scale.pixels(driver.state().pos[h]));
                if (fit) fitted = outcomeOf(driver);
            }
            driver.form().Timer1_Timer();
        }
        end = outcomeOf(driver);
        if (toggle) {
            // In the middle of the race, fitted: the same game, only larger.
            QVERIFY2(fitted, "the race ended before F11");
            QVERIFY(fitted->timerOn);
            QCOMPARE(fitted->panels, QStringList{controlName(Id::st_frame)});
            QCOMPARE(fitted->amount, QStringLiteral("30"));
            QCOMPARE(fitted->focus, controlName(Id::st_text1));
            QCOMPARE(fitted->listText, QStringLiteral("Петя"));
            QCOMPARE(fitted->option, 3);
        }
        end.captions << QString::number(ticks);
    };
    Outcome unscaled, toggled;
    play(false, unscaled);
    play(true, toggled);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(toggled.captions, unscaled.captions);
    QCOMPARE(toggled.panels, unscaled.panels);
    QCOMPARE(toggled.amount, unscaled.amount);
    QCOMPARE(toggled.entries, unscaled.entries);
    QCOMPARE(toggled.listIndex, unscaled.listIndex);
    QCOMPARE(toggled.listText, unscaled.listText);
    QCOMPARE(toggled.option, unscaled.option);
    QCOMPARE(toggled.focus, unscaled.focus);
    QVERIFY(!toggled.timerOn);
    QVERIFY(toggled.shot == unscaled.shot);
    // The stake on horse 2 was settled: a win pays 1500, a loss leaves 1500.
    QVERIFY(unscaled.captions.contains(QStringLiteral("3000")) || unscaled.captions.contains(QStringLiteral("1500")));
}

// Fitted before it is first shown, as the game starts when asked to: the first frame is fitted.
void ScaleTest::fittedBeforeTheWindowIsShown() {
    const Screen& screen = thisScreen();
    Form1 form(1);
    form.setFitToScreen(true);
    form.showGame();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(qFuzzyCompare(form.sceneScale().factor, screen.fitFactor));
    QCOMPARE(form.sceneScale().origin, screen.fitOrigin);
    auto* runner = form.control<QWidget>(scene::Id::horse1_0);
    QCOMPARE(runner->pos(), screen.fitOrigin + QPoint(pixelsFromTwips(120, screen.fitFactor),
                                                      pixelsFromTwips(3720, screen.fitFactor)));
}

WINDOW_TEST_PROGRAM("window_scale_test", ScaleTest, WindowTests::Application::AsTheGame);

#include "window_scale_test.moc"
