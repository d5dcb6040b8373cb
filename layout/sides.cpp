// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two sheet-side sequences: which page goes on which side of which sheet.
#include "layout/sides.h"

#include "layout/request.h"

void BuildSides()
{
    State.Side1Pages.resize(State.HalfCount);
    State.Side2Pages.resize(State.HalfCount);
    // Each sheet fills two positions of both sequences: the booklets in turn, the outermost sheet
    // of each first.
    const qint32 sheetsPerBooklet = State.BookletSize / 4;
    for (qint32 booklet = 0; booklet < State.BookletCount; ++booklet) {
        const qint32 firstPage = booklet * State.BookletSize + 1;
        const qint32 lastPage = firstPage + State.BookletSize - 1;
        for (qint32 sheet = 0; sheet < sheetsPerBooklet; ++sheet) {
            const qint32 position = 2 * (booklet * sheetsPerBooklet + sheet);
            State.Side1Pages[position] = lastPage - 2 * sheet;
            State.Side1Pages[position + 1] = firstPage + 2 * sheet;
            State.Side2Pages[position] = firstPage + 2 * sheet + 1;
            State.Side2Pages[position + 1] = lastPage - 2 * sheet - 1;
        }
    }
}

void ReleaseSides()
{
    State.Side1Pages = QList<qint32>();
    State.Side2Pages = QList<qint32>();
}
