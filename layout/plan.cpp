// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The booklet plan of a request: the two side lists, or why there are none.
#include "layout/plan.h"

#include <optional>

#include "layout/sheetsides.h"

namespace {

// The most booklets one request may make.
constexpr qint32 mostBooklets = 10;

// Removes every character with a code of 32 or less from both ends, control characters included,
// which QString::trimmed() would keep.
QString trimmed(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.sliced(first, last - first);
}

std::optional<qint32> toNumber(const QString &text)
{
    bool ok = false;
    const qint32 value = text.toInt(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<Refusal> refusal(qint32 pageCount, qint32 bookletSize)
{
    if (pageCount < bookletSize)
        return TooFewPages{};
    if (const qint32 remainder = pageCount % bookletSize; remainder != 0)
        return PagesToAdd{ bookletSize - remainder };
    if (const qint32 booklets = pageCount / bookletSize; booklets > mostBooklets)
        return TooManyBooklets{ booklets };
    return std::nullopt;
}

Listing listing(qint32 pageCount, qint32 bookletSize, ListingKind kind)
{
    const SheetSides sides = sheetSides(pageCount, bookletSize);
    return kind == ListingKind::ByBooklets ? listByBooklets(sides, bookletSize)
                                           : listWholeBook(sides);
}

} // namespace

Outcome layOut(const QString &pageCount, const QString &bookletSize, ListingKind kind)
{
    // Only a text of length zero counts as missing: blanks alone go on to the conversion.
    if (pageCount.isEmpty() || bookletSize.isEmpty())
        return MissingInput{};
    const QString pageCountText = trimmed(pageCount);
    const QString bookletSizeText = trimmed(bookletSize);
    const std::optional<qint32> pages = toNumber(pageCountText);
    if (!pages)
        return ConversionFailure{ pageCountText };
    const std::optional<qint32> size = toNumber(bookletSizeText);
    if (!size)
        return ConversionFailure{ bookletSizeText };
    if (const std::optional<Refusal> refused = refusal(*pages, *size))
        return *refused;
    return listing(*pages, *size, kind);
}
