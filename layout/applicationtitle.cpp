// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The application title, taken from the executable's file name.
#include "layout/applicationtitle.h"

#include "layout/utf8.h"

namespace {

// The capitals of ASCII, Latin-1 and the Cyrillic alphabet lie at a fixed distance from their small
// letters.
char32_t toLower(char32_t c)
{
    const bool latin = (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
    if (latin || (c >= U'А' && c <= U'Я'))
        return c + 0x20;
    if (c >= U'Ѐ' && c <= U'Џ')
        return c + 0x50;
    return c;
}

} // namespace

std::string titleFromFileName(std::string_view fileName)
{
    std::u32string title = decodeUtf8(fileName.substr(0, fileName.find('.')));
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = toLower(title[i]);
    return encodeUtf8(title);
}
