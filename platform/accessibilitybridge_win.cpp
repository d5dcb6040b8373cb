// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What Qt's bridge to the screen readers of Windows (UI Automation) passes on.
#include "platform/accessibilitybridge.h"

// Qt's bridge tells of a new choice as the selection of the list's entry, which readers say; the
// entries of the closed list are no part of the window's tree there, and are not told as focused.
ChoiceTelling choiceTelling()
{
    return ChoiceTelling::Nothing;
}
