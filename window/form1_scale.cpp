// form1_scale.cpp: Form1 at a new scale: its fonts and background, and the scene laid out again.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QScreen>
#include <QToolTip>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "focus_mark.h"
#include "game_fonts.h"
#include "name_list.h"

// The scale the controls are created at: that of the screen's available area, which showGame asks
// for; where the window is given less (a Wayland panel), its first resize sets the scene again.
SceneScale Form1::chooseFirstScale() {
    const SceneScale scale =
        sceneScaleFor(screen()->availableGeometry().size(), m_fitToScreen, m_desktopFactors.on(screen()));
    m_toolTipFont = QToolTip::font();
    setFont(gameFont(kDefaultFontPixels, false, scale.factor));
    if (scale.factor != 1) QToolTip::setFont(scaledFont(m_toolTipFont, scale.factor));
    return scale;
}

void Form1::setFitToScreen(bool fit) {
    m_fitToScreen = fit;
    updateSceneScale();
}

void Form1::setDesktopFactors(const DesktopFactors& factors) {
    // The same factors lay nothing out again. The game passes them before its window is shown, when
    // the window has only its normal size: the scene would be laid out and its pictures decoded for
    // 800 x 600, and again a moment later for the area showGame gives it.
    if (factors == m_desktopFactors) return;
    m_desktopFactors = factors;
    updateSceneScale();
}

// Maximising, un-maximising, a panel, a change of screen and F11 all come down to a new size or a
// new mode: the scene follows the window's own area.
void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateSceneScale();
}

void Form1::updateSceneScale() {
    setSceneScale(sceneScaleFor(size(), m_fitToScreen, m_desktopFactors.on(screen())));
}

// Nothing of the game is touched: only places, sizes, fonts and pictures follow the scale.
void Form1::setSceneScale(const SceneScale& scale) {
    if (scale == m_stage.sceneScale()) return;
    const bool resized = scale.factor != m_stage.sceneScale().factor;
    if (resized) {
        // A tooltip or an open list would stand where its control was.
        QToolTip::hideText();
        control<NameList>(scene::Id::st_combo1)->hidePopup();
        setFont(gameFont(kDefaultFontPixels, false, scale.factor));
        QToolTip::setFont(scale.factor == 1 ? m_toolTipFont : scaledFont(m_toolTipFont, scale.factor));
    }
    if (resized) m_background = QPixmap();  // the old one goes before the new one is decoded
    m_stage.setScale(scale);
    if (resized) {
        m_background = pictureAtScale(QStringLiteral("background"));
        m_focusMark->setSceneFactor(scale.factor);
    }
    update();
#ifdef __GLIBC__
    // The pictures of the old factor are freed, but the C library keeps the heap they leave (tens
    // of megabytes on a large screen) for itself unless told to give it back.
    if (resized) malloc_trim(0);
#endif
}
