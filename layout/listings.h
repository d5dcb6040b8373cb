// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two ways of cutting the sheet sides into lines: per booklet, and the whole book.
#pragma once

#include <string>
#include <vector>

#include "layout/sheetsides.h"

// Every text the core takes or gives is UTF-8 in a std::string; each window converts at its edge.

// The lines of the first-side and of the second-side list: a heading, then its page numbers.
struct Listing
{
    std::vector<std::string> side1, side2;

    bool operator==(const Listing &) const = default;
};

// One line per booklet, headed by the booklet's number.
Listing listByBooklets(const SheetSides &sides, int bookletSize);

// Numbered lines of the whole book, each closing once the second side's text grows too long.
Listing listWholeBook(const SheetSides &sides);
