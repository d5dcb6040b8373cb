// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The Windows window in the test's own process: its controls driven by the messages Windows sends
// for a user's keys, clicks and choices, and read back as a user would see them.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "errorboxanswer.h"
#include "win32/widetext.h"
#include "windowdriver.h"

namespace doctest {
// doctest prints the operands of a failed check through this. Converting to UTF-8 lets the
// Cyrillic texts show as text, and doctest's String copies the characters, so the temporary may
// end with the statement.
template <>
struct StringMaker<std::wstring>
{
    static String convert(const std::wstring &text) { return toUtf8(text).c_str(); }
};
} // namespace doctest

namespace {

// The text of an empty page-count field. The field holds six characters even with no digit in it,
// so it is compared with six blanks and not with an empty string.
constexpr wchar_t blanks[] = L"      ";

// A control's rectangle in its parent's client coordinates, the ones the control descriptions use.
// GetWindowRect answers in screen coordinates; mapping from the null window with a count of 2
// converts the rectangle as its two corner points.
RECT clientRect(HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

} // namespace

TEST_CASE("the window at start")
{
    WindowDriver driver;
    HWND window = driver.handle();
    CHECK(windowText(window) == L"Zelmora");
    // The client area is measured because the frame around it varies in thickness with the
    // system's settings.
    RECT client;
    GetClientRect(window, &client);
    CHECK(client.right == 710);
    CHECK(client.bottom == 455);

    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    // Without a thick frame the user cannot drag the edges, though the maximise box is there.
    CHECK((style & WS_THICKFRAME) == 0);
    CHECK((style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX))
          == (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    CHECK(GetClassLongPtrW(window, GCLP_HICON) != 0);

    RECT frame;
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is filled in first.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    // The sums are twice the centres, which avoids halves. An odd remainder cannot be split
    // evenly: a frame 715 wide on a monitor 1920 wide starts at 602 and ends at 1317, a sum of
    // 1919 against 1920, hence the tolerance of 1. The whole monitor counts here, not the work
    // area beside the taskbar.
    CHECK(abs((frame.left + frame.right) - (monitor.rcMonitor.left + monitor.rcMonitor.right))
          <= 1);
    CHECK(abs((frame.top + frame.bottom) - (monitor.rcMonitor.top + monitor.rcMonitor.bottom))
          <= 1);

    CHECK(driver.focusedId() == pageCountField);
    CHECK(driver.text(pageCountField) == blanks);
    // CB_ERR means that no entry is chosen: the user has to pick a booklet size before a command
    // can work.
    CHECK(SendMessageW(driver.control(bookletSizeList), CB_GETCURSEL, 0, 0) == CB_ERR);
    CHECK(SendMessageW(driver.control(bookletSizeList), CB_GETCOUNT, 0, 0) == 15);
    for (int id : { messageLine1, messageLine2, messageLine3, side1List, side2List })
        CHECK(driver.text(id).empty());
}

TEST_CASE("every control where the description puts it")
{
    WindowDriver driver;
    for (const ControlDescription &description : controlDescriptions()) {
        CAPTURE(description.id);
        const RECT rect = clientRect(driver.control(description.id));
        CHECK(rect.left == description.left);
        CHECK(rect.top == description.top);
        // Captions take their width from their text, which has its own test below.
        if (description.look != Look::Caption)
            CHECK(rect.right - rect.left == description.width);
        // The window rectangle of a closed drop-down list covers just its closed part, so its
        // height is compared after the loop with a constant of its own.
        if (description.id != bookletSizeList)
            CHECK(rect.bottom - rect.top == description.height);
    }
    const RECT list = clientRect(driver.control(bookletSizeList));
    CHECK(list.bottom - list.top == bookletSizeListHeight);
}

TEST_CASE("the open booklet-size list shows all its entries, without a scroll bar")
{
    WindowDriver driver;
    HWND list = driver.control(bookletSizeList);
    // The list that drops down is a window of its own, not found among the main window's controls
    // by an id. GetComboBoxInfo gives its handle, and needs the structure's size set beforehand.
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(list, &parts);
    SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
    RECT open;
    GetClientRect(parts.hwndList, &open);
    CHECK(SendMessageW(parts.hwndList, LB_GETITEMHEIGHT, 0, 0) == bookletSizeEntryHeight);
    CHECK(open.bottom >= 15 * bookletSizeEntryHeight);
    CHECK((GetWindowLongPtrW(parts.hwndList, GWL_STYLE) & WS_VSCROLL) == 0);
    // Opening the list and closing it again must not choose an entry.
    SendMessageW(list, CB_SHOWDROPDOWN, FALSE, 0);
    CHECK(SendMessageW(list, CB_GETCURSEL, 0, 0) == CB_ERR);
}

TEST_CASE("a caption is as wide as its text, a message line cuts its text")
{
    WindowDriver driver;
    for (int id : { pageCountLabel, bookletSizeLabel, side1Label, side2Label }) {
        HWND caption = driver.control(id);
        HDC context = GetDC(caption);
        // A fresh device context has the system's default font. The caption's own font has to be
        // selected before measuring, or the extent would belong to other letters.
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(caption, WM_GETFONT, 0, 0)));
        const std::wstring text = windowText(caption);
        SIZE extent;
        GetTextExtentPoint32W(context, text.c_str(), int(text.size()), &extent);
        ReleaseDC(caption, context);
        const RECT rect = clientRect(caption);
        CAPTURE(id);
        CHECK(rect.right - rect.left >= extent.cx);
        // The upper bound catches a caption that kept a fixed, wider size; ten pixels are allowed
        // beyond the text.
        CHECK(rect.right - rect.left <= extent.cx + 10);
    }
    for (int id : { messageLine1, messageLine2, messageLine3 }) {
        const LONG_PTR style = GetWindowLongPtrW(driver.control(id), GWL_STYLE);
        // The static control types are numbers in the low bits, not separate flags, so the mask
        // has to come before an equality test. This type does not wrap, and cuts what passes the
        // right edge.
        CHECK((style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP);
    }
}

// One step of an edit of the page-count field, as Windows delivers it to the field.
using EditStep = std::function<void(WindowDriver &)>;

// Sends the characters one by one as WM_CHAR. Control characters work too: Ctrl+V reaches a
// control as the character 0x16. The step keeps the pointer and not a copy, so the text must
// outlive it, as a literal does.
EditStep typed(const wchar_t *characters)
{
    return [characters](WindowDriver &driver) { driver.type(characters); };
}

// Positions count the gaps between characters: 1, 3 selects the second and third characters, and
// 1, 1 just puts the cursor before the second.
EditStep selected(int start, int end)
{
    return [start, end](WindowDriver &driver) { driver.select(start, end); };
}

// Sends the key-down message alone, so no character follows from it. A held key of 0 stands for
// none.
EditStep pressed(int key, int heldKey = 0)
{
    return [key, heldKey](WindowDriver &driver) {
        // Declared outside the condition so that the key is still down when the field handles the
        // message; it is released when the step returns.
        std::optional<HeldKey> held;
        if (heldKey)
            held.emplace(heldKey);
        driver.keyDown(pageCountField, key);
    };
}

EditStep sent(UINT message)
{
    return [message](WindowDriver &driver) {
        SendMessageW(driver.control(pageCountField), message, 0, 0);
    };
}

// Replaces the current selection, or inserts at the cursor when nothing is selected. The text may
// be null, which one row below uses.
EditStep replacedSelection(const wchar_t *text)
{
    return [text](WindowDriver &driver) {
        SendMessageW(driver.control(pageCountField), EM_REPLACESEL, TRUE,
                     reinterpret_cast<LPARAM>(text));
    };
}

// Replaces the whole text whatever the selection is, unlike the step above.
EditStep setByAnotherProgram(const wchar_t *text)
{
    return [text](WindowDriver &driver) {
        SendMessageW(driver.control(pageCountField), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(text));
    };
}

// Fills the clipboard and leaves the field alone; a later step does the pasting. What the
// clipboard held before is lost.
EditStep onClipboard(const wchar_t *text)
{
    return [text](WindowDriver &driver) { setClipboardText(driver.handle(), text); };
}

TEST_CASE("the page-count field keeps to its six positions")
{
    struct Row
    {
        const char *name;
        std::vector<EditStep> steps;
        const wchar_t *shown;
    };
    // Each row starts from an empty field. In the row of the replaced selection, "123" loses its
    // second digit to a blank, then "a45" is laid over the text from there: the letter becomes a
    // blank, 4 overwrites the 3 and 5 takes the next position, which gives "1 45" and two blanks.
    const Row rows[] = {
        { "digits overwrite from the cursor",
          { typed(L"123"), selected(1, 1), typed(L"9") },
          L"193   " },
        { "a letter, a minus and a blank are refused", { typed(L"1a- 2") }, L"12    " },
        { "a seventh digit is refused", { typed(L"1234567") }, L"123456" },
        { "Delete leaves a blank",
          { typed(L"123"), selected(1, 1), pressed(VK_DELETE) },
          L"1 3   " },
        { "Backspace leaves a blank", { typed(L"123\b\b") }, L"1     " },
        { "a selection deleted leaves blanks",
          { typed(L"1234"), selected(1, 3), pressed(VK_DELETE) },
          L"1  4  " },
        { "digits from the third position", { selected(2, 2), typed(L"45") }, L"  45  " },
        { "a paste maps non-digits to blanks", { onClipboard(L"1a2"), sent(WM_PASTE) }, L"1 2   " },
        { "a paste drops what passes the sixth position",
          { selected(4, 4), onClipboard(L"789"), sent(WM_PASTE) },
          L"    78" },
        { "a replaced selection is pasted by the rules",
          { typed(L"123"), selected(1, 2), replacedSelection(L"a45") },
          L"1 45  " },
        { "a replacement without a text changes nothing",
          { typed(L"12"), replacedSelection(nullptr) },
          L"12    " },
        { "a text set by another program is held to the rules",
          { typed(L"9"), setByAnotherProgram(L"1a6789") },
          L"1 6789" },
        { "Ctrl+V pastes by the rules", { onClipboard(L"x5"), typed(L"\x16") }, L" 5    " },
        { "Shift+Insert pastes by the rules",
          { onClipboard(L"4-4"), pressed(VK_INSERT, VK_SHIFT) },
          L"4 4   " },
        { "a cut leaves blanks", { typed(L"123"), selected(0, 2), sent(WM_CUT) }, L"  3   " },
        { "Ctrl+X cuts by the rules",
          { typed(L"123"), selected(1, 3), typed(L"\x18") },
          L"1     " },
        { "Shift+Delete cuts by the rules",
          { typed(L"123"), selected(0, 1), pressed(VK_DELETE, VK_SHIFT) },
          L" 23   " },
        { "undo brings back nothing", { typed(L"12"), sent(WM_UNDO), typed(L"\x1a") }, L"12    " },
        { "Enter and Ctrl+Backspace type nothing", { typed(L"12\r\x7f") }, L"12    " },
    };
    for (const Row &row : rows) {
        // doctest runs the test case again for each subcase. Inside a loop the file and line are
        // the same for all rows, so the name is what tells them apart, and two rows must not share
        // one.
        SUBCASE(row.name)
        {
            WindowDriver driver;
            for (const EditStep &step : row.steps)
                step(driver);
            CHECK(driver.text(pageCountField) == row.shown);
        }
    }
}

TEST_CASE("a text set by another program is what a command reads")
{
    WindowDriver driver;
    // No key is pressed in the field here, so the command has to take the number from the text
    // that WM_SETTEXT left.
    setByAnotherProgram(L"16")(driver);
    driver.chooseSize(L"8");
    driver.click(byBookletsButton);
    CHECK(!driver.text(side1List).empty());
}

TEST_CASE("a cut puts the digits on the clipboard")
{
    WindowDriver driver;
    driver.type(L"123");
    driver.select(0, 2);
    SendMessageW(driver.control(pageCountField), WM_CUT, 0, 0);
    // The blanks that a cut leaves stay in the field; the clipboard gets the two digits as they
    // were.
    CHECK(clipboardText(driver.handle()) == L"12");
}

TEST_CASE("Escape brings back the contents of the last focus-in")
{
    WindowDriver driver;
    driver.type(L"12");
    driver.pressInLoop(VK_TAB);
    driver.pressInLoop(VK_TAB);
    // The focus comes back while the field holds "12", so this is the state Escape must return to,
    // not the empty field of the start.
    SetFocus(driver.control(pageCountField));
    driver.select(2, 2);
    driver.type(L"34");
    CHECK(driver.text(pageCountField) == L"1234  ");
    driver.pressInLoop(VK_ESCAPE);
    CHECK(driver.text(pageCountField) == L"12    ");
    // The dialog handling turns Escape into a cancel command, which must not close the window.
    CHECK(IsWindow(driver.handle()));
}

// One command and what it shows. The page count is typed from the first position, an empty size
// means that no choice is made, and the button is given by its control id. Lines in the lists end
// in "\r\n", as an edit control stores them.
struct OutcomeRow
{
    const wchar_t *pageCount;
    const wchar_t *size;
    int button;
    const wchar_t *lines[3];
    const wchar_t *side1;
    const wchar_t *side2;
};

TEST_CASE("each outcome in the message lines and the lists")
{
    // With booklets of 8, 9 pages must grow to 16, so 7 are missing; with booklets of 4, 6 pages
    // must grow to 8, so 2 are missing, and the Russian noun changes its form with the number. 88
    // pages make 88 / 8 = 11 booklets, which gives a warning and no lists. For 16 pages the second
    // booklet repeats the order of the first with 8 added: 8,1,6,3 becomes 16,9,14,11. Leading
    // zeros do not change the number.
    const OutcomeRow rows[] = {
        { L"", L"8", byBookletsButton, { L"Необходимо ввести все данные", L"", L"" }, L"", L"" },
        { L"16", L"", wholeBookButton, { L"Необходимо ввести все данные", L"", L"" }, L"", L"" },
        { L"4",
          L"8",
          byBookletsButton,
          { L"Количество страниц должно быть равно", L"количеству страниц в буклете или больше.",
            L"" },
          L"",
          L"" },
        { L"9",
          L"8",
          wholeBookButton,
          { L"Для правильного формирования буклетов", L"необходимо добавить 7 страниц", L"" },
          L"",
          L"" },
        { L"6",
          L"4",
          byBookletsButton,
          { L"Для правильного формирования буклетов", L"необходимо добавить 2 страницы", L"" },
          L"",
          L"" },
        { L"88", L"8", byBookletsButton, { L"", L"", L"11 буклетов, одумайтесь!!!" }, L"", L"" },
        { L"16",
          L"8",
          byBookletsButton,
          { L"", L"", L"" },
          L"Буклет 1 : \r\n8,1,6,3\r\nБуклет 2 : \r\n16,9,14,11",
          L"Буклет 1 : \r\n2,7,4,5\r\nБуклет 2 : \r\n10,15,12,13" },
        { L"16",
          L"8",
          wholeBookButton,
          { L"", L"", L"" },
          L"Линия 1 : \r\n8,1,6,3,16,9,14,11",
          L"Линия 1 : \r\n2,7,4,5,10,15,12,13" },
        { L"000016",
          L"8",
          wholeBookButton,
          { L"", L"", L"" },
          L"Линия 1 : \r\n8,1,6,3,16,9,14,11",
          L"Линия 1 : \r\n2,7,4,5,10,15,12,13" },
    };
    for (const OutcomeRow &row : rows) {
        CAPTURE(toUtf8(row.pageCount));
        CAPTURE(toUtf8(row.size));
        WindowDriver driver;
        driver.enter(row.pageCount, row.size);
        driver.click(row.button);
        CHECK(driver.text(messageLine1) == row.lines[0]);
        CHECK(driver.text(messageLine2) == row.lines[1]);
        CHECK(driver.text(messageLine3) == row.lines[2]);
        CHECK(driver.text(side1List) == row.side1);
        CHECK(driver.text(side2List) == row.side2);
        // The click moves the focus to the button; after these outcomes it is back in the field,
        // ready for the next number.
        CHECK(driver.focusedId() == pageCountField);
    }
}

TEST_CASE("a long line wraps on screen and stays one line")
{
    WindowDriver driver;
    driver.enter(L"600", L"60");
    driver.click(wholeBookButton);
    const std::wstring side1 = driver.text(side1List);
    // Counts the line breaks in the text itself, starting from 1 for the line before the first
    // break. EM_GETLINECOUNT counts the lines on screen, so a larger number there shows wrapping
    // that added no breaks to the text.
    size_t lines = 1;
    for (size_t at = side1.find(L"\r\n"); at != std::wstring::npos;
         at = side1.find(L"\r\n", at + 2))
        ++lines;
    CHECK(SendMessageW(driver.control(side1List), EM_GETLINECOUNT, 0, 0) > LRESULT(lines));
}

TEST_CASE("each command replaces the outputs of the one before")
{
    WindowDriver driver;
    driver.enter(L"16", L"8");
    driver.click(byBookletsButton);
    // The lists must be full here, or finding them empty after the next command would prove
    // nothing.
    REQUIRE(!driver.text(side1List).empty());
    // With all six positions selected, typing 9 leaves 9 and five blanks. Further down the cursor
    // is merely put at the start, and 16 overwrites the 9.
    driver.select(0, 6);
    driver.type(L"9");
    driver.click(byBookletsButton);
    CHECK(driver.text(side1List).empty());
    CHECK(driver.text(side2List).empty());
    CHECK(driver.text(messageLine1) == L"Для правильного формирования буклетов");
    driver.select(0, 0);
    driver.type(L"16");
    driver.click(wholeBookButton);
    CHECK(driver.text(messageLine1).empty());
    CHECK(driver.text(messageLine2).empty());
    CHECK(driver.text(side1List) == L"Линия 1 : \r\n8,1,6,3,16,9,14,11");
}

TEST_CASE("clear empties the form but keeps the booklet size")
{
    WindowDriver driver;
    driver.enter(L"16", L"8");
    driver.click(byBookletsButton);
    driver.click(clearButton);
    for (int id : { messageLine1, messageLine2, messageLine3, side1List, side2List })
        CHECK(driver.text(id).empty());
    CHECK(driver.text(pageCountField) == blanks);
    CHECK(windowText(driver.control(bookletSizeList)) == L"8");
    CHECK(driver.focusedId() == pageCountField);

    // The size 8 is still chosen, so 4 pages are too few and the message lines fill. The first
    // clear had lists to empty, this second one has messages.
    driver.type(L"4");
    driver.click(byBookletsButton);
    REQUIRE(!driver.text(messageLine1).empty());
    driver.click(clearButton);
    CHECK(driver.text(messageLine1).empty());
    CHECK(driver.focusedId() == pageCountField);
}

TEST_CASE("a page count with a blank between digits opens the error box")
{
    WindowDriver driver;
    driver.chooseSize(L"8");
    driver.type(L"1");
    // Skips the second position, so the field reads "1 2" and three blanks. The error text below
    // quotes it without the blanks at the end.
    driver.select(2, 2);
    driver.type(L"2");
    const ErrorBoxAnswer answer = clickAnsweringErrorBox(driver, byBookletsButton);
    REQUIRE(answer.shown);
    CHECK(answer.text == L"'1 2' is not a valid integer value.");
    // The box bears this test's name, not the window's title.
    CHECK(answer.caption == L"tst_win32window");
    CHECK(answer.okAlone);
    CHECK(answer.icon);
    for (int id : { messageLine1, messageLine2, messageLine3, side1List, side2List })
        CHECK(driver.text(id).empty());
    CHECK(driver.text(pageCountField) == L"1 2   ");
    // Unlike after the other outcomes, the focus stays on the clicked button and the field keeps
    // what was typed.
    CHECK(driver.focusedId() == byBookletsButton);

    // The error must leave the window usable: the same size with a proper number gives its lists.
    driver.click(clearButton);
    driver.type(L"16");
    driver.click(byBookletsButton);
    CHECK(!driver.text(side1List).empty());
}

// Windows names an edit, a list or a drop-down list after the caption created just before it, and
// a button after its own text.
std::wstring nameForScreenReaders(HWND control)
{
    wchar_t controlClass[16] = {};
    GetClassNameW(control, controlClass, 16);
    // Window class names do not depend on case, so they are compared without it.
    if (lstrcmpiW(controlClass, L"Button") == 0)
        return windowText(control);
    HWND caption = GetWindow(control, GW_HWNDPREV);
    GetClassNameW(caption, controlClass, 16);
    // A control with something other than a caption before it gets an empty name, which matches no
    // expected one.
    return lstrcmpiW(controlClass, L"Static") == 0 ? windowText(caption) : std::wstring();
}

TEST_CASE("Tab goes round the controls, each named by its caption")
{
    struct Stop
    {
        int id;
        const wchar_t *name;
    };
    // The stops follow the tab order from the control after the page-count field, where the focus
    // starts, and end in that field again, which closes the circle. Tab has to leave the two lists
    // as well, not type a tab into them.
    const Stop stops[] = {
        { bookletSizeList, L"Выберите количество страниц в буклете" },
        { wholeBookButton, L"Разложить всю книгу" },
        { clearButton, L"Очистить" },
        { side1List, L"1-я сторона листов" },
        { side2List, L"2-я сторона листов" },
        { exitButton, L"Выход" },
        { byBookletsButton, L"Разложить по буклетам" },
        { pageCountField, L"Введите количество страниц:" },
    };
    WindowDriver driver;
    REQUIRE(driver.focusedId() == pageCountField);
    for (const Stop &stop : stops) {
        driver.pressInLoop(VK_TAB);
        CHECK(driver.focusedId() == stop.id);
        CHECK(nameForScreenReaders(GetFocus()) == stop.name);
    }
    // Receiving the focus by Tab selects nothing in the field.
    DWORD start = 1, end = 1;
    SendMessageW(driver.control(pageCountField), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    CHECK(start == end);
}

TEST_CASE("Enter presses only the focused button and breaks a list's line, Escape nothing")
{
    WindowDriver driver;
    driver.enter(L"16", L"8");
    // The form is filled in, so a button pressed by mistake would show as text in the list.
    driver.pressInLoop(VK_RETURN);
    CHECK(driver.text(side1List).empty());
    // Nor after the focus passed over a button on its way back.
    driver.pressInLoop(VK_TAB);
    driver.pressInLoop(VK_TAB);
    {
        // The braces end the hold on Shift before Enter is pressed. Two steps back undo the two
        // steps forward, so the focus is in the field again.
        HeldKey shift(VK_SHIFT);
        driver.pressInLoop(VK_TAB);
        driver.pressInLoop(VK_TAB);
    }
    REQUIRE(driver.focusedId() == pageCountField);
    driver.pressInLoop(VK_RETURN);
    CHECK(driver.text(side1List).empty());

    SetFocus(driver.control(byBookletsButton));
    driver.pressInLoop(VK_ESCAPE);
    CHECK(driver.text(side1List).empty());
    driver.pressInLoop(VK_RETURN);
    CHECK(!driver.text(side1List).empty());

    SetFocus(driver.control(side1List));
    driver.pressInLoop(VK_ESCAPE);
    CHECK(IsWindow(driver.handle()));
    // In a list, Enter starts a new line, as the user edits it.
    const size_t lines = driver.text(side1List).size();
    driver.pressInLoop(VK_RETURN);
    CHECK(driver.text(side1List).size() == lines + 2);
}

TEST_CASE("switching away and back leaves the focus where it was")
{
    WindowDriver driver;
    SetFocus(driver.control(clearButton));
    // The other window belongs to the test's own thread, because GetActiveWindow reports just the
    // windows of the calling thread.
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 100, 100, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(other);
    // The switch may take effect through messages that come later, so the test waits for it
    // instead of checking at once.
    REQUIRE(handleMessagesUntil(driver.handle(), [other] { return GetActiveWindow() == other; }));
    SetForegroundWindow(driver.handle());
    CHECK(handleMessagesUntil(driver.handle(),
                              [&driver] { return GetActiveWindow() == driver.handle(); }));
    CHECK(driver.focusedId() == clearButton);
    DestroyWindow(other);
}

TEST_CASE("minimising and restoring leaves the focus where it was")
{
    WindowDriver driver;
    SetFocus(driver.control(exitButton));
    ShowWindow(driver.handle(), SW_MINIMIZE);
    REQUIRE(handleMessagesUntil(driver.handle(), [&driver] { return IsIconic(driver.handle()); }));
    ShowWindow(driver.handle(), SW_RESTORE);
    SetForegroundWindow(driver.handle());
    // The focus may return some time after the restore, so this too is waited for.
    CHECK(handleMessagesUntil(driver.handle(),
                              [&driver] { return driver.focusedId() == exitButton; }));
}

TEST_CASE("exit, the close box and Alt+F4 end the program")
{
    for (int way = 0; way < 2; ++way) {
        WindowDriver driver;
        if (way == 0) {
            // The result is the exit code of the quit request; -1 would mean that the click asked
            // for no end.
            CHECK(driver.click(exitButton) == 0);
        } else {
            // Both the close box and Alt+F4 reach the window as this system command, so one
            // message stands for the two.
            SendMessageW(driver.handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            CHECK(handlePendingMessages(driver.handle()) == 0);
        }
        CHECK(!IsWindow(driver.handle()));
    }
}

TEST_CASE("maximising enlarges only the silver area")
{
    WindowDriver driver;
    std::vector<RECT> before;
    for (const ControlDescription &description : controlDescriptions())
        before.push_back(clientRect(driver.control(description.id)));
    ShowWindow(driver.handle(), SW_MAXIMIZE);
    handlePendingMessages(driver.handle());
    size_t index = 0;
    for (const ControlDescription &description : controlDescriptions()) {
        const RECT after = clientRect(driver.control(description.id));
        // The descriptions are walked in the same order as before, so the index pairs each control
        // with its old rectangle. Client coordinates keep the move of the window itself out of the
        // comparison.
        CHECK(EqualRect(&after, &before[index++]));
    }
}

TEST_CASE("at a new dpi the window and all it holds grow in proportion")
{
    WindowDriver driver;
    RECT frame;
    GetWindowRect(driver.handle(), &frame);
    // Windows passes a suggested frame with the message. It may live on the stack, as SendMessageW
    // returns after the window has handled it.
    const RECT suggested{ frame.left, frame.top, frame.left + 1100, frame.top + 750 };
    SendMessageW(driver.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    for (const ControlDescription &description : controlDescriptions()) {
        CAPTURE(description.id);
        const RECT rect = clientRect(driver.control(description.id));
        // From 96 to 144 dpi everything grows by half. MulDiv rounds to the nearest whole number:
        // 5 becomes 7.5 and so 8, where plain integer division would give 7.
        CHECK(rect.left == MulDiv(description.left, 144, 96));
        CHECK(rect.top == MulDiv(description.top, 144, 96));
        if (description.look != Look::Caption)
            CHECK(rect.right - rect.left == MulDiv(description.width, 144, 96));
    }
    LOGFONTW face{};
    GetObjectW(
            reinterpret_cast<HFONT>(SendMessageW(driver.control(pageCountLabel), WM_GETFONT, 0, 0)),
            sizeof face, &face);
    // A negative height is that of the characters without the internal leading. Sixteen pixels at
    // 144 dpi are 8 points: 8 * 144 / 72.
    CHECK(face.lfHeight == -16);
}

namespace {

// The ids of the controls that told a change, in the order of the events. It is global because a
// hook's callback gets no pointer to data of the caller's.
std::vector<int> liveRegionChanges;

// Runs on the test's own thread while that thread handles messages, so the vector needs no lock.
void CALLBACK noteLiveRegionChange(HWINEVENTHOOK, DWORD, HWND source, LONG, LONG, DWORD, DWORD)
{
    liveRegionChanges.push_back(GetDlgCtrlID(source));
}

// Asks for the function itself and not for a version of Windows, so that Wine is judged by what it
// has. The library is looked for in the system directory alone.
bool systemAnnounces()
{
    HMODULE automation =
            LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return automation && GetProcAddress(automation, "UiaRaiseNotificationEvent");
}

} // namespace

// Wine 8, like Windows before 10 1709, has no announcements.
TEST_CASE("where the system has no announcements, each message line tells its new text once")
{
    if (systemAnnounces()) {
        MESSAGE("the system announces: the message lines are no live regions here");
        return;
    }
    struct Row
    {
        const wchar_t *pageCount;
        std::vector<int> told;
    };
    // The expected ids are those of the lines that get a text, from top to bottom. A successful
    // command fills none and so tells nothing.
    const Row rows[] = {
        { L"", { messageLine1 } },
        { L"9", { messageLine1, messageLine2 } },
        { L"88", { messageLine3 } },
        { L"16", {} },
    };
    WindowDriver driver;
    driver.chooseSize(L"8");
    // The same event as lower and upper bound limits the hook to that one event, and the process
    // id limits it to this process. Out of context, the events are queued to this thread, which
    // must handle messages to get them.
    HWINEVENTHOOK hook =
            SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                            noteLiveRegionChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    for (const Row &row : rows) {
        CAPTURE(toUtf8(row.pageCount));
        driver.click(clearButton);
        driver.type(row.pageCount);
        // The window is shared by the rows, so the notes are emptied after the clearing and
        // typing, and just before the command whose changes count.
        liveRegionChanges.clear();
        driver.click(byBookletsButton);
        handleMessagesUntil(driver.handle(),
                            [&row] { return liveRegionChanges.size() >= row.told.size(); });
        // The wait ends as soon as the expected number has come. Handling what is still pending
        // lets a surplus event in, so a line that told its text twice would make the comparison
        // fail.
        handlePendingMessages(driver.handle());
        CHECK(liveRegionChanges == row.told);
    }
    UnhookWinEvent(hook);
}
