// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What screen readers get of the page-count field: its six positions, blanks included, or nothing
// while it holds no digit.
#include "window/maskeditaccessible.h"

#include "window/maskedit.h"

MaskEditAccessible::MaskEditAccessible(MaskEdit *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

QAccessibleInterface *MaskEditAccessible::create(const QString &className, QObject *object)
{
    auto *field = qobject_cast<MaskEdit *>(object);
    return className == QLatin1String(MaskEdit::staticMetaObject.className()) && field
            ? new MaskEditAccessible(field)
            : nullptr;
}

MaskEdit *MaskEditAccessible::field() const
{
    return static_cast<MaskEdit *>(widget());
}

QString MaskEditAccessible::shownText() const
{
    return field()->maskedText().isEmpty() ? QString() : field()->displayText();
}

void *MaskEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State MaskEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field()->isReadOnly();
    state.readOnly = field()->isReadOnly();
    state.selectableText = true;
    return state;
}

// The value is the page count as the program reads it, less the blanks after the last digit.
QString MaskEditAccessible::text(QAccessible::Text type) const
{
    if (type != QAccessible::Value)
        return QAccessibleWidget::text(type);
    QString value = field()->maskedText();
    while (value.endsWith(u' '))
        value.chop(1);
    return value;
}

void MaskEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + field()->selectionLength();
    }
}

int MaskEditAccessible::selectionCount() const
{
    // Blanks selected in the empty text are no part of it.
    return field()->hasSelectedText() && characterCount() > 0 ? 1 : 0;
}

void MaskEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void MaskEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void MaskEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

// In the empty text the cursor may stand among the blanks, past the text's end: as it moves there,
// a screen reader says that the text is blank.
int MaskEditAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void MaskEditAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString MaskEditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return QString();
    return shownText().mid(startOffset, endOffset - startOffset);
}

int MaskEditAccessible::characterCount() const
{
    return int(shownText().size());
}

QRect MaskEditAccessible::characterRect(int offset) const
{
    const QRect rect = field()->positionRect(offset);
    return QRect(field()->mapToGlobal(rect.topLeft()), rect.size());
}

int MaskEditAccessible::offsetAtPoint(const QPoint &point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

// All six positions are always in view: there is nothing to scroll.
void MaskEditAccessible::scrollToSubstring(int, int) { }

QString MaskEditAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

// Qt's default look-ups would loop for ever over the blanks of the empty field: the pieces are
// found here, where the search ends at the text's ends.
QString MaskEditAccessible::piece(int offset, QAccessible::TextBoundaryType boundaryType,
                                  PiecePlace place, int *startOffset, int *endOffset) const
{
    // By convention -2 stands for the cursor's position and -1 for the text's end.
    if (offset == -2)
        offset = cursorPosition();
    else if (offset == -1)
        offset = characterCount();
    const TextPiece found = textPiece(shownText(), offset, boundaryType, place);
    *startOffset = found.start;
    *endOffset = found.end;
    return found.text;
}

QString MaskEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    return piece(offset, boundaryType, PiecePlace::Before, startOffset, endOffset);
}

QString MaskEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return piece(offset, boundaryType, PiecePlace::At, startOffset, endOffset);
}

QString MaskEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return piece(offset, boundaryType, PiecePlace::After, startOffset, endOffset);
}
