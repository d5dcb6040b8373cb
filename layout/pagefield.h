// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The page-count field's rules as a value: six positions, overwrite, blanks, paste, Escape.
#pragma once

#include <array>
#include <string>
#include <string_view>

// Six positions, each a digit or a blank; a cursor before one of them or after the last, and a
// selection from an anchor to the cursor. A window keeps one per field, maps the control's keys
// onto it and shows positions(), cursor() and the selection after each step:
//   a typed character: type(); Delete: deleteForward(); Backspace: backspace();
//   Home and End: setCursor(0) and setCursor(positionCount); Left and Right: setCursor() one
//   position on, from the cursor even where a selection is; with Shift: select(anchor(), ...);
//   select all: select(0, positionCount); paste: paste(); Escape: escape().
// Texts are UTF-8.
class PageField
{
public:
    static constexpr int positionCount = 6;

    PageField();
    // Holds the positions given, a blank for each character that is no digit, the rest dropped.
    explicit PageField(std::string_view positions);

    // Only 0 to 9 go into a position: every other character typed is refused.
    static bool takes(char32_t character);
    // What a paste puts into the positions from the cursor on: a blank for each character of the
    // text that is no digit, nothing dropped yet.
    static std::string pastedPositions(std::string_view text);

    // Always six characters: what the control shows.
    std::string positions() const;
    int cursor() const { return cursorAt; }
    int anchor() const { return anchorAt; }
    // The cursor when nothing is selected.
    int selectionStart() const;
    int selectionLength() const;

    void select(int anchor, int cursor);
    void setCursor(int position);

    // A digit replaces the selection's start, or the position at the cursor, and moves the
    // cursor on. False, and nothing changed, for a character the field does not take and for a
    // digit with the cursor after the sixth position: the window beeps.
    bool type(char32_t character);
    // Blank the selection, or the position after (before) the cursor; no other digit moves.
    void deleteForward();
    void backspace();
    // Fills the positions from the selection's start or the cursor on; what passes the sixth
    // position is dropped. False when none of a text that is not empty fits: the window beeps.
    bool paste(std::string_view text);

    // The positions less the blanks before the first digit; empty without a digit.
    std::string text() const;

    // As when a control is given a text: the positions given (as by a paste), the cursor after the
    // last position, no edit since; the contents of the last focus-in are kept.
    void setPositions(std::string_view positions);
    // All blanks, as setPositions() with an empty text.
    void clear();
    // Keeps the contents for escape(); in a field without a digit the cursor goes to the start.
    void focusIn();
    // After an edit since the field was last cleared or restored: brings back the contents of
    // the last focus-in, the cursor after the last position, and returns true.
    bool escape();

private:
    bool hasSelection() const { return anchorAt != cursorAt; }
    void removeSelection();
    void blank(int position);

    std::array<char, positionCount> digits;
    std::array<char, positionCount> contentsOnFocus;
    int anchorAt = 0;
    int cursorAt = 0;
    bool edited = false;
};
