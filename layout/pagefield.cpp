// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The page-count field's rules as a value: six positions, overwrite, blanks, paste, Escape.
#include "layout/pagefield.h"

#include <algorithm>
#include <cstdlib>

#include "layout/utf8.h"

namespace {

// Keeps the field as a fixed array of characters plus an anchor and a cursor that are equal when
// nothing is selected. Typing and pasting first blank the selection, which moves the cursor to its
// start, and then overwrite from there, so no digit ever shifts. Edits set a flag that escape()
// needs before it restores the snapshot taken by focusIn().
constexpr char blankPosition = ' ';

// The upper bound is a valid cursor place but not an index into digits, so code that writes at the
// cursor must rule it out first.
int clamped(int position)
{
    return std::clamp(position, 0, PageField::positionCount);
}

} // namespace

PageField::PageField()
{
    digits.fill(blankPosition);
    contentsOnFocus = digits;
}

PageField::PageField(std::string_view positions) : PageField()
{
    setPositions(positions);
    // Without this second copy the snapshot would still hold the blanks taken by the default
    // constructor.
    contentsOnFocus = digits;
    setCursor(0);
}

bool PageField::takes(char32_t character)
{
    return character >= U'0' && character <= U'9';
}

std::string PageField::pastedPositions(std::string_view text)
{
    std::string filled;
    // Goes by decoded characters, not bytes, so "1é2" gives "1 2" with one blank.
    for (const char32_t character : decodeUtf8(text))
        filled += takes(character) ? char(character) : blankPosition;
    return filled;
}

std::string PageField::positions() const
{
    return std::string(digits.begin(), digits.end());
}

int PageField::selectionStart() const
{
    return std::min(anchorAt, cursorAt);
}

int PageField::selectionLength() const
{
    return std::abs(anchorAt - cursorAt);
}

void PageField::select(int anchor, int cursor)
{
    anchorAt = clamped(anchor);
    cursorAt = clamped(cursor);
}

void PageField::setCursor(int position)
{
    select(position, position);
}

bool PageField::type(char32_t character)
{
    // A selection lets a digit in even with the cursor at 6: with anchor 4 and cursor 6, the digit
    // lands at index 4 and the cursor ends at 5.
    if (!takes(character) || (!hasSelection() && cursorAt == positionCount))
        return false;
    removeSelection();
    digits[cursorAt] = char(character);
    setCursor(cursorAt + 1);
    edited = true;
    return true;
}

void PageField::deleteForward()
{
    if (hasSelection())
        removeSelection();
    else if (cursorAt < positionCount)
        blank(cursorAt);
}

void PageField::backspace()
{
    if (hasSelection()) {
        removeSelection();
    } else if (cursorAt > 0) {
        // The cursor moves first, so from 3 it is index 2 that is blanked.
        setCursor(cursorAt - 1);
        blank(cursorAt);
    }
}

bool PageField::paste(std::string_view text)
{
    const std::string filled = pastedPositions(text);
    // An empty text gets past this check, blanks any selection and returns true.
    if (!filled.empty() && !hasSelection() && cursorAt == positionCount)
        return false;
    removeSelection();
    // Measured after the selection is gone: from cursor 4, "123" fits only "12".
    const int fitting = std::min(int(filled.size()), positionCount - cursorAt);
    std::copy_n(filled.begin(), fitting, digits.begin() + cursorAt);
    setCursor(cursorAt + fitting);
    edited = edited || fitting > 0;
    return true;
}

std::string PageField::text() const
{
    // Blanks after the first digit stay: " 12 3 " gives "12 3 ".
    const auto firstDigit = std::find_if(digits.begin(), digits.end(),
                                         [](char position) { return position != blankPosition; });
    return std::string(firstDigit, digits.end());
}

void PageField::setPositions(std::string_view positions)
{
    const std::string filled = pastedPositions(positions);
    digits.fill(blankPosition);
    std::copy_n(filled.begin(), std::min(int(filled.size()), positionCount), digits.begin());
    setCursor(positionCount);
    edited = false;
}

void PageField::clear()
{
    setPositions({});
}

void PageField::focusIn()
{
    // The edit flag is left as it was.
    contentsOnFocus = digits;
    if (text().empty())
        setCursor(0);
}

bool PageField::escape()
{
    if (!edited)
        return false;
    digits = contentsOnFocus;
    setCursor(positionCount);
    edited = false;
    return true;
}

void PageField::removeSelection()
{
    if (!hasSelection())
        return;
    const int start = selectionStart(), end = start + selectionLength();
    std::fill(digits.begin() + start, digits.begin() + end, blankPosition);
    setCursor(start);
    edited = true;
}

void PageField::blank(int position)
{
    digits[position] = blankPosition;
    edited = true;
}
