// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two ways of cutting the sheet sides into lines: per booklet, and the whole book.
#include "layout/listings.h"

#include <charconv>
#include <iterator>
#include <string_view>

namespace {

// A whole-book line closes once the second side's text, trailing comma counted, is longer than this.
constexpr std::size_t lineLimit = 246;

// The longest text that one number adds to a line.
constexpr std::string_view longestNumberWithComma = "-2147483648,";

// Writes the digits straight into the line: a text of their own for every number would cost more
// than all the rest of the listing.
void appendNumber(std::string &line, int page)
{
    char digits[longestNumberWithComma.size()];
    char *end = std::to_chars(std::begin(digits), std::end(digits) - 1, page).ptr;
    *end++ = ',';
    line.append(digits, end);
}

// Collects the pages of both sides position by position into one line each, and writes the lines
// under a heading when told.
class LineCollector
{
public:
    explicit LineCollector(const SheetSides &collected) : sides(collected) { }

    void take(std::size_t position)
    {
        appendNumber(side1, sides.first.at(position));
        appendNumber(side2, sides.second.at(position));
    }

    std::size_t secondSideLength() const { return side2.size(); }

    void close(const std::string &heading)
    {
        side1.pop_back();
        side2.pop_back();
        listing.side1.insert(listing.side1.end(), { heading, side1 });
        listing.side2.insert(listing.side2.end(), { heading, side2 });
        side1.clear();
        side2.clear();
    }

    Listing result() const { return listing; }

private:
    const SheetSides &sides;
    std::string side1, side2;
    Listing listing;
};

} // namespace

Listing listByBooklets(const SheetSides &sides, int bookletSize)
{
    LineCollector lines(sides);
    const std::size_t positionsPerBooklet = bookletSize / 2;
    for (std::size_t position = 0; position < sides.first.size(); ++position) {
        lines.take(position);
        const std::size_t taken = position + 1;
        if (taken % positionsPerBooklet == 0)
            lines.close("Буклет " + std::to_string(taken / positionsPerBooklet) + " : ");
    }
    return lines.result();
}

Listing listWholeBook(const SheetSides &sides)
{
    LineCollector lines(sides);
    int lineNumber = 0;
    for (std::size_t position = 0; position < sides.first.size(); ++position) {
        lines.take(position);
        const bool lastPosition = position == sides.first.size() - 1;
        if (lines.secondSideLength() > lineLimit || lastPosition)
            lines.close("Линия " + std::to_string(++lineNumber) + " : ");
    }
    return lines.result();
}
