// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two sheet-side sequences: which page goes on which side of which sheet.
#pragma once

#include <vector>

// The pages printed on the first and on the second sides of the sheets, in printing order; the
// entries at one position of both belong to the same sheet.
struct SheetSides
{
    std::vector<int> first, second;
};

// The sides of a book of pageCount pages cut into booklets of bookletSize pages: the booklets in
// turn, the outermost sheet of each first. The booklet size is a positive multiple of 4 and the
// page count a multiple of it.
SheetSides sheetSides(int pageCount, int bookletSize);
