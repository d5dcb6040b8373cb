// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The form's drop-down lists: lines of the height it stores, the wheel only while focused.
#include "window/droplists.h"

#include <QComboBox>
#include <QEvent>
#include <QStyledItemDelegate>

namespace {

class LineHeightDelegate : public QStyledItemDelegate
{
public:
    LineHeightDelegate(int lineHeight, QObject *parent)
        : QStyledItemDelegate(parent), height(lineHeight)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), height };
    }

private:
    int height;
};

// The wheel turned over a list on its way elsewhere would change the choice unnoticed.
class FocusedWheelFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::Wheel && !static_cast<QWidget *>(watched)->hasFocus();
    }
};

} // namespace

void applyDropDownLists(QWidget *window)
{
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        const int height = list->property("itemHeight").toInt();
        if (height > 0)
            list->setItemDelegate(new LineHeightDelegate(height, list));
        list->installEventFilter(new FocusedWheelFilter(list));
    }
}
