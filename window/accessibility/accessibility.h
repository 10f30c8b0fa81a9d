// accessibility.h: what assistive tools (a screen reader) see of the game's own kinds of control.
// SPDX-FileCopyrightText: 2026 The Ippodrom developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Stage;

// Hot spots read as push buttons named by their tooltip's words, with a press action and the
// key of their command, described by what the command does; a disabled one is not sensitive.
// Panels read as groupings, not as windows of their own; the pictures and the focus frame are not
// in the tree at all; announcements are notifications. Safe to call more than once; call it before
// the window and its controls are made, as Qt keeps the first face it gives an object.
void installGameAccessibility();

// Names what the screen shows by position only: each field by the label before it (also its
// labelled-by relation), the credits panel and the horses' group by the captions they never show.
// An empty text field taking the focus is spoken too, with its label.
void describeForScreenReader(const Stage& stage);
