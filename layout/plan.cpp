// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The booklet plan of a request: the two side lists, or why there are none.
#include "layout/plan.h"

#include <charconv>
#include <optional>

#include "layout/sheetsides.h"

namespace {

// The most booklets one request may make.
constexpr int mostBooklets = 10;

// Removes every character with a code of 32 or less from both ends, control characters included.
// No byte of a longer UTF-8 sequence is that small, so the text is trimmed by its bytes.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.remove_suffix(1);
    return text;
}

// A whole number in decimal digits, a sign before it allowed, within the range of int.
std::optional<int> toNumber(std::string_view text)
{
    std::string_view digits = text;
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    if (digits.starts_with('-') && digits.size() != text.size())
        return std::nullopt;
    int value = 0;
    const char *end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<Refusal> refusal(int pageCount, int bookletSize)
{
    if (pageCount < bookletSize)
        return TooFewPages{};
    if (const int remainder = pageCount % bookletSize; remainder != 0)
        return PagesToAdd{ bookletSize - remainder };
    if (const int booklets = pageCount / bookletSize; booklets > mostBooklets)
        return TooManyBooklets{ booklets };
    return std::nullopt;
}

Listing listing(int pageCount, int bookletSize, ListingKind kind)
{
    const SheetSides sides = sheetSides(pageCount, bookletSize);
    return kind == ListingKind::ByBooklets ? listByBooklets(sides, bookletSize)
                                           : listWholeBook(sides);
}

} // namespace

Outcome layOut(std::string_view pageCount, std::string_view bookletSize, ListingKind kind)
{
    // Only a text of length zero counts as missing: blanks alone go on to the conversion.
    if (pageCount.empty() || bookletSize.empty())
        return MissingInput{};
    const std::string_view pageCountText = trimmed(pageCount);
    const std::string_view bookletSizeText = trimmed(bookletSize);
    const std::optional<int> pages = toNumber(pageCountText);
    if (!pages)
        return ConversionFailure{ std::string(pageCountText) };
    const std::optional<int> size = toNumber(bookletSizeText);
    if (!size)
        return ConversionFailure{ std::string(bookletSizeText) };
    if (const std::optional<Refusal> refused = refusal(*pages, *size))
        return *refused;
    return listing(*pages, *size, kind);
}
