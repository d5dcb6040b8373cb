// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Labels that take the width of their text.
#include "window/autosize.h"

#include <QLabel>

void applyAutoSize(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->property("autoSize").toBool())
            label->resize(label->sizeHint().width(), label->height());
    }
}
