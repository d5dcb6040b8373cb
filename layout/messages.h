// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Every message the window gives: in its three message lines and in its error box.
#pragma once

#include <string>

#include "layout/plan.h"

// The texts of the three message lines, top to bottom; an empty text leaves its line blank.
struct MessageLines
{
    std::string line1, line2, line3;

    bool operator==(const MessageLines &) const = default;
};

MessageLines missingInputMessage();
MessageLines refusalMessage(const Refusal &refusal);

// A message as a screen reader says it: its lines as one text.
std::string spokenMessage(const MessageLines &message);
// What a screen reader says of a listing, which a sighted user sees fill the two lists.
std::string spokenListing(const Listing &listing);

// For the error box, which adds the full stop.
std::string conversionFailureMessage(const ConversionFailure &failure);
std::string unexpectedErrorMessage();
