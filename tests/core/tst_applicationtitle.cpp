// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The application title made from the program file's name.
#include <doctest/doctest.h>

#include <string>

#include "layout/applicationtitle.h"

// Runs titleFromFileName over a table of file names and compares each result with the expected
// UTF-8 text, broken input included. The rows are independent of each other, so a further rule
// needs just a further row.
TEST_CASE("the title: cut at the first full stop, the letters after the first in lower case")
{
    struct Row
    {
        const char *name;
        std::string_view fileName, title;
    };
    // The bytes \xef\xbf\xbd are the UTF-8 form of U+FFFD, the replacement character. The two
    // bytes of the too long form give one each, a lone lead byte at the end gives one.
    const Row rows[] = {
        { "plain", "zelmora", "zelmora" },
        { "first letter kept", "Zelmora", "Zelmora" },
        { "later letters lowered", "ZELMORA", "Zelmora" },
        { "cut at first full stop", "ZelMora.bin.exe", "Zelmora" },
        { "Cyrillic letters lowered", "ЗЕЛЬМОРА.exe", "Зельмора" },
        { "Latin-1 and Cyrillic beyond the basic letters", "ÉCOLE-ÀÖØ-ЁЇЎ", "École-àöø-ёїў" },
        { "other characters kept", "A×B_1Ω", "A×b_1Ω" },
        { "a byte that starts no character", "Ab\xff", "Ab\xef\xbf\xbd" },
        { "a character cut short", "AB\xd0", "Ab\xef\xbf\xbd" },
        { "a too long form", "A\xc0\xaf", "A\xef\xbf\xbd\xef\xbf\xbd" },
        { "nothing before the full stop", ".exe", "" },
    };
    for (const Row &row : rows) {
        INFO(std::string(row.name));
        CHECK(titleFromFileName(row.fileName) == row.title);
    }
}
