// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two sheet-side sequences: which page goes on which side of which sheet.
#include "layout/sheetsides.h"

SheetSides sheetSides(int pageCount, int bookletSize)
{
    SheetSides sides;
    sides.first.reserve(pageCount / 2);
    sides.second.reserve(pageCount / 2);
    // Sheet t of a booklet of pages first to last carries last - 2t and first + 2t on its first
    // side, first + 2t + 1 and last - 2t - 1 on its second.
    for (int firstPage = 1; firstPage < pageCount; firstPage += bookletSize) {
        const int lastPage = firstPage + bookletSize - 1;
        for (int twiceSheet = 0; twiceSheet < bookletSize / 2; twiceSheet += 2) {
            sides.first.insert(sides.first.end(),
                               { lastPage - twiceSheet, firstPage + twiceSheet });
            sides.second.insert(sides.second.end(),
                                { firstPage + twiceSheet + 1, lastPage - twiceSheet - 1 });
        }
    }
    return sides;
}
