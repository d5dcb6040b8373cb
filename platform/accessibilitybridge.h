// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What the platform's bridge to screen readers passes on beyond Qt's description of the controls.
#pragma once

class QString;
class QWidget;

// Whether announce() reaches screen readers here. Where it does not, a text to be announced must
// reach them some other way.
bool canAnnounce();

// Has screen readers say the text once, without moving the focus: the window's own words for what
// has just happened in it.
void announce(QWidget *window, const QString &text);

// Whether Qt's own description of a drop-down list names the list by its choice: a screen reader
// that reads a list's caption, name and value then says the choice twice.
bool namesListsByChoice();

// What the program must tell screen readers of a drop-down list's new choice beyond what Qt tells.
enum class ChoiceTelling {
    // The choice announced where announce() reaches screen readers, in place of Qt's own telling,
    // which names an entry of the closed list, no part of the window's tree there. Elsewhere Qt
    // tells of it.
    Announcement,
    // The entry chosen, told as focused while the list has the focus.
    FocusedEntry,
    // That, and the choice as the list's description, read with the list as the focus comes to it.
    FocusedEntryAndDescription,
};
ChoiceTelling choiceTelling();
