// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// A click whose error box, if its command opens one, is answered and reported.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// What the error box showed; shown stays false when the command opened none.
struct ErrorBoxAnswer
{
    bool shown = false;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    bool appModal = false;
};

// Clicks the button and answers the error box its command opens. The answering timer belongs to
// this one click: a command that opens no box leaves nothing behind to answer a later one.
inline ErrorBoxAnswer clickAnsweringErrorBox(QAbstractButton *button)
{
    ErrorBoxAnswer answer;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&answer, &timer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer.stop();
        answer.shown = true;
        answer.caption = box->windowTitle();
        answer.text = box->text();
        answer.icon = box->icon();
        answer.buttons = box->buttons().size();
        answer.appModal = box->windowModality() == Qt::ApplicationModal;
        QTest::keyClick(box, Qt::Key_Enter);
    });
    timer.start(0);
    QTest::mouseClick(button, Qt::LeftButton);
    return answer;
}
