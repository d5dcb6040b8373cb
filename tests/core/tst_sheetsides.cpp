// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two sheet-side sequences, held to their properties for every request that passes the checks.
#include <doctest/doctest.h>

#include <algorithm>
#include <numeric>

#include "layout/sheetsides.h"
#include "planmodel.h"

namespace {

// The range must lie within the pages, as nothing is checked here; the callers first require the
// full length of each side.
std::vector<int> slice(const std::vector<int> &pages, std::size_t from, std::size_t count)
{
    return std::vector<int>(pages.begin() + from, pages.begin() + from + count);
}

} // namespace

TEST_CASE("the sides of a few books, in part")
{
    struct Row
    {
        const char *name;
        int pages, size;
        std::size_t from;
        std::vector<int> side1, side2;
    };
    // The rows for large books check only a part, starting at index from. With booklets of 60 each
    // side holds 30 numbers of every booklet, so the second booklet starts at 30, the tenth at
    // 270, and the last six numbers of the 300 start at 294.
    const Row rows[] = {
        { "one sheet", 4, 4, 0, { 4, 1 }, { 2, 3 } },
        { "two booklets of one sheet", 8, 4, 0, { 4, 1, 8, 5 }, { 2, 3, 6, 7 } },
        { "two booklets of two sheets",
          16,
          8,
          0,
          { 8, 1, 6, 3, 16, 9, 14, 11 },
          { 2, 7, 4, 5, 10, 15, 12, 13 } },
        { "three sheets", 12, 12, 0, { 12, 1, 10, 3, 8, 5 }, { 2, 11, 4, 9, 6, 7 } },
        { "largest: start", 600, 60, 0, { 60, 1, 58, 3, 56, 5 }, { 2, 59, 4, 57, 6, 55 } },
        { "largest: second booklet", 600, 60, 30, { 120, 61 }, { 62, 119 } },
        { "largest: tenth booklet", 600, 60, 270, { 600, 541 }, { 542, 599 } },
        { "largest: end",
          600,
          60,
          294,
          { 576, 565, 574, 567, 572, 569 },
          { 566, 575, 568, 573, 570, 571 } },
    };
    for (const Row &row : rows) {
        INFO(std::string(row.name));
        const SheetSides sides = sheetSides(row.pages, row.size);
        REQUIRE(sides.first.size() == std::size_t(row.pages / 2));
        REQUIRE(sides.second.size() == std::size_t(row.pages / 2));
        CHECK(slice(sides.first, row.from, row.side1.size()) == row.side1);
        CHECK(slice(sides.second, row.from, row.side2.size()) == row.side2);
    }
}

TEST_CASE("every passing request: the model, the sheets' pages, each page once, the folded book")
{
    for (int size = 4; size <= 60; size += 4) {
        // Ten booklets are the most that pass the checks.
        for (int booklets = 1; booklets <= 10; ++booklets) {
            const int pages = size * booklets;
            CAPTURE(pages);
            CAPTURE(size);
            const SheetSides sides = sheetSides(pages, size);
            const std::vector<int> &side1 = sides.first, &side2 = sides.second;
            const PlanModel::Sides model = PlanModel::sidesFor(pages, size);
            REQUIRE(side1 == model.first);
            REQUIRE(side2 == model.second);

            // Half of a booklet's pages lie on each side, so this many numbers in a row belong to
            // one booklet.
            const int h = size / 2;
            for (int p = 0; p < pages / 2; ++p) {
                // The booklet's index, its first page and its last. With size 8 and p = 5, h is 4,
                // so k is 1 and the pages run from 9 to 16.
                const int k = p / h, F = k * size + 1, L = (k + 1) * size;
                for (const int page : { side1.at(p), side2.at(p) }) {
                    REQUIRE(page >= F); // the booklet holds its own pages
                    REQUIRE(page <= L);
                    REQUIRE(page % 2 == (p % 2 == 0 ? 0 : 1)); // parity by position
                }
                // Even places start a pair, one face of a sheet; p + 1 is in range because each
                // side's length is even. For the pair 16,9 both faces add up to 25, and behind it
                // lie 10, which follows 9, and 15, which comes before 16.
                if (p % 2 == 0) {
                    REQUIRE(side1.at(p) + side1.at(p + 1) == F + L);
                    REQUIRE(side2.at(p) + side2.at(p + 1) == F + L);
                    REQUIRE(side2.at(p) == side1.at(p + 1) + 1);
                    REQUIRE(side2.at(p + 1) == side1.at(p) - 1);
                }
            }

            // Sorting both sides together and comparing with 1 to pages finds missing and repeated
            // pages in one step.
            std::vector<int> all = side1;
            all.insert(all.end(), side2.begin(), side2.end());
            std::sort(all.begin(), all.end());
            std::vector<int> expected(pages);
            std::iota(expected.begin(), expected.end(), 1);
            REQUIRE(all == expected); // every page exactly once

            // The checks above look at numbers and pairs; this one puts the sheets together as
            // booklets and requires the pages to read in order from 1.
            REQUIRE(PlanModel::foldAndRead(side1, side2, size) == expected);
        }
    }
}
