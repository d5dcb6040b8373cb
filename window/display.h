// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Where the window is shown: the platforms Qt tries, and what the program says where none works.
#pragma once

#include <QApplication>

#include <memory>

// Creates the application object, in which Qt chooses the platform that shows the window. Where
// QT_QPA_PLATFORM names none, Qt is given its list: X first, also in a Wayland session that
// serves X programs, then Wayland. Where no platform of the list can show the window, the program
// says why in one line and ends with exit code 1, where Qt would abort; where one can, the
// complaints of those tried before it are dropped and Qt's other messages written as usual.
std::unique_ptr<QApplication> createApplication(int &argc, char **argv);
