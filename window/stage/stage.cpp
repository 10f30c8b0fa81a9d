// stage.cpp: the stage, the scene's widgets built from the control table, with the scale, pictures and runners.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "caption_label.h"
#include "colours.h"
#include "control_name.h"
#include "hot_spot.h"
#include "name_list.h"
#include "option_button.h"
#include "panel.h"
#include "picture.h"
#include "pictures.h"
#include "scaled_style.h"

namespace {

using scene::ControlKind;
using scene::ControlRow;

void setColour(QWidget* widget, QPalette::ColorRole role, scene::Colour colour) {
    if (colour == scene::Colour::Default) return;
    QPalette palette = widget->palette();
    palette.setColor(role, colourValue(colour));
    widget->setPalette(palette);
}

// `fieldStyle`, the scene's own, is every standard control's from the start: a desktop style that
// polished one first would leave settings of its own behind. The text boxes keep it.
QWidget* newControl(const ControlRow& row, QWidget* container, QStyle* fieldStyle) {
    const QString text = QCoreApplication::translate("Form1", row.text);
    switch (row.kind) {
    case ControlKind::Frame: {
        auto* panel = new Panel(text, container);
        setColour(panel, QPalette::Window, row.background);
        return panel;
    }
    case ControlKind::Label: {
        auto* label = new CaptionLabel(text, row.alignRight ? Qt::AlignRight : Qt::AlignLeft, container);
        label->setAutoFillBackground(row.opaque);
        if (row.opaque) setColour(label, QPalette::Window, row.background);
        return label;
    }
    case ControlKind::Image: return new Picture(container);
    case ControlKind::HotSpot: return new HotSpot(QCoreApplication::translate("Form1", row.toolTip), container);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(text, container);
        button->setStyle(fieldStyle);
        return button;
    }
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(container);
        box->setStyle(fieldStyle);
        box->setFrame(false);
        setColour(box, QPalette::Base, row.background);
        return box;
    }
    case ControlKind::ComboBox: {
        auto* list = new NameList(fieldStyle, container);
        list->setFrame(false);
        setColour(list, QPalette::Base, row.background);
        return list;
    }
    case ControlKind::OptionButton: {
        auto* option = new OptionButton(text, container);
        option->setStyle(fieldStyle);
        setColour(option, QPalette::Window, row.background);
        return option;
    }
    }
    qFatal("%s: a kind of control the scene cannot make", scene::name(row.id).data());
}

}  // namespace

Stage::Stage(QWidget& host, Language language) : m_host(host), m_language(language), m_fieldStyle(sceneStyle()) {
    m_fieldStyle->setParent(&m_host);
    m_runnerLeftTwips.fill(game::kStartPos);
}

void Stage::build(const SceneScale& scale) {
    m_scale = scale;
    for (const ControlRow& row : scene::controlTable()) createControl(row);
    loadFirstPictures();
    stackControls();
    styleScaledControls();
    chainTabOrder();
}

void Stage::createControl(const ControlRow& row) {
    // The table puts every container before its controls.
    QWidget* container = row.container ? control(*row.container) : &m_host;
    QWidget* control = newControl(row, container, m_fieldStyle);
    control->setObjectName(controlName(row.id));
    setColour(control, QPalette::WindowText, row.foreground);
    placeControl(control, row, m_scale);
    // Only buttons, boxes, the list and the options take the keyboard focus, in tabIndex order.
    if (!scene::isWindowedControl(row.kind) || row.kind == ControlKind::Frame) control->setFocusPolicy(Qt::NoFocus);
    control->setVisible(row.visible);
    m_widgets[scene::indexOf(row.id)] = control;
}

// Qt puts a later sibling in front; the game puts the earlier control in front, and every windowed
// control in front of the labels, pictures and hot spots of its container. Raising in reverse
// creation order, the light controls first, gives both.
void Stage::stackControls() {
    const auto rows = scene::controlTable();
    for (bool windowed : {false, true})
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            if (scene::isWindowedControl(row->kind) == windowed) control(row->id)->raise();
}

void Stage::chainTabOrder() {
    std::vector<const ControlRow*> rows;
    for (const ControlRow& row : scene::controlTable())
        if (row.tabIndex >= 0) rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    std::vector<QWidget*> chain;
    for (const ControlRow* row : rows)
        if (control(row->id)->focusPolicy() & Qt::TabFocus) chain.push_back(control(row->id));
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Only the pictures the first frame shows (the background and the four runners) are decoded before
// it. A control's laid-out size is its picture's, so nothing moves when the others come.
void Stage::loadFirstPictures() {
    for (const ControlRow& row : scene::controlTable()) {
        if (row.kind != ControlKind::Image) continue;
        auto* picture = control<Picture>(row.id);
        const QString name = QString::fromUtf8(row.picture);
        if (picture->isVisibleTo(&m_host)) picture->setPicture(pictureAtScale(name));
        else m_laterPictures.emplace_back(picture, name);
    }
}

void Stage::finishStartUp() {
    if (m_startUpFinished) return;
    m_startUpFinished = true;
    for (const auto& [picture, name] : m_laterPictures) picture->setPicture(pictureAtScale(name));
    m_laterPictures.clear();
    // The sizes a window system shows a window's icon at, and their double-size files for a dense
    // screen: the window manager shows the icon a moment after the window, which nobody sees. On X11
    // every size offered is converted and sent to the server, which is why the large ones are not.
    m_host.setWindowIcon(gameIcon(kWindowIconLargestSide));
}

QPixmap Stage::pictureAtScale(const QString& name) const {
    return scenePicture(name, m_scale.factor, m_host.devicePixelRatioF(), m_language);
}

void Stage::setScale(const SceneScale& scale) {
    const bool resized = scale.factor != m_scale.factor;
    m_scale = scale;
    for (const ControlRow& row : scene::controlTable()) placeControl(control(row.id), row, m_scale);
    // A picture control is its picture's size: at a new factor it takes its picture drawn anew,
    // otherwise the one it has again. The pictures not loaded yet come at the new scale.
    for (const ControlRow& row : scene::controlTable()) {
        if (row.kind != ControlKind::Image) continue;
        auto* picture = control<Picture>(row.id);
        if (picture->picture().isNull()) continue;
        picture->setPicture(resized ? pictureAtScale(QString::fromUtf8(row.picture)) : picture->picture());
    }
    if (resized) styleScaledControls();
    // Each runner back where the rules last put it, with the cell it showed.
    for (size_t h = 1; h <= game::kHorses; ++h) showRunner(h, m_runnerCell[h]);
}

// The buttons, the name list and the option buttons draw with a style whose sizes (the option
// marks, the list's arrow, the buttons' bevels) follow the scene's factor, at 96 dpi whatever the
// desktop's, unscaled too: a new one for each factor, the last one deleted.
void Stage::styleScaledControls() {
    QStyle* style = new ScaledStyle(m_scale.factor, &m_host);
    for (const ControlRow& row : scene::controlTable())
        if (row.kind == ControlKind::CommandButton || row.kind == ControlKind::ComboBox ||
            row.kind == ControlKind::OptionButton)
            control(row.id)->setStyle(style);
    delete m_optionStyle;
    m_optionStyle = style;
}

void Stage::placeRunner(int horse, int leftTwips, int cell) {
    const auto h = static_cast<size_t>(horse);
    m_runnerLeftTwips.at(h) = leftTwips;
    if (cell != game::kKeepCell) m_runnerCell.at(h) = cell;
    showRunner(h, cell);
}

// Runner h's left edge where the rules last put it, at the scene's scale, its top where it is, and
// the picture of the cell (kKeepCell: its own), in one change of its geometry.
void Stage::showRunner(size_t horse, int cell) {
    auto* runner = control<Picture>(scene::runner(int(horse)));
    const QPoint topLeft(m_scale.origin.x() + m_scale.pixels(m_runnerLeftTwips[horse]), runner->y());
    if (cell == game::kKeepCell) runner->move(topLeft);
    else runner->setPicture(control<Picture>(scene::runner(int(horse), cell))->picture(), topLeft);
}
