// window_desktop_scene_test.cpp: the scene under a desktop's settings (its font DPI, its scale
// factors, below 1 too, fitted to the screen, its dark or high-contrast palette and style) on a
// real X server, compared on the screen with the same scene at 96 dpi and a factor of 1 on a light
// desktop: the same captions broken into the same lines, the same option marks, buttons, fields
// with their typed text, open list and panels, at the scene's size and in the scene's colours.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QDir>
#include <QStyle>
#include <QStyleFactory>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <algorithm>

#include "desktop_factors.h"
#include "embedded_fonts.h"
#include "form_driver.h"
#include "screen_density.h"

namespace {

// The scenes compared: each panel over the scene with what a player typed and chose in it.
const char* const kScenes[] = {"information", "registration", "stakes", "open list"};

QString shotsFolder() {
    return qEnvironmentVariable("SCENE_SHOTS");
}
QString shotPath(const QString& label, const QString& scene) {
    return QDir(shotsFolder()).filePath(QStringLiteral("%1-%2.png").arg(label, scene));
}

// The whole screen as X shows it, in device pixels.
QImage screenShot() {
    QProcess import;
    import.start(QStringLiteral("import"), {"-window", "root", "png:-"});
    if (!import.waitForFinished(10000) || import.exitCode() != 0) return QImage();
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// The screen once the window has painted what it was asked to: two pictures in a row the same, on
// a busy machine too.
QImage settledScreenShot() {
    QImage last = screenShot();
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(150);
        QImage now = screenShot();
        if (now == last) break;
        last = std::move(now);
    }
    return last;
}

// The scene's rectangle on the screen in device pixels.
QRect sceneOnScreen(Form1& form) {
    const QRect scene = form.sceneScale().sceneRect();
    const qreal ratio = form.devicePixelRatioF();
    const QPoint topLeft = form.mapToGlobal(scene.topLeft());
    return QRect(qRound(topLeft.x() * ratio), qRound(topLeft.y() * ratio), qRound(scene.width() * ratio),
                 qRound(scene.height() * ratio));
}

QImage grey(const QImage& image, QSize size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
}

// How far two pictures of the scene differ where it matters to the eye: both at the smaller one's
// size and then at a quarter of it, which leaves a line of text, a mark or a button in place but
// evens out anti-aliasing and a pixel's shift; the mean difference of the worst 6 × 6 block (24 × 24
// pixels of the scene), in grey levels.
struct Difference {
    double worstBlock = 0;
    QPoint where;
};

Difference difference(const QImage& shot, const QImage& reference) {
    const QSize common = shot.width() < reference.width() ? shot.size() : reference.size();
    const QSize half = common / 4;
    const QImage a = grey(grey(shot, common), half);
    const QImage b = grey(grey(reference, common), half);
    Difference worst;
    constexpr int kBlock = 6;
    for (int top = 0; top + kBlock <= half.height(); top += kBlock / 2)
        for (int left = 0; left + kBlock <= half.width(); left += kBlock / 2) {
            int sum = 0;
            for (int y = top; y < top + kBlock; ++y) {
                const uchar* rowA = a.constScanLine(y);
                const uchar* rowB = b.constScanLine(y);
                for (int x = left; x < left + kBlock; ++x) sum += std::abs(int(rowA[x]) - int(rowB[x]));
            }
            const double mean = double(sum) / (kBlock * kBlock);
            if (mean > worst.worstBlock) {
                worst.worstBlock = mean;
                // In the scene's own pixels, as at 96 dpi and a factor of 1.
                worst.where = QPoint(left * 4 * 800 / common.width(), top * 4 * 600 / common.height());
            }
        }
    return worst;
}

}  // namespace

class DesktopSceneTest : public QObject {
    Q_OBJECT
public:
    // The desktop's factors below 1, as the game's own start takes them.
    explicit DesktopSceneTest(const DesktopFactors& desktopFactors) : m_desktopFactors(desktopFactors) {}

private slots:
    void initTestCase() {
        registerGameFonts();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X server (on_xvfb.sh)");
        QVERIFY2(!shotsFolder().isEmpty(), "SCENE_SHOTS names the folder of the pictures");
        QDir().mkpath(shotsFolder());
        // A caret that blinks would differ between two pictures.
        QApplication::setCursorFlashTime(0);
    }

    void sceneAsAt96Dpi();

private:
    DesktopFactors m_desktopFactors;
};

void DesktopSceneTest::sceneAsAt96Dpi() {
    const QString label = qEnvironmentVariable("SCENE_LABEL");
    const bool reference = label == QLatin1String("reference");
    // A desktop's look that did not take would prove nothing.
    const QString style = qEnvironmentVariable("EXPECTED_STYLE");
    if (!style.isEmpty() && !QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QSKIP(qPrintable(QStringLiteral("the style %1 is not installed").arg(style)));
    if (!style.isEmpty()) QCOMPARE(QApplication::style()->name(), style.toLower());
    if (qEnvironmentVariable("EXPECTED_PALETTE") == QLatin1String("dark"))
        QVERIFY2(QApplication::palette().color(QPalette::Base).lightness() < 100 &&
                     QApplication::palette().color(QPalette::Text).lightness() > 150,
                 "the desktop's palette is not a dark one");
    FormDriver driver;
    Form1& form = driver.form();
    form.setDesktopFactors(m_desktopFactors);
    if (qEnvironmentVariable("SCENE_FIT") == QLatin1String("1")) form.setFitToScreen(true);
    qInfo("device pixel ratio %g, scene factor %g, scene on the screen %dx%d", form.devicePixelRatioF(),
          form.sceneScale().factor, sceneOnScreen(form).width(), sceneOnScreen(form).height());
    // The scene fills what it can of the screen, and never more.
    QVERIFY(QRect(QPoint(), form.screen()->geometry().size() * form.devicePixelRatioF()).contains(sceneOnScreen(form)));

    QStringList faults;
    for (const char* scene : kScenes) {
        const QString name = QString::fromLatin1(scene);
        if (name == QLatin1String("information")) {
            driver.click(scene::Id::i_inf_0);
        } else if (name == QLatin1String("registration")) {
            form.Frame1_Click();  // its centre is on its text, which is not the panel's background
            driver.click(scene::Id::reg_i_0);
            driver.type(QStringLiteral("Вася"));
        } else if (name == QLatin1String("open list")) {
            auto* list = driver.find<QComboBox>(scene::Id::st_combo1);
            list->showPopup();
            QTRY_VERIFY_WITH_TIMEOUT(list->view()->isVisible(), 5000);
            // The chosen player's entry, marked as chosen.
            list->view()->setCurrentIndex(list->model()->index(0, 0));
        } else {
            driver.click(scene::Id::reg_command2);
            driver.registerPlayer(QStringLiteral("Петя"));
            driver.click(scene::Id::Stavka_0);
            // A player chosen from the keyboard: a list's popup under no window manager is slow to open.
            driver.find(scene::Id::st_combo1)->setFocus();
            driver.key(Qt::Key_Down);
            driver.find(scene::Id::st_text1)->setFocus();
            driver.type(QStringLiteral("45"));
            driver.click(scene::Id::st_option1_2);
        }
        const QImage shot = settledScreenShot().copy(sceneOnScreen(form));
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(shotPath(label, name)));
        if (reference) continue;
        // The open list's entries follow the desktop's font DPI; it is compared on desktops that
        // change only the look (SCENE_OPEN_LIST).
        if (name == QLatin1String("open list") && qEnvironmentVariable("SCENE_OPEN_LIST") != QLatin1String("1")) continue;
        const QImage expected(shotPath(QStringLiteral("reference"), name));
        QVERIFY2(!expected.isNull(), "the reference run comes first");
        const Difference found = difference(shot, expected);
        qInfo("%s: worst block %.1f grey levels at (%d, %d)", scene, found.worstBlock, found.where.x(),
              found.where.y());
        // Measured: at most 24 where the scene is the same (a field's text and caret, which Qt sets in
        // whole logical pixels, two device pixels at a ratio of 2); 26 to 46 where a caption breaks
        // elsewhere or loses a line, or a mark, a button or the list's button has another size; 160
        // and more where the picture falls apart.
        if (found.worstBlock > 25)
            faults.append(QStringLiteral("%1 differs by %2 at (%3, %4)")
                              .arg(name)
                              .arg(found.worstBlock, 0, 'f', 1)
                              .arg(found.where.x())
                              .arg(found.where.y()));
    }
    if (!faults.isEmpty()) QFAIL(qPrintable(faults.join(QStringLiteral("; "))));
}

int main(int argc, char* argv[]) {
    chooseScaleFactorRounding();
    const DesktopFactors desktopFactors = DesktopFactors::takeFromEnvironment();
    QApplication app(argc, argv);
    DesktopSceneTest test(desktopFactors);
    return QTest::qExec(&test, argc, argv);
}

#include "window_desktop_scene_test.moc"
