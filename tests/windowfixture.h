// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The real main window, created fresh for a test and shown active on the offscreen platform; its
// controls are found by their names in the form, as a user finds them by their captions.
// Tests call initializeApplication() once, in initTestCase(), as the program's start does.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "window/accessibilitybridge.h"
#include "window/application.h"
#include "window/centring.h"
#include "window/mainwindow.h"
#include "window/maskedit.h"

class WindowFixture
{
public:
    WindowFixture()
    {
        window = std::make_unique<MainWindow>();
        showCentered(window.get());
        // Without a window manager on an X screen the window asks for the focus itself.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ok = QTest::qWaitForWindowActive(window.get());
    }

    QLabel *pageCountLabel() const { return control<QLabel>("pageCountLabel"); }
    QLabel *bookletSizeLabel() const { return control<QLabel>("bookletSizeLabel"); }
    QLabel *side1Label() const { return control<QLabel>("side1Label"); }
    QLabel *side2Label() const { return control<QLabel>("side2Label"); }
    MaskEdit *pageCountField() const { return control<MaskEdit>("pageCountField"); }
    QComboBox *bookletSizeList() const { return control<QComboBox>("bookletSizeList"); }
    QPushButton *wholeBookButton() const { return control<QPushButton>("wholeBookButton"); }
    QPushButton *byBookletsButton() const { return control<QPushButton>("byBookletsButton"); }
    QPushButton *clearButton() const { return control<QPushButton>("clearButton"); }
    QPushButton *exitButton() const { return control<QPushButton>("exitButton"); }
    QLabel *messageLine1() const { return control<QLabel>("messageLine1"); }
    QLabel *messageLine2() const { return control<QLabel>("messageLine2"); }
    QLabel *messageLine3() const { return control<QLabel>("messageLine3"); }
    QList<QLabel *> messageLines() const
    {
        return { messageLine1(), messageLine2(), messageLine3() };
    }
    QPlainTextEdit *side1List() const { return control<QPlainTextEdit>("side1List"); }
    QPlainTextEdit *side2List() const { return control<QPlainTextEdit>("side2List"); }
    QGroupBox *sidesBox() const { return control<QGroupBox>("sidesBox"); }

    // What screen readers are given to say of the last command's outcome with the field: empty
    // where the platform announces it.
    QString toldOutcome() const { return description(pageCountField()); }

    static QString description(QWidget *widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }

    // Types the page count position by position (a blank skips one) and picks the booklet size.
    void enter(const QString &positions, const QString &size) const
    {
        MaskEdit *field = pageCountField();
        field->setText(QString());
        field->setFocus();
        field->home(false);
        for (const QChar c : positions) {
            if (c == u' ')
                QTest::keyClick(field, Qt::Key_Right);
            else
                QTest::keyClick(field, c.toLatin1());
        }
        bookletSizeList()->setCurrentIndex(bookletSizeList()->findText(size));
    }

    static QStringList lines(QPlainTextEdit *list)
    {
        return list->document()->isEmpty() ? QStringList() : list->toPlainText().split(u'\n');
    }

    MainWindow *operator->() const { return window.get(); }
    MainWindow *get() const { return window.get(); }
    bool ok = false;

private:
    template <class Control>
    Control *control(const char *name) const
    {
        auto *found = window->findChild<Control *>(QLatin1StringView(name));
        Q_ASSERT(found);
        return found;
    }

    std::unique_ptr<MainWindow> window;
};
