// form1_scale.cpp: Form1 at a new scale: every control laid out again from the control table.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolTip>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "control_table.h"
#include "focus_mark.h"
#include "game_fonts.h"
#include "language.h"
#include "name_list.h"
#include "scaled_style.h"

// The scale the controls are created at: the screen's, before the window is shown on it.
void Form1::chooseFirstScale() {
    m_scale = sceneScaleFor(screen()->availableGeometry().size(), size(), m_fitToScreen, m_desktopFactors.on(screen()));
    m_toolTipFont = QToolTip::font();
    setFont(gameFont(kDefaultFontPixels, false, m_scale.factor));
    if (m_scale.factor != 1) QToolTip::setFont(scaledFont(m_toolTipFont, m_scale.factor));
}

void Form1::setFitToScreen(bool fit) {
    m_fitToScreen = fit;
    updateSceneScale();
}

void Form1::setDesktopFactors(const DesktopFactors& factors) {
    m_desktopFactors = factors;
    updateSceneScale();
}

// Maximising, a change of screen and F11 all come down to a new size or a new mode.
void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateSceneScale();
}

void Form1::updateSceneScale() {
    setSceneScale(
        sceneScaleFor(screen()->availableGeometry().size(), size(), m_fitToScreen, m_desktopFactors.on(screen())));
}

// Nothing of the game is touched: the timer, the panels, what the players typed and chose, and the
// focus stay as they are; only places, sizes, fonts and pictures follow the scale.
void Form1::setSceneScale(const SceneScale& scale) {
    if (scale == m_scale) return;
    const bool resized = scale.factor != m_scale.factor;
    m_scale = scale;
    if (resized) {
        // A tooltip or an open list would stand where its control was.
        QToolTip::hideText();
        m_gameControls.stCombo1->hidePopup();
        setFont(gameFont(kDefaultFontPixels, false, m_scale.factor));
        QToolTip::setFont(m_scale.factor == 1 ? m_toolTipFont : scaledFont(m_toolTipFont, m_scale.factor));
    }
    for (const ControlRow& row : controlTable())
        placeControl(qobject_cast<QWidget*>(m_controls.value(QString::fromUtf8(row.name))), row, m_scale);
    if (resized) {
        m_background = QPixmap();  // the old one goes before the new one is decoded
        m_background = pictureAtScale(QStringLiteral("background"));
    }
    m_adapter.scalePictures(resized);
    if (resized) scaleOptionMarks();
    if (resized) m_focusMark->setSceneFactor(m_scale.factor);
    m_adapter.placeRunnersAgain();
    update();
#ifdef __GLIBC__
    // The pictures of the old factor are freed, but the C library keeps the heap they leave (tens
    // of megabytes on a large screen) for itself unless told to give it back.
    if (resized) malloc_trim(0);
#endif
}

QPixmap Form1::pictureAtScale(const QString& name) const {
    return scenePicture(name, m_scale.factor, devicePixelRatioF(), qtLanguage(gameLanguage()));
}

// The buttons, the name list and the option buttons, whose style has sizes of its own: at the
// scene's factor, and at 96 dpi whatever the desktop's, unscaled too.
void Form1::scaleOptionMarks() {
    QStyle* style = new ScaledStyle(m_scale.factor, this);
    for (QWidget* control : findChildren<QWidget*>())
        if (qobject_cast<QPushButton*>(control) || qobject_cast<QComboBox*>(control) || qobject_cast<QRadioButton*>(control))
            control->setStyle(style);
    delete m_optionStyle;
    m_optionStyle = style;
}
