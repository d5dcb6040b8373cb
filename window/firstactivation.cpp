// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The window's first activation.
#include "window/firstactivation.h"

#include <QEvent>
#include <QWidget>

namespace {

class FirstActivationFilter : public QObject
{
    Q_OBJECT

public:
    FirstActivationFilter(QWidget *window, std::function<void()> onActivation)
        : QObject(window), handler(std::move(onActivation))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Later activations only return the focus to the control that had it; Qt does that itself.
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            deleteLater();
            handler();
        }
        return false;
    }

private:
    std::function<void()> handler;
};

} // namespace

void onFirstActivation(QWidget *window, const std::function<void()> &handler)
{
    new FirstActivationFilter(window, handler);
}

#include "firstactivation.moc"
