// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The group boxes' frames: an etched line, with the window's colour inside.
#include "window/frames.h"

#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

class EtchedFrameStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameGroupBox)
            qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

void useEtchedFrames(QWidget *window)
{
    auto *style = new EtchedFrameStyle;
    style->setParent(window);
    for (QGroupBox *box : window->findChildren<QGroupBox *>())
        box->setStyle(style);
}
