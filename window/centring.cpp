// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Showing a window centred on its screen.
#include "window/centring.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace {

// Moves the window so that its frame, as far as it is known, is centred on its screen.
void centre(QWidget *window)
{
    const QRect screen = window->screen()->availableGeometry();
    // The window's own frame position: the widget's may still count a frame of none.
    QWindow *handle = window->windowHandle();
    const QSize frame = handle->frameGeometry().size();
    handle->setFramePosition(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame, screen).topLeft());
}

// X window managers put their frame round a window only as they show it: once the window is
// shown, it is centred again with its frame.
class CentreWhenFramed : public QObject
{
public:
    explicit CentreWhenFramed(QWidget *shown) : QObject(shown), window(shown)
    {
        shown->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            watched->removeEventFilter(this);
            deleteLater();
            centre(window);
        }
        return false;
    }

private:
    QWidget *window;
};

} // namespace

void showCentered(QWidget *window)
{
    window->winId();
    centre(window);
    if (window->windowHandle()->frameMargins().isNull())
        new CentreWhenFramed(window);
    window->show();
}
