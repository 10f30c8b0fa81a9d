// tick_bench.cpp: the cost of one race tick in the window (the handler and the repaint it causes),
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
// unscaled and with the scene fitted to the screen, in instructions and in wall time, what a tick
// repaints, and the peak memory of the running game. Prints figures; run it under Xvfb (DISPLAY
// set) or on the offscreen platform (QT_QPA_PLATFORM=offscreen, which gives it a 1920 × 1080 screen).
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "embedded_fonts.h"
#include "form1.h"
#include "instruction_count.h"
#include "process_status.h"

namespace {

// Adds up what the window itself repaints (the runners paint themselves on top of it).
class PaintArea : public QObject {
public:
    explicit PaintArea(QWidget* watched) { watched->installEventFilter(this); }
    long long pixels = 0;
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += 1LL * r.width() * r.height();
            ++events;
        }
        return false;
    }
};

// Adds up what every widget of the application paints, the window and its children together, in
// the window's pixels: a pixel two widgets paint counts twice.
class AllPainting : public QObject {
public:
    AllPainting() { qApp->installEventFilter(this); }
    ~AllPainting() override { qApp->removeEventFilter(this); }
    long long pixels = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += 1LL * r.width() * r.height();
        return false;
    }
};

int changedPixels(const QImage& before, const QImage& after) {
    if (before.size() != after.size()) return -1;
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x) changed += a[x] != b[x];
    }
    return changed;
}

QImage shownFrame(const Form1& form) {
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Ends the race running, then plays one whole race: every picture and cell has been shown once
// and Qt's caches hold what a tick needs, as on every tick of a game after its first race.
void warmUpWithAWholeRace(Form1& form, const QTimer* timer) {
    const auto tick = [&] {
        form.Timer1_Timer();
        QCoreApplication::processEvents();
    };
    while (timer->isActive()) tick();
    form.Run1_Click();
    while (timer->isActive()) tick();
}

// What the widgets paint a tick beside what changes on the screen, over `ticks` warm ticks.
void printPaintedAndChanged(const char* title, Form1& form, const QTimer* timer, int ticks) {
    warmUpWithAWholeRace(form, timer);
    form.Run1_Click();
    AllPainting painting;
    long long changed = 0;
    QImage before = shownFrame(form);
    for (int i = 0; i < ticks; ++i) {
        if (!timer->isActive()) {
            form.Run1_Click();
            QCoreApplication::processEvents();
            before = shownFrame(form);
        }
        form.Timer1_Timer();
        QCoreApplication::processEvents();
        const QImage after = shownFrame(form);
        changed += changedPixels(before, after);
        before = after;
    }
    std::printf("  %s: widgets paint %.0f px a tick, where %.0f px of the screen change (%d warm ticks)\n", title,
                double(painting.pixels) / ticks, double(changed) / ticks, ticks);
}

// The figures of one run of ticks: microseconds each, sorted, and what the window repainted.
struct TickFigures {
    std::vector<double> micros;
    double meanMicros = 0;
    long long paintedPixels = 0;
    int paintEvents = 0;
    int races = 0;
};

TickFigures measureTicks(Form1& form, const QTimer* timer, int ticks) {
    PaintArea area(&form);
    TickFigures figures;
    figures.micros.reserve(static_cast<size_t>(ticks));
    if (!timer->isActive()) form.Run1_Click();
    for (int i = 0; i < ticks; ++i) {
        if (!timer->isActive()) {
            form.Run1_Click();
            ++figures.races;
        }
        const auto start = std::chrono::steady_clock::now();
        form.Timer1_Timer();
        QCoreApplication::processEvents();  // the repaint the tick causes, flushed to the screen
        const auto end = std::chrono::steady_clock::now();
        figures.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(figures.micros.begin(), figures.micros.end());
    double sum = 0;
    for (double m : figures.micros) sum += m;
    figures.meanMicros = sum / ticks;
    figures.paintedPixels = area.pixels;
    figures.paintEvents = area.events;
    return figures;
}

void printTicks(const char* title, const Form1& form, const TickFigures& f) {
    const size_t n = f.micros.size();
    const double windowPixels = double(form.width()) * form.height();
    std::printf("%s (scene factor %.2f at %d,%d)\n", title, form.sceneScale().factor, form.sceneScale().origin.x(),
                form.sceneScale().origin.y());
    std::printf("  ticks             %zu (%d races finished)\n", n, f.races);
    std::printf("  tick + repaint    mean %.1f us, median %.1f us, 99th %.1f us, max %.1f us\n", f.meanMicros,
                f.micros[n / 2], f.micros[n * 99 / 100], f.micros.back());
    std::printf("  window repainted  %.0f px per tick in %.2f paint events (%.2f %% of the window)\n",
                double(f.paintedPixels) / double(n), double(f.paintEvents) / double(n),
                100.0 * double(f.paintedPixels) / double(n) / windowPixels);
}

constexpr int kCountedTicks = 300;

// Run under callgrind, which counts only the ticks themselves with their repaints: the same races
// from the same seed, unscaled or fitted from the start, warm (after one whole race). A race that
// ends is started again outside the count.
int countTicks(bool fitted) {
    Form1 form(42);
    form.setFitToScreen(fitted);
    form.showGame();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    const QTimer* timer = &form.timer1();
    const auto tick = [&] {
        form.Timer1_Timer();
        QCoreApplication::processEvents();
    };
    warmUpWithAWholeRace(form, timer);
    form.Run1_Click();
    for (int i = 0; i < kCountedTicks; ++i) {
        if (!timer->isActive()) form.Run1_Click();
        CALLGRIND_TOGGLE_COLLECT;
        tick();
        CALLGRIND_TOGGLE_COLLECT;
    }
    return 0;
}

void printInstructionsPerTick() {
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const long long unscaled = countInstructions(self + " --count unscaled", false);
    const long long fitted = countInstructions(self + " --count fitted", false);
    std::printf("instructions a tick with its repaint (callgrind, %d ticks): %.1f k unscaled, %.1f k fitted\n",
                kCountedTicks, double(unscaled) / kCountedTicks / 1000, double(fitted) / kCountedTicks / 1000);
    printRatio("tick instructions warm, fitted 1920x1080 / unscaled", fitted, unscaled, "at most 1.10");
}

}  // namespace

int main(int argc, char* argv[]) {
    // Offscreen with no screen of its own, the game gets a full-HD one, so that the fitted scene
    // is measured at the size players see most.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" IPPODROM_BENCH_SCREEN);
    const bool counting = argc == 3 && std::strcmp(argv[1], "--count") == 0;
    // The counts first, each in a process of its own under callgrind; they are the figure the tick
    // is judged by, and they repeat where wall time does not.
    if (!counting) printInstructionsPerTick();
    QApplication app(argc, argv);
    registerGameFonts();
    if (counting) return countTicks(std::strcmp(argv[2], "fitted") == 0);
    Form1 form(42);
    form.showGame();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    const QTimer* timer = &form.timer1();

    constexpr int kTicks = 3000;
    std::printf("platform            %s, window %dx%d at ratio %.2f\n", qPrintable(QGuiApplication::platformName()),
                form.width(), form.height(), form.devicePixelRatioF());
    const TickFigures unscaled = measureTicks(form, timer, kTicks);
    printTicks("unscaled", form, unscaled);
    // F11 in the middle of a race, as a player would press it.
    form.setFitToScreen(true);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    const TickFigures fitted = measureTicks(form, timer, kTicks);
    printTicks("fitted to the screen", form, fitted);
    std::printf("fitted / unscaled   %.2f x the mean tick, %.2f x the median\n",
                fitted.meanMicros / unscaled.meanMicros, fitted.micros[kTicks / 2] / unscaled.micros[kTicks / 2]);
    form.setFitToScreen(false);
    QCoreApplication::processEvents();
    std::printf("what a tick paints, beside what it changes on the screen\n");
    printPaintedAndChanged("unscaled", form, timer, 200);
    form.setFitToScreen(true);
    QCoreApplication::processEvents();
    printPaintedAndChanged("fitted to the screen", form, timer, 200);
    std::printf("peak memory         VmHWM %s, now VmRSS %s\n", statusLine("VmHWM:").constData(),
                statusLine("VmRSS:").constData());
    return 0;
}
