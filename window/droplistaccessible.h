// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What screen readers get of a drop-down list where Qt would name it by its choice.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

// Qt names a drop-down list by its choice on Linux, or by its caption while nothing is chosen, and
// a screen reader that reads a list's caption, name and value says the choice twice, or the
// caption twice while nothing is chosen (it takes the name for the value then). This description
// names the list by its caption, and by nothing while nothing is chosen: the caption reaches the
// screen reader as the list's label all the same. Its choice is its value alone; its one child is
// the list of entries, as in Qt's own.
class DropDownListAccessible : public QAccessibleWidget
{
public:
    explicit DropDownListAccessible(QComboBox *list);

    // For QAccessible::installFactory: the description of a drop-down list whose entries cannot be
    // edited, nothing for other classes.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *list() const;
};
