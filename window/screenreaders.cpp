// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What screen readers are told of the window beyond Qt's own description of its controls.
#include "window/screenreaders.h"

#include <QAccessible>
#include <QComboBox>
#include <QPointer>

#include <mutex>

#include "window/accessibilitybridge.h"
#include "window/droplistaccessible.h"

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

// Qt tells of a new choice as a change of the whole list, which a screen reader says in full at
// every Down and Up: its caption, its role and the size. So while the list has the focus, the entry
// chosen is told as focused, as the entries of an open list are, so that it is read at once, and
// alone; where the list shows screen readers no chosen entry, the choice is also the list's
// description, read with the list as the focus comes to it. The entry is told first: a screen
// reader reads no description of an object it no longer takes as focused.
void tellChoice(QComboBox *list, int index, bool described)
{
    QAccessibleInterface *entries = QAccessible::queryAccessibleInterface(list)->child(0);
    if (list->hasFocus() && entries && index >= 0 && index < entries->childCount()) {
        QAccessibleEvent focus(entries->child(index), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    if (described)
        list->setAccessibleDescription(list->itemText(index));
}

} // namespace

void nameDropDownListsByCaption()
{
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled,
                   [] { QAccessible::installFactory(&DropDownListAccessible::create); });
}

void supportScreenReaders(QWidget *window)
{
    QAccessible::installUpdateHandler(&tellScreenReaders);
    const bool described = describesChoice();
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        QObject::connect(list, &QComboBox::currentIndexChanged, list,
                         [list, described](int index) { tellChoice(list, index, described); });
    }
}
