// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What screen readers get of a drop-down list where Qt would name it by its choice.
#include "window/droplistaccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

DropDownListAccessible::DropDownListAccessible(QComboBox *list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{
}

QAccessibleInterface *DropDownListAccessible::create(const QString &className, QObject *object)
{
    auto *list = qobject_cast<QComboBox *>(object);
    return className == QLatin1String(QComboBox::staticMetaObject.className()) && list
                    && !list->isEditable()
            ? new DropDownListAccessible(list)
            : nullptr;
}

QComboBox *DropDownListAccessible::list() const
{
    return static_cast<QComboBox *>(widget());
}

QAccessible::State DropDownListAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = list()->view()->isVisible();
    return state;
}

// The name is the caption's (QAccessibleWidget's) once a choice is made, the value the choice.
QString DropDownListAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return list()->currentText();
    if (type == QAccessible::Name && list()->currentIndex() < 0)
        return QString();
    return QAccessibleWidget::text(type);
}

int DropDownListAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *DropDownListAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
}

int DropDownListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == list()->view() ? 0 : -1;
}

// Both open the list, or close it where it is open.
QStringList DropDownListAccessible::actionNames() const
{
    return { showMenuAction(), pressAction() };
}

void DropDownListAccessible::doAction(const QString &actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (list()->view()->isVisible())
        list()->hidePopup();
    else
        list()->showPopup();
}
