// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What the layout logic needs of the window's controls, and the one reference through which it reaches them.
#pragma once

#include <QString>

// The logic holds each control by a pointer to its interface: a copy would slice off the control
// behind it, so none of these can be copied or moved.

// A control whose text the logic reads.
struct TextSource
{
    virtual ~TextSource() = default;
    virtual QString Text() const = 0;

protected:
    TextSource() = default;
    Q_DISABLE_COPY_MOVE(TextSource)
};

// A control whose text the logic reads and to which it gives the keyboard focus.
struct TextInput : TextSource
{
    virtual void SetFocus() = 0;
};

struct Caption
{
    virtual ~Caption() = default;
    virtual void SetCaption(const QString &text) = 0;

protected:
    Caption() = default;
    Q_DISABLE_COPY_MOVE(Caption)
};

struct Lines
{
    virtual ~Lines() = default;
    virtual void Clear() = 0;
    virtual void Add(const QString &line) = 0;

protected:
    Lines() = default;
    Q_DISABLE_COPY_MOVE(Lines)
};

struct PanelControls
{
    TextInput *edInput = nullptr;
    TextSource *sbukl = nullptr;
    Caption *errb = nullptr;
    Caption *errb1 = nullptr;
    Caption *errbukl = nullptr;
    Lines *side1 = nullptr;
    Lines *side2 = nullptr;
};

// Set by the main window when it is created; tests point it at stand-ins.
extern PanelControls *Panel;
