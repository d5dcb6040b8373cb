// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two ways of cutting the sheet sides into lines: per booklet, and the whole book.
#pragma once

#include <QStringList>

#include "layout/sheetsides.h"

// The lines of the first-side and of the second-side list: a heading, then its page numbers.
struct Listing
{
    QStringList side1, side2;
};

// One line per booklet, headed by the booklet's number.
Listing listByBooklets(const SheetSides &sides, qint32 bookletSize);

// Numbered lines of the whole book, each closing once the second side's text grows too long.
Listing listWholeBook(const SheetSides &sides);
