// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What Qt's bridge to the screen readers of X11 and Wayland (AT-SPI) passes on. The package built
// against one Qt runs with a newer one too: the Qt it runs with decides.
#include "platform/accessibilitybridge.h"

#include <QVersionNumber>

namespace {

bool runsWithQtFrom(int major, int minor)
{
    return QVersionNumber::fromString(QLatin1String(qVersion())) >= QVersionNumber(major, minor);
}

} // namespace

// Qt tells of a new choice as a change of the whole list, which a screen reader says in full at
// every Down and Up: its caption, then the size twice over, as the list's name and as its value. An
// entry told as focused is said alone. Before Qt 6.5 the list shows screen readers no chosen entry:
// they read the choice with the list only as its description.
ChoiceTelling choiceTelling()
{
    return runsWithQtFrom(6, 5) ? ChoiceTelling::FocusedEntry
                                : ChoiceTelling::FocusedEntryAndDescription;
}
