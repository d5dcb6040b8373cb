// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The error box, and the binding of clicks to handlers whose errors it shows.
#include "window/errorbox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <exception>

#include "layout/applicationtitle.h"
#include "layout/messages.h"
#include "window/coretext.h"

using namespace Qt::StringLiterals;

QString applicationTitle()
{
    const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return toQString(titleFromFileName(toCoreText(fileName)));
}

void showErrorBox(QWidget *window, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), message + u'.', QMessageBox::Ok,
                    window);
    box.exec();
}

void runHandler(QWidget *window, const std::function<void()> &handler)
{
    // Qt is built without exception support: nothing may unwind through its event code.
    try {
        handler();
    } catch (const std::exception &error) {
        showErrorBox(window, QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorBox(window, toQString(unexpectedErrorMessage()));
    }
}
