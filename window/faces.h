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

// For a Qt that finds its faces in one folder of its own instead of through the system's font
// configuration (a Qt built without fontconfig): names, before the application starts, the
// program's resources as that folder, which hold no face file, so that Qt neither reads a system
// folder's faces nor warns of a missing folder; of the installed faces only Liberation Sans's file
// is then registered, where it is needed, else the carried stand-in. A folder named in
// QT_QPA_FONTDIR stays, and Qt reads its faces. Does nothing for a Qt with fontconfig.
void chooseFaceFolder();

// From now on, a face the window is given that is missing here is replaced by the available one
// at once, before any of its controls lays out text in it.
void useAvailableFaces(QWidget *window);
