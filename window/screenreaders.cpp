// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What screen readers are told of the window beyond Qt's own description of its controls.
#include "window/screenreaders.h"

#include <QAccessible>
#include <QComboBox>
#include <QPointer>

namespace {

QPointer<QObject> toldFocus;

// A screen reader takes a cursor that moves in a text not yet told to have the focus as that
// text's focus, silently, and then passes over the focus itself when it is told. Qt moves the
// page-count field's cursor before it tells of the focus (when the field is emptied, and as the
// focus arrives), so that the field was not announced when the focus came back to it: such moves
// are not told. Every other event goes on to Qt's own bridge to the screen readers, which takes
// the events while no handler is installed.
void tellScreenReaders(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        toldFocus = event->object();
    else if (event->type() == QAccessible::TextCaretMoved && event->object() != toldFocus)
        return;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&tellScreenReaders);
}

// Qt 6.4 tells screen readers of a new choice only as a new name, which they take for a repeat of
// what the list already said, and shows them no chosen entry. So the choice is the list's
// description, read with the list as the focus comes to it; and while the list has the focus, the
// entry chosen is told as focused, as the entries of an open list are, so that it is read at once.
// The entry is told first: Qt 6.4 tells of a new description in a form that a screen reader fails
// to read out, and it reads none of an object it no longer takes as focused.
void tellChoice(QComboBox *list, int index)
{
    QAccessibleInterface *entries = QAccessible::queryAccessibleInterface(list)->child(0);
    if (list->hasFocus() && entries && index >= 0 && index < entries->childCount()) {
        QAccessibleEvent focus(entries->child(index), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    list->setAccessibleDescription(list->itemText(index));
}

} // namespace

void supportScreenReaders(QWidget *window)
{
    QAccessible::installUpdateHandler(&tellScreenReaders);
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        QObject::connect(list, &QComboBox::currentIndexChanged, list,
                         [list](int index) { tellChoice(list, index); });
    }
}
