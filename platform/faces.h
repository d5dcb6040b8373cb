// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The window's face and its stand-in where that face is not installed.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The face the window's form asks for, in points.
inline const QString windowFaceFamily = QStringLiteral("MS Sans Serif");
inline constexpr int windowFaceSize = 8;
// Windows' own scalable face with the metrics of the window's face.
inline const QString scalableFaceFamily = QStringLiteral("Microsoft Sans Serif");
// Where both are missing: one with Cyrillic glyphs and close metrics, installed or, failing
// that, carried in the program.
inline const QString standInFaceFamily = QStringLiteral("Liberation Sans");

// The face asked for where it is installed and scales smoothly; otherwise, in the same size and
// style, the scalable face, else the installed stand-in, else the carried stand-in, which is then
// registered for this run.
QFont availableFace(const QFont &requested);

// The window's face as available here.
QFont windowFace();

// From now on, a face the window is given that is missing here is replaced by the available one
// at once, before any of its controls lays out text in it.
void useAvailableFaces(QWidget *window);
