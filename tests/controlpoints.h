// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Where the end-to-end tests click: the middle of each control, in the window's client area.
#pragma once

#include <QPoint>

inline const QPoint fieldAt(25, 34);
inline const QPoint sizeListAt(21, 82);
inline const QPoint wholeBookAt(161, 220);
inline const QPoint byBookletsAt(161, 252);
inline const QPoint clearAt(45, 436);
inline const QPoint exitAt(189, 436);
inline const QPoint side1At(468, 128);
inline const QPoint side2At(468, 344);
