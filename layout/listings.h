// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two layout commands: the listing by booklets and the whole-book listing.
#pragma once

// Lists both sides booklet by booklet.
void ListByBooklets();

// Lists both sides of the whole book in numbered lines of limited length.
void ListWholeBook();
