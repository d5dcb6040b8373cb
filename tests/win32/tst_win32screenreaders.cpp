// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What the Windows window tells screen readers, read by a recording stand-in for Windows' UI
// Automation library that the test loads before the window looks for the system's: one
// announcement when a command ends, and none of the window's own for a new booklet size.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <utility>
#include <string>
#include <vector>

#include "errorboxanswer.h"
#include "win32/widetext.h"
#include "windowdriver.h"

namespace {

std::wstring recordPath;

// The notifications recorded since the last call, one line each, and the record emptied.
std::vector<std::string> takeNotifications()
{
    std::vector<std::string> notifications;
    std::ifstream record(recordPath.c_str());
    for (std::string line; std::getline(record, line);) {
        if (line.rfind("notification ", 0) == 0)
            notifications.push_back(line);
    }
    record.close();
    DeleteFileW(recordPath.c_str());
    return notifications;
}

std::string announced(const std::string &words)
{
    return "notification 2 1 Zelmora.outcome: " + words;
}

} // namespace

TEST_CASE("each message and each listing is announced once, when its command ends")
{
    struct Row
    {
        const wchar_t *pageCount;
        const wchar_t *size;
        int button;
        const char *words;
    };
    const Row rows[] = {
        { L"", L"", byBookletsButton, "Необходимо ввести все данные" },
        { L"4", L"8", wholeBookButton,
          "Количество страниц должно быть равно количеству страниц в буклете или больше." },
        { L"9", L"8", byBookletsButton,
          "Для правильного формирования буклетов необходимо добавить 7 страниц" },
        { L"88", L"8", byBookletsButton, "11 буклетов, одумайтесь!!!" },
        { L"16", L"8", byBookletsButton,
          "Разложено, строк в каждом списке: 4. Первая строка: Буклет 1 : " },
        { L"16", L"8", wholeBookButton,
          "Разложено, строк в каждом списке: 2. Первая строка: Линия 1 : " },
    };
    for (const Row &row : rows) {
        CAPTURE(row.words);
        WindowDriver driver;
        driver.enter(row.pageCount, row.size);
        takeNotifications();
        driver.click(row.button);
        CHECK(takeNotifications() == std::vector{ announced(row.words) });
    }
}

TEST_CASE("clear and the error box announce nothing")
{
    WindowDriver driver;
    driver.enter(L"1", L"8");
    driver.select(2, 2);
    driver.type(L"2");
    takeNotifications();
    CHECK(clickAnsweringErrorBox(driver, byBookletsButton).shown);
    driver.click(clearButton);
    CHECK(takeNotifications().empty());
}

// Windows' drop-down list itself tells screen readers of its new value, once per change (Wine's
// tells nothing): the window adds no announcement of its own, which readers would say a second
// time.
TEST_CASE("the booklet size is told by the list alone")
{
    WindowDriver driver;
    HWND list = driver.control(bookletSizeList);
    SetFocus(list);
    takeNotifications();
    for (const auto &[key, size] : { std::pair{ VK_DOWN, L"4" }, std::pair{ VK_DOWN, L"8" },
                                     std::pair{ VK_UP, L"4" }, std::pair{ VK_UP, L"4" } }) {
        driver.keyDown(bookletSizeList, key);
        handlePendingMessages(driver.handle());
        CHECK(windowText(list) == size);
    }
    CHECK(takeNotifications().empty());
}

int main(int argc, char **argv)
{
    // The stand-in sits beside the test's folder; Windows takes a library already loaded under
    // the name the window asks for.
    std::wstring folder(MAX_PATH, L'\0');
    folder.resize(GetModuleFileNameW(nullptr, folder.data(), MAX_PATH));
    folder.erase(folder.find_last_of(L'\\') + 1);
    const std::wstring standIn = folder + L"..\\uiarecorder\\uiautomationcore.dll";
    HMODULE loaded = LoadLibraryW(standIn.c_str());
    wchar_t loadedPath[MAX_PATH] = {};
    GetModuleFileNameW(loaded, loadedPath, MAX_PATH);
    if (!loaded || loaded != GetModuleHandleW(L"uiautomationcore.dll")
        || !GetProcAddress(loaded, "UiaRaiseNotificationEvent")) {
        std::fprintf(stderr, "The recording stand-in for uiautomationcore.dll did not load: %ls\n",
                     loadedPath);
        return 1;
    }
    wchar_t temporary[MAX_PATH];
    GetTempPathW(MAX_PATH, temporary);
    recordPath = std::wstring(temporary) + L"zelmora-uia-record.txt";
    _wputenv_s(L"ZELMORA_UIA_RECORD", recordPath.c_str());
    return doctest::Context(argc, argv).run();
}
