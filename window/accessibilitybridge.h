// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What Qt's bridge to the screen readers passes on beyond its description of the controls.
#pragma once

class QString;
class QWidget;

// Whether announce() reaches screen readers here. Where it does not, a text to be announced must
// reach them some other way.
bool canAnnounce();

// Has screen readers say the text once, without moving the focus: the window's own words for what
// has just happened in it.
void announce(QWidget *window, const QString &text);

// Whether a drop-down list's choice must also be its description: where the list shows screen
// readers no chosen entry, they read the choice with the list only as its description.
bool describesChoice();
