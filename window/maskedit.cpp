// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The six-position page-count field: digits only, blanks where no digit is.
#include "window/maskedit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

MaskEdit::MaskEdit(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    connect(this, &QLineEdit::inputRejected, qApp, &QApplication::beep);
}

QString MaskEdit::maskedText() const
{
    // QLineEdit::text() drops every blank, so "1 2" would read as 12: read the positions themselves.
    const QString positions = displayText();
    qsizetype first = 0;
    while (first < positions.size() && positions.at(first) == u' ')
        ++first;
    return positions.sliced(first);
}

void MaskEdit::pasteText(const QString &text)
{
    QString filled;
    filled.reserve(text.size());
    for (const QChar c : text)
        filled += (c >= u'0' && c <= u'9') ? c : u' ';
    insert(filled);
}

void MaskEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteText(QApplication::clipboard()->text());
        return;
    }
    if (event->key() == Qt::Key_Escape && isModified()) {
        setText(contentsOnFocus);
        return;
    }
    // The mask would take a blank as an empty position; the field takes digits only.
    if (event->text() == u" "_s) {
        emit inputRejected();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskEdit::focusInEvent(QFocusEvent *event)
{
    contentsOnFocus = displayText();
    QLineEdit::focusInEvent(event);
    // Emptying the field leaves the cursor after the sixth blank, where no digit can go.
    if (maskedText().isEmpty())
        home(false);
}

void MaskEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        deselect();
        pasteText(clipboard->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The standard menu's Paste item, known by the shortcut it shows whatever the language.
QAction *MaskEdit::pasteAction(QMenu *menu)
{
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *action : menu->actions()) {
        if (action->text().endsWith(u'\t' + shortcut))
            return action;
    }
    return nullptr;
}

void MaskEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *paste = pasteAction(menu)) {
        disconnect(paste, nullptr, this, nullptr);
        connect(paste, &QAction::triggered, this,
                [this] { pasteText(QApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}
