// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The booklet plan of a request: the two side lists, or why there are none.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "layout/listings.h"

enum class ListingKind { ByBooklets, WholeBook };

// The page count or the booklet size was left empty; nothing was read.
struct MissingInput
{
};

// A page count smaller than one booklet.
struct TooFewPages
{
};

// A page count that leaves the last booklet short of pages.
struct PagesToAdd
{
    int count;
};

struct TooManyBooklets
{
    int count;
};

// A request read but refused: the reasons that come after both inputs were read as numbers.
using Refusal = std::variant<TooFewPages, PagesToAdd, TooManyBooklets>;

// An input that is not a whole number, as it was read: without the characters up to code 32 at
// its ends.
struct ConversionFailure
{
    std::string text;
};

using Outcome = std::variant<Listing, MissingInput, Refusal, ConversionFailure>;

// Plans a request from the page-count text and the booklet-size text as the user left them. A
// booklet-size text that is a number is one of the list's entries, 4 to 60 in steps of 4.
Outcome layOut(std::string_view pageCount, std::string_view bookletSize, ListingKind kind);
