// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What Qt's bridge to the screen readers of X11 and Wayland (AT-SPI) passes on. The package built
// against one Qt runs with a newer one too: the Qt it runs with decides.
#include "window/accessibilitybridge.h"

#include <QAccessible>
#include <QVersionNumber>
#include <QWidget>

namespace {

bool runsWithQtFrom(int major, int minor)
{
    return QVersionNumber::fromString(QLatin1String(qVersion())) >= QVersionNumber(major, minor);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
using AnnouncementEvent = QAccessibleAnnouncementEvent;
#else
// Qt 6.8's announcement, for the program built against an older Qt that runs with 6.8 or later (the
// Debian package built on Debian 12 runs on Debian 13): the same type number, and the same members
// in the same order, which Qt keeps unchanged within Qt 6, so that Qt's bridge reads this event as
// its own. Without it, the description such a program would give instead is one a screen reader
// may have read a moment before and not read again.
class AnnouncementEvent : public QAccessibleEvent
{
public:
    AnnouncementEvent(QObject *object, const QString &text)
        : QAccessibleEvent(object, QAccessible::InvalidEvent), message(text)
    {
        m_type = static_cast<QAccessible::Event>(0x80D0);
    }

    QString message;
    // Polite: said once the screen reader has said what it is saying.
    int politeness = 0;
};
#endif

} // namespace

// Announcements came with Qt 6.8.
bool canAnnounce()
{
    return runsWithQtFrom(6, 8);
}

void announce(QWidget *window, const QString &text)
{
    AnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
}

// Before Qt 6.5 the list shows screen readers no chosen entry.
bool describesChoice()
{
    return !runsWithQtFrom(6, 5);
}
