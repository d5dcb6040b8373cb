// The real main window, created fresh for a test and shown active on the offscreen platform.
// Tests call initializeApplication() once, in initTestCase(), as the program's start does.
#pragma once

#include <QApplication>
#include <QTest>

#include <memory>

#include "window/platform.h"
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

    TPanelzelmora *operator->() const { return window.get(); }
    TPanelzelmora *get() const { return window.get(); }
    bool ok = false;

private:
    std::unique_ptr<TPanelzelmora> window;
};
