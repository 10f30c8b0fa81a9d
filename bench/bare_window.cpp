// bare_window.cpp: the plain Qt program beside which the game's start-up is measured.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bare_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <algorithm>

#include "scene/control_table.h"
#include "scene_scale.h"
#include "twips.h"

namespace {

// Builds one window from stock Qt widgets over a background it paints itself. The constructor
// settles m_factor first, then the background's size and from that m_origin, because the runners,
// the panel and paintEvent all place by these values. The panel is built hidden with its texts,
// and its pictures wait for the first toggleInformation. The F5 action starts m_timer, and tick
// then shifts the runners from wherever they stand.
constexpr int kChildren = 67;

// A picture as a plain program loads it: the file of the density the factor needs, scaled once.
QPixmap loadScaled(const QString& name, double factor, QSize natural) {
    QImage picture(factor > 1 ? QStringLiteral(":/pictures/%1@2x.png").arg(name)
                              : QStringLiteral(":/pictures/%1.png").arg(name));
    // A runner's natural 83 x 68 at factor 1.5 becomes 125 x 102, as qRound takes 124.5 up. Each
    // side is rounded by itself, so the scaling below must ignore the aspect ratio to hit this
    // size exactly.
    const QSize shown(qRound(natural.width() * factor), qRound(natural.height() * factor));
    if (picture.size() != shown) picture = picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(std::move(picture));
}

}  // namespace

BareWindow::BareWindow(bool fit) : m_timer(this) {
    setWindowFlag(Qt::FramelessWindowHint);
    // A program has a title: the game's, Cyrillic, which the X11 window's legacy name converts
    // through Xlib's locale tables.
    setWindowTitle(QCoreApplication::translate("Form1", "Ипподром"));
    const QSize available = screen()->availableGeometry().size();
    // The smaller ratio wins, so the whole scene fits: ratios of 1.6 and 1.35 give 1.35, and the
    // spare width is left to the margins.
    m_factor = fit ? std::min(double(available.width()) / kSceneSize.width(),
                              double(available.height()) / kSceneSize.height())
                   : 1.0;
    m_background = loadScaled(QStringLiteral("background"), m_factor, kSceneSize);
    // Halves what the scaled background leaves free: 1440 pixels in 1920 start at 240.
    m_origin = fit ? QPoint((available.width() - m_background.width()) / 2,
                            (available.height() - m_background.height()) / 2)
                   : QPoint();
    for (int i = 0; i < kChildren; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i), this);
        label->setGeometry(8 + (i % 8) * 96, 40 + (i / 8) * 60, 90, 20);
        label->setVisible(i % 3 == 0);
    }
    for (int h = 1; h <= 4; ++h) {
        const scene::ControlRow& row = scene::row(scene::runner(h));
        auto* runner = new QLabel(this);
        runner->setPixmap(loadScaled(QStringLiteral("horse%1_0").arg(h), m_factor, QSize(83, 68)));
        // The table gives just the corner; the size is the scaled picture's own.
        runner->setGeometry(QRect(m_origin + rectFromTwips(row.place, m_factor).topLeft(), runner->pixmap().size()));
        m_runners[h - 1] = runner;
    }
    buildPanel();
    auto* information = new QAction(this);
    information->setShortcut(Qt::Key_F1);
    connect(information, &QAction::triggered, this, &BareWindow::toggleInformation);
    // With no menu or button holding the action, its shortcut works only once the action is added
    // to the window.
    addAction(information);
    auto* start = new QAction(this);
    start->setShortcut(Qt::Key_F5);
    connect(start, &QAction::triggered, &m_timer, [this] { m_timer.start(); });
    addAction(start);
    // waitForFirstTick in the start-up child finds the timer by this name, which works because the
    // timer is the window's child.
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &BareWindow::tick);
}

// The information panel's texts as word-wrapped labels in the system's font; its pictures are
// loaded when it is first shown, as the game loads them after its first frame.
void BareWindow::buildPanel() {
    const scene::ControlRow& frame = scene::row(scene::Id::Frame1);
    m_panel = new QFrame(this);
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setAutoFillBackground(true);
    m_panel->setGeometry(rectFromTwips(frame.place, m_factor).translated(m_origin));
    for (const scene::ControlRow& row : scene::controlTable()) {
        if (row.container != scene::Id::Frame1) continue;
        auto* label = new QLabel(m_panel);
        // The object name carries the picture's name to toggleInformation; an empty one means
        // there is nothing to load.
        label->setObjectName(QString::fromUtf8(row.picture ? row.picture : ""));
        if (row.text) label->setText(QCoreApplication::translate("Form1", row.text));
        label->setWordWrap(true);
        // Relative to the panel, which already carries m_origin.
        label->setGeometry(rectFromTwips(row.place, m_factor));
    }
    m_panel->hide();
}

void BareWindow::toggleInformation() {
    if (!m_panelPicturesLoaded) {
        m_panelPicturesLoaded = true;
        for (QLabel* label : m_panel->findChildren<QLabel*>()) {
            if (label->objectName().isEmpty()) continue;
            const QPixmap picture(QStringLiteral(":/pictures/%1%2.png")
                                      .arg(label->objectName(), m_factor > 1 ? QStringLiteral("@2x") : QString()));
            label->setPixmap(picture);
            label->resize(label->sizeHint());
        }
    }
    m_panel->setVisible(!m_panel->isVisible());
}

void BareWindow::tick() {
    // At factor 1.35 the step is 13.5, rounded to 14 pixels.
    for (QLabel* runner : m_runners) runner->move(runner->pos() + QPoint(qRound(10 * m_factor), 0));
}

void BareWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(m_origin, m_background);
}
