// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The real main window, created fresh for a test and shown active on the offscreen platform.
// Tests call initializeApplication() once, in initTestCase(), as the program's start does.
#pragma once

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

#include "platform/application.h"
#include "platform/centring.h"
#include "window/tpanelzelmora.h"

class WindowFixture
{
public:
    WindowFixture()
    {
        window = std::make_unique<TPanelzelmora>();
        showCentered(window.get());
        QApplication::setActiveWindow(window.get());
        ok = QTest::qWaitForWindowActive(window.get());
    }

    // Types the page count position by position (a blank skips one) and picks the booklet size.
    void enter(const QString &positions, const QString &size) const
    {
        window->edInput->setText(QString());
        window->edInput->setFocus();
        window->edInput->home(false);
        for (const QChar c : positions) {
            if (c == u' ')
                QTest::keyClick(window->edInput, Qt::Key_Right);
            else
                QTest::keyClick(window->edInput, c.toLatin1());
        }
        window->sbukl->setCurrentIndex(window->sbukl->findText(size));
    }

    QStringList lines(QPlainTextEdit *memo) const
    {
        return memo->document()->isEmpty() ? QStringList() : memo->toPlainText().split(u'\n');
    }

    TPanelzelmora *operator->() const { return window.get(); }
    TPanelzelmora *get() const { return window.get(); }
    bool ok = false;

private:
    std::unique_ptr<TPanelzelmora> window;
};
