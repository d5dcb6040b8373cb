// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What screen readers get of the page-count field: its six positions, blanks included, or nothing
// while it holds no digit.
#pragma once

#include <QAccessibleWidget>

#include "window/textpieces.h"

class MaskEdit;

// Qt's own description of a line edit reads its text without the blanks of empty positions, so
// that "1 2" would be read as 12: this one reads the positions as the field shows them. A field
// without a digit reads as an empty text, as a sighted user sees it: a screen reader says such a
// text is blank, where six blanks would be read as silence.
class MaskEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit MaskEditAccessible(MaskEdit *field);

    // For QAccessible::installFactory: the description of a MaskEdit, nothing for other classes.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;

private:
    MaskEdit *field() const;
    QString shownText() const;
    QString piece(int offset, QAccessible::TextBoundaryType boundaryType, PiecePlace place,
                  int *startOffset, int *endOffset) const;
};
