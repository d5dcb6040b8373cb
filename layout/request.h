// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The layout logic's state and the reading and checking of a layout request.
#pragma once

#include <QList>
#include <QString>

struct LayoutState
{
    qint32 PageCount = 0;
    qint32 HalfCount = 0;
    qint32 Remainder = 0;
    qint32 PagesToAdd = 0;
    qint32 BookletSize = 0;
    qint32 BookletCount = 0;
    QString Side1Text;
    QString Side2Text;
    QList<qint32> Side1Pages;
    QList<qint32> Side2Pages;
};

// The one record, alive for the whole run.
extern LayoutState State;

// Empties the message labels, both output lists and both line accumulators.
void ResetOutputs();

// Reads the page count and booklet size into State; may throw ConvertError.
void ReadInputs();

// True when the request may be laid out; otherwise its one message has been written.
bool CheckRequest();

// Writes how many pages the last booklet lacks.
void ShowPagesToAdd();
