// stage.h: the stage, the scene's widgets by identifier, at the scene's scale, with their pictures and runners.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

#include <array>
#include <utility>
#include <vector>

#include "game/state.h"
#include "language.h"
#include "scene/control_table.h"
#include "scene_scale.h"

class Picture;
class QStyle;
class QWidget;

// Owns nothing of the game: the rules' adapter and the window's events act through it. The widgets
// are children of the host (the window), which deletes them.
class Stage {
public:
    // The pictures that carry words are shown in `language`.
    Stage(QWidget& host, Language language);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Creates every control of the table at the scale, stacked and chained as the game has them,
    // and decodes the pictures of the visible picture controls; the others wait for finishStartUp.
    void build(const SceneScale& scale);

    QWidget& host() const { return m_host; }
    // The control as its class; a control of another class is a fault of the table.
    template <typename T = QWidget>
    T* control(scene::Id id) const {
        auto* found = qobject_cast<T*>(m_widgets[scene::indexOf(id)]);
        if (!found) qFatal("no control %s of that class", scene::name(id).data());
        return found;
    }

    const SceneScale& sceneScale() const { return m_scale; }
    // Every control laid out again at the new scale, its pictures and the runners with it. Nothing
    // of the game is touched: what the players typed and chose, the panels and the focus stay.
    void setScale(const SceneScale& scale);
    // An embedded picture as the scene shows it: at its factor, on the host's screen, in the game's language.
    QPixmap pictureAtScale(const QString& name) const;

    // Decodes the rest of the pictures and sets the window icon; once only. Decoding a picture
    // costs more than making its control, so only what the first frame shows comes before it.
    void finishStartUp();
    bool startUpFinished() const { return m_startUpFinished; }

    // Runner `horse` (1..4) with its left edge at the given twips, its top in its lane; a cell 1..5
    // gives it that cell's picture, game::kKeepCell keeps the one it has.
    void placeRunner(int horse, int leftTwips, int cell);

private:
    void createControl(const scene::ControlRow& row);
    void stackControls();
    void chainTabOrder();
    void loadFirstPictures();
    void scalePictures();
    void styleScaledControls();
    void showRunner(size_t horse, int cell);

    QWidget& m_host;
    const Language m_language;
    SceneScale m_scale;
    std::array<QWidget*, scene::kControlCount> m_widgets{};
    // The scene's own style, so that the desktop's does not paint its controls in colours of its
    // own: the text boxes', the name list's field's and its open list's, which have no sizes of it
    // to scale; the other standard controls' until they take m_optionStyle.
    QStyle* m_fieldStyle;  // the host's child
    QStyle* m_optionStyle = nullptr;  // the buttons', the list's and the option buttons'; the host's child
    // The pictures left for finishStartUp, by the control that shows them.
    std::vector<std::pair<Picture*, QString>> m_laterPictures;
    bool m_startUpFinished = false;
    // Where the rules last put each runner (horse 1..4) and the cell it shows (kKeepCell: its own).
    std::array<int, game::kHorses + 1> m_runnerLeftTwips{};
    std::array<int, game::kHorses + 1> m_runnerCell{};
};
