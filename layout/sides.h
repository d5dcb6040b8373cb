// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two sheet-side sequences: which page goes on which side of which sheet.
#pragma once

// Fills State.Side1Pages and State.Side2Pages for a request that passed CheckRequest.
void BuildSides();

// Empties both sequences and frees their storage.
void ReleaseSides();
