// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two sheet-side sequences: which page goes on which side of which sheet.
#include "layout/sides.h"

#include "layout/request.h"

void BuildSides()
{
    State.Side1Pages.resize(State.HalfCount);
    State.Side2Pages.resize(State.HalfCount);
    // The write position runs on across booklets; each step fills both sides of one sheet.
    qint32 w = 0;
    for (qint32 k = 0; k < State.BookletCount; ++k) {
        for (qint32 c = 1; 2 * c <= State.BookletSize; c += 2) {
            State.Side1Pages[w] = (k + 1) * State.BookletSize - c + 1;
            State.Side1Pages[w + 1] = k * State.BookletSize + c;
            State.Side2Pages[w] = k * State.BookletSize + c + 1;
            State.Side2Pages[w + 1] = (k + 1) * State.BookletSize - c;
            w += 2;
        }
    }
}

void ReleaseSides()
{
    State.Side1Pages = QList<qint32>();
    State.Side2Pages = QList<qint32>();
}
