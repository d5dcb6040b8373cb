// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The window's controls as the layout logic sees them.
#pragma once

#include "layout/panel.h"

class MaskEdit;
class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace Ui {
class TPanelzelmora;
}

class FieldInput : public TextInput
{
public:
    explicit FieldInput(MaskEdit *control) : field(control) { }
    QString Text() const override;
    void SetFocus() override;

private:
    MaskEdit *field;
};

class ListInput : public TextSource
{
public:
    explicit ListInput(QComboBox *control) : list(control) { }
    QString Text() const override;

private:
    QComboBox *list;
};

class LabelCaption : public Caption
{
public:
    explicit LabelCaption(QLabel *control) : label(control) { }
    void SetCaption(const QString &text) override;

private:
    QLabel *label;
};

class MemoLines : public Lines
{
public:
    explicit MemoLines(QPlainTextEdit *control) : memo(control) { }
    void Clear() override;
    void Add(const QString &line) override;

private:
    QPlainTextEdit *memo;
};

// Adapters over the named controls of one window, gathered for the layout logic.
class WindowControls
{
    // The panel points at the adapters inside this object: a copy would point into the original.
    Q_DISABLE_COPY_MOVE(WindowControls)

public:
    explicit WindowControls(const Ui::TPanelzelmora &ui);
    PanelControls *panel() { return &controls; }

private:
    FieldInput edInput;
    ListInput sbukl;
    LabelCaption errb, errb1, errbukl;
    MemoLines side1, side2;
    PanelControls controls;
};
