// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The window's controls as the layout logic sees them.
#include "window/windowcontrols.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "window/maskedit.h"
#include "window/ui_tpanelzelmora.h"

QString FieldInput::Text() const
{
    return field->maskedText();
}

void FieldInput::SetFocus()
{
    field->setFocus();
}

QString ListInput::Text() const
{
    return list->currentText();
}

void LabelCaption::SetCaption(const QString &text)
{
    label->setText(text);
}

void MemoLines::Clear()
{
    memo->clear();
}

void MemoLines::Add(const QString &line)
{
    // Written through a cursor of its own, so that the view stays at the first line.
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    if (!memo->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
}

WindowControls::WindowControls(const Ui::TPanelzelmora &ui)
    : edInput(ui.edInput),
      sbukl(ui.sbukl),
      errb(ui.errb),
      errb1(ui.errb1),
      errbukl(ui.errbukl),
      side1(ui.side1),
      side2(ui.side2),
      controls{ &edInput, &sbukl, &errb, &errb1, &errbukl, &side1, &side2 }
{
}
