// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The application title, taken from the executable's file name.
#pragma once

#include <QString>

// The executable's file name without folder, cut at its first full stop, later letters in lower case.
QString titleFromFileName(const QString &fileName);
QString applicationTitle();
