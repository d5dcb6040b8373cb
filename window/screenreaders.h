// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What screen readers are told of the window beyond Qt's own description of its controls.
#pragma once

class QWidget;

// Has screen readers name each drop-down list by its caption alone, as they name the other inputs,
// where Qt would name it by its choice. Called before any list is made: Qt keeps the description it
// has made of an object, and makes one as the list is filled.
void nameDropDownListsByCaption();

// Each drop-down list's choice is told as it changes, as the Qt the program runs with needs, and a
// text's cursor only once the focus in that text has been told.
void supportScreenReaders(QWidget *window);
