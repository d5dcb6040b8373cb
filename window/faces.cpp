// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The window's face and its stand-in where that face is not installed.
#include "window/faces.h"

#include <QEvent>
#include <QFontDatabase>
#include <QWidget>

QFont availableFace(const QFont &requested)
{
    // Asking for a face that is not installed sets the font system searching its fallbacks, which
    // costs more than all the rest of the program's start-up: the stand-in is chosen here instead.
    // Only the one family is looked up: the list of all families would read every installed face.
    if (!QFontDatabase::styles(requested.family()).isEmpty())
        return requested;
    QFont standIn = requested;
    standIn.setFamily(standInFaceFamily);
    return standIn;
}

QFont windowFace()
{
    return availableFace(QFont(windowFaceFamily, windowFaceSize));
}

namespace {

// Puts the available face in place of a missing one as soon as the window is given it.
class FaceFilter : public QObject
{
    Q_OBJECT

public:
    explicit FaceFilter(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange) {
            auto *window = static_cast<QWidget *>(watched);
            const QFont available = availableFace(window->font());
            if (available != window->font())
                window->setFont(available);
        }
        return false;
    }
};

} // namespace

void useAvailableFaces(QWidget *window)
{
    new FaceFilter(window);
}

#include "faces.moc"
