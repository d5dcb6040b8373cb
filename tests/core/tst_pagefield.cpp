// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The page-count field's rules, driven by sequences of keys, pastes, selections and focus changes.
#include <doctest/doctest.h>

#include <functional>
#include <string>
#include <vector>

#include "layout/pagefield.h"

namespace {

// A field and what its window would have done: beeps for refused input, restores by Escape.
struct Edit
{
    PageField field;
    // Counts single characters for typed steps, but whole pastes for pasted steps.
    int refused = 0;
    int restored = 0;
};

using Step = std::function<void(Edit &)>;

// Each builder returns a step that runs later, inside check, so the lambdas capture their
// arguments by value; a reference would dangle by then.
Step typed(std::u32string characters)
{
    return [characters](Edit &edit) {
        // A refusal does not stop the rest of the text: "1 2" counts one refusal and still enters
        // the 2.
        for (const char32_t character : characters)
            edit.refused += !edit.field.type(character);
    };
}

Step pasted(std::string text)
{
    return [text](Edit &edit) { edit.refused += !edit.field.paste(text); };
}

Step selected(int anchor, int cursor)
{
    return [=](Edit &edit) { edit.field.select(anchor, cursor); };
}

Step movedTo(int position)
{
    return [=](Edit &edit) { edit.field.setCursor(position); };
}

// The cursor is read when the step runs, not when it is built, so one constant such as left serves
// in every row. The sum is passed on unclamped: left at the start asks for position -1 and relies
// on the field to hold it at 0.
Step movedBy(int positions)
{
    return [=](Edit &edit) { edit.field.setCursor(edit.field.cursor() + positions); };
}

// Plays a Shift+arrow move: the anchor is handed back as it is and only the cursor moves, whereas
// movedBy goes through setCursor and ends the selection.
Step extendedBy(int positions)
{
    return [=](Edit &edit) {
        edit.field.select(edit.field.anchor(), edit.field.cursor() + positions);
    };
}

const Step home = movedTo(0);
// positionCount is a valid cursor position, the one after the last digit, where nothing more can
// be typed.
const Step end = movedTo(PageField::positionCount);
const Step left = movedBy(-1), right = movedBy(1);
const Step deleted = [](Edit &edit) { edit.field.deleteForward(); };
const Step backspaced = [](Edit &edit) { edit.field.backspace(); };
// escape returns whether it restored anything, so an Escape without effect leaves the count as it
// was.
const Step escaped = [](Edit &edit) { edit.restored += edit.field.escape(); };
const Step focused = [](Edit &edit) { edit.field.focusIn(); };
const Step cleared = [](Edit &edit) { edit.field.clear(); };

// Rows are filled by position, so a row that checks a selection must also spell out the refused
// and restored counts before it, even when they are 0.
struct Row
{
    const char *name;
    std::vector<Step> steps;
    std::string positions;
    int cursor;
    int refused = 0;
    int restored = 0;
    int selectionStart = -1; // the cursor's position when -1
    int selectionLength = 0;
};

void check(const std::vector<Row> &rows)
{
    for (const Row &row : rows) {
        INFO(std::string(row.name));
        Edit edit;
        // Every row starts from an empty field that has had a focus-in, so an Escape has the empty
        // contents to go back to unless a later focused step replaces them.
        edit.field.focusIn();
        for (const Step &step : row.steps)
            step(edit);
        CHECK(edit.field.positions() == row.positions);
        CHECK(edit.field.cursor() == row.cursor);
        // A row that names no selection start expects the cursor's position there, with a length
        // of 0, so each row also checks that no selection is left over.
        CHECK(edit.field.selectionStart()
              == (row.selectionStart < 0 ? row.cursor : row.selectionStart));
        CHECK(edit.field.selectionLength() == row.selectionLength);
        CHECK(edit.refused == row.refused);
        CHECK(edit.restored == row.restored);
    }
}

} // namespace

TEST_CASE("typing: digits overwrite, every other character is refused and changes nothing")
{
    // In the row over a selection, selected(4, 1) covers positions 1 to 3 with the cursor at 1.
    // Typing 9 fills position 1, blanks 2 and 3 and moves the cursor to 2, so "123456" becomes "19
    // 56". A refused character must leave the selection as well as the digits.
    check({
            { "untouched", {}, "      ", 0 },
            { "two digits", { typed(U"12") }, "12    ", 2 },
            { "all six", { typed(U"000016") }, "000016", 6 },
            { "letter refused", { typed(U"1a") }, "1     ", 1, 1 },
            { "minus refused", { typed(U"-") }, "      ", 0, 1 },
            { "blank refused", { typed(U"1 2") }, "12    ", 2, 1 },
            { "seventh digit refused", { typed(U"1234567") }, "123456", 6, 1 },
            { "other scripts' digits refused", { typed(U"1１٣²४") }, "1     ", 1, 4 },
            { "overwrites", { typed(U"123"), home, typed(U"9") }, "923   ", 1 },
            { "from the third position", { right, right, typed(U"12") }, "  12  ", 4 },
            { "over a selection: its start, the rest blank",
              { typed(U"123456"), selected(4, 1), typed(U"9") },
              "19  56",
              2 },
            { "at the end, over a selection",
              { typed(U"123456"), selected(3, 6), typed(U"7") },
              "1237  ",
              4 },
            { "refused, the selection kept",
              { typed(U"123456"), selected(4, 2), typed(U"a") },
              "123456",
              2,
              1,
              0,
              2,
              2 },
    });
}

TEST_CASE("Delete and Backspace leave blanks and move no other digit")
{
    // Both keys turn "123" into "1 3   " with the cursor ending at 1, from different places:
    // Delete blanks the position at the cursor and stays, Backspace starts at 2, steps back and
    // blanks the position it reaches. Over a selection they act alike, whichever end the cursor is
    // at.
    check({
            { "delete", { typed(U"123"), home, right, deleted }, "1 3   ", 1 },
            { "backspace", { typed(U"123"), left, backspaced }, "1 3   ", 1 },
            { "all digits deleted", { typed(U"12"), backspaced, backspaced }, "      ", 0 },
            { "delete at the end", { typed(U"123456"), deleted }, "123456", 6 },
            { "backspace at the start", { typed(U"12"), home, backspaced }, "12    ", 0 },
            { "delete a selection", { typed(U"123456"), selected(1, 4), deleted }, "1   56", 1 },
            { "backspace a selection",
              { typed(U"123456"), selected(4, 1), backspaced },
              "1   56",
              1 },
    });
}

TEST_CASE("paste: from the cursor, a blank for each non-digit, the rest dropped")
{
    // With the cursor at 2, "-3x" writes a blank, a 3 and a blank to positions 2 to 4 and leaves
    // the cursor at 5. At the end of a full field a text with no room is refused, but an empty one
    // is not.
    check({
            { "non-digit leaves a blank", { pasted("1a2") }, "1 2   ", 3 },
            { "past six dropped", { pasted("12345678") }, "123456", 6 },
            { "fills from the cursor", { typed(U"12"), pasted("-3x") }, "12 3  ", 5 },
            { "one blank for a character of several bytes", { pasted("ж😀5") }, "  5   ", 3 },
            { "other scripts' digits leave blanks", { pasted("١2") }, " 2    ", 2 },
            { "over a selection", { typed(U"123456"), selected(1, 4), pasted("9") }, "19  56", 2 },
            { "nothing over a selection blanks it",
              { typed(U"123456"), selected(1, 4), pasted("") },
              "1   56",
              1 },
            { "nothing fits at the end: refused",
              { typed(U"123456"), pasted("7") },
              "123456",
              6,
              1 },
            { "nothing at the end", { typed(U"123456"), pasted("") }, "123456", 6 },
    });
}

TEST_CASE("cursor and selection stay within the positions")
{
    // After movedTo(2) the anchor is 2; the cursor goes to 4 and then back past the anchor to 1,
    // which leaves a selection starting at 1 with length 1.
    check({
            { "left at the start", { left }, "      ", 0 },
            { "right at the end", { end, right }, "      ", 6 },
            { "select clamped", { selected(-3, 9) }, "      ", 6, 0, 0, 0, 6 },
            { "shift moves keep the anchor",
              { movedTo(2), extendedBy(2), extendedBy(-3) },
              "      ",
              1,
              0,
              0,
              1,
              1 },
            { "a move ends the selection", { selected(1, 4), left }, "      ", 3 },
    });
}

TEST_CASE("Escape after an edit brings back the contents of the last focus-in")
{
    // A restore puts the cursor at 6, which tells it from an Escape without effect: after a
    // refused key the cursor stays at 0. Clearing ends the edit, so the Escape after it restores
    // nothing. A focus-in replaces the contents to go back to but leaves the edit pending, so
    // Escape then counts as a restore although the digits stay the same.
    check({
            { "restores the empty field", { typed(U"12"), escaped }, "      ", 6, 0, 1 },
            { "restores the last focus-in's contents",
              { typed(U"12"), left, backspaced, focused, typed(U"9"), escaped },
              " 2    ",
              6,
              0,
              1 },
            { "a second Escape does nothing",
              { typed(U"12"), movedTo(1), escaped, escaped },
              "      ",
              6,
              0,
              1 },
            { "a refused key is no edit", { typed(U"a"), escaped }, "      ", 0, 1 },
            { "after clearing nothing", { typed(U"12"), cleared, escaped }, "      ", 6 },
            { "again after another edit",
              { typed(U"12"), focused, typed(U"3"), escaped, home, typed(U"4"), escaped },
              "12    ",
              6,
              0,
              2 },
            { "a focus-in does not end the edit",
              { typed(U"12"), focused, left, escaped },
              "12    ",
              6,
              0,
              1 },
    });
}

TEST_CASE("a focus-in puts the cursor of a field without a digit at its start")
{
    // Clearing leaves the cursor at 6, where no digit could be typed, so the focus-in has to bring
    // it back to 0.
    check({
            { "empty field", { cleared, focused }, "      ", 0 },
            { "digits kept where they are", { typed(U"12"), left, focused }, "12    ", 1 },
    });
}

TEST_CASE("the text read: the positions less the blanks before the first digit")
{
    struct Row
    {
        std::string_view positions, text;
    };
    // Blanks after the first digit stay in the text, so "  1 2 " reads as "1 2 " and not as 12.
    const Row rows[] = {
        { "      ", "" },  { "12    ", "12    " }, { "  1 2 ", "1 2 " },
        { "     7", "7" }, { "000016", "000016" },
    };
    for (const Row &row : rows) {
        CAPTURE(row.positions);
        CHECK(PageField(row.positions).text() == row.text);
    }
}

TEST_CASE("positions set by the window keep the contents of the last focus-in")
{
    PageField field;
    field.type(U'5');
    field.focusIn();
    // The first six characters are "  12ab"; the letters become blanks and the 34 is dropped.
    field.setPositions("  12ab34");
    CHECK(field.positions() == "  12  ");
    CHECK(field.cursor() == PageField::positionCount);
    CHECK_FALSE(field.escape()); // setting positions is no edit
    // Position 5 is blank already, yet the Backspace counts as an edit, so the Escape after it
    // brings back the 5 saved by the focus-in.
    field.backspace();
    CHECK(field.escape());
    CHECK(field.positions() == "5     ");
}
