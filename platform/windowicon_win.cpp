// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The icon the program's windows show, on Windows: the one the program file holds, which Windows
// shows by itself.
#include "platform/windowicon.h"

void useProgramIcon() { }
