// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The six-position page-count field: digits only, blanks where no digit is.
#pragma once

#include <QLineEdit>

#include "layout/pagefield.h"

class QMenu;

class MaskEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MaskEdit(QWidget *parent = nullptr);

    // The six positions less the blanks before the first digit; empty when no digit is there.
    QString maskedText() const;

    // Fills the positions from the cursor on, a blank for each non-digit; the rest is dropped.
    void pasteText(const QString &text);

    // Where the character at a position is drawn, in the field's own coordinates.
    QRect positionRect(int position) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Makes the menu's Paste entry fill the positions as pasteText() does.
    void redirectPaste(QMenu *menu);
    int afterLastDigit() const;
    void followControl();

    // The field's rules, kept in step with what the control shows.
    PageField rules;
};
