// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two ways of cutting the sheet sides into lines: per booklet, and the whole book.
#include "layout/listings.h"

#include <QLatin1StringView>

#include <charconv>
#include <iterator>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// A whole-book line closes once the second side's text, trailing comma counted, is longer than this.
constexpr qsizetype lineLimit = 246;

// The longest text that one number adds to a line.
constexpr std::string_view longestNumberWithComma = "-2147483648,";

// Writes the digits straight into the line: a text of their own for every number would cost more
// than all the rest of the listing.
void appendNumber(QString &line, qint32 page)
{
    char digits[longestNumberWithComma.size()];
    char *end = std::to_chars(std::begin(digits), std::end(digits) - 1, page).ptr;
    *end++ = ',';
    line += QLatin1StringView(digits, end - digits);
}

// Collects the pages of both sides position by position into one line each, and writes the lines
// under a heading when told.
class LineCollector
{
public:
    explicit LineCollector(const SheetSides &collected) : sides(collected) { }

    void take(qsizetype position)
    {
        appendNumber(side1, sides.first.at(position));
        appendNumber(side2, sides.second.at(position));
    }

    qsizetype secondSideLength() const { return side2.size(); }

    void close(const QString &heading)
    {
        side1.chop(1);
        side2.chop(1);
        listing.side1 << heading << side1;
        listing.side2 << heading << side2;
        side1.clear();
        side2.clear();
    }

    Listing result() const { return listing; }

private:
    const SheetSides &sides;
    QString side1, side2;
    Listing listing;
};

} // namespace

Listing listByBooklets(const SheetSides &sides, qint32 bookletSize)
{
    LineCollector lines(sides);
    const qsizetype positionsPerBooklet = bookletSize / 2;
    for (qsizetype position = 0; position < sides.first.size(); ++position) {
        lines.take(position);
        const qsizetype taken = position + 1;
        if (taken % positionsPerBooklet == 0)
            lines.close(u"Буклет "_s + QString::number(taken / positionsPerBooklet) + u" : "_s);
    }
    return lines.result();
}

Listing listWholeBook(const SheetSides &sides)
{
    LineCollector lines(sides);
    qint32 lineNumber = 0;
    for (qsizetype position = 0; position < sides.first.size(); ++position) {
        lines.take(position);
        const bool lastPosition = position == sides.first.size() - 1;
        if (lines.secondSideLength() > lineLimit || lastPosition)
            lines.close(u"Линия "_s + QString::number(++lineNumber) + u" : "_s);
    }
    return lines.result();
}
