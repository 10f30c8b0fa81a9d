// tick_bench.cpp: the cost of one race tick in the window (the handler and the repaint it causes),
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
// what a tick repaints, and the peak memory of the running game. Prints figures; run it under Xvfb
// (DISPLAY set) or on the offscreen platform (QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "form1.h"
#include "game_fonts.h"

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

QByteArray statusLine(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return "?";
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed();
    return "?";
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    registerGameFonts();
    Form1 form(42);
    form.showGame();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    PaintArea area(&form);

    constexpr int kTicks = 3000;
    std::vector<double> micros;
    micros.reserve(kTicks);
    int races = 0;
    form.Run1_Click();
    for (int i = 0; i < kTicks; ++i) {
        if (!timer->isActive()) {
            form.Run1_Click();
            ++races;
        }
        const auto start = std::chrono::steady_clock::now();
        form.Timer1_Timer();
        QCoreApplication::processEvents();  // the repaint the tick causes, flushed to the screen
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    double sum = 0;
    for (double m : micros) sum += m;
    const long long windowPixels = 1LL * form.width() * form.height();

    std::printf("platform            %s, window %dx%d\n", qPrintable(QGuiApplication::platformName()), form.width(),
                form.height());
    std::printf("ticks               %d (%d races finished)\n", kTicks, races);
    std::printf("tick + repaint      mean %.1f us, median %.1f us, 99th %.1f us, max %.1f us\n", sum / kTicks,
                micros[kTicks / 2], micros[kTicks * 99 / 100], micros.back());
    std::printf("window repainted    %.0f px per tick in %.2f paint events (%.2f %% of the window)\n",
                double(area.pixels) / kTicks, double(area.events) / kTicks,
                100.0 * double(area.pixels) / kTicks / double(windowPixels));
    std::printf("peak memory         VmHWM %s, now VmRSS %s\n", statusLine("VmHWM:").constData(),
                statusLine("VmRSS:").constData());
    return 0;
}
