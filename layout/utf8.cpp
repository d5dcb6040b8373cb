// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// UTF-8 texts taken apart into characters and put together again.
#include "layout/utf8.h"

namespace {

constexpr char32_t replacementCharacter = 0xfffd;

// The length of the sequence a lead byte starts, and the smallest character it may encode, so
// that overlong forms are refused; zero for a byte that starts no sequence.
struct Lead
{
    int length;
    char32_t smallest;
};

Lead leadOf(unsigned char byte)
{
    if (byte < 0x80)
        return { 1, 0 };
    if ((byte & 0xe0) == 0xc0)
        return { 2, 0x80 };
    if ((byte & 0xf0) == 0xe0)
        return { 3, 0x800 };
    if ((byte & 0xf8) == 0xf0)
        return { 4, 0x10000 };
    return { 0, 0 };
}

// The character at the start of the text and the bytes it takes, or U+FFFD and one byte.
std::pair<char32_t, std::size_t> decodeOne(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const Lead lead = leadOf(byte(0));
    if (lead.length == 0 || text.size() < std::size_t(lead.length))
        return { replacementCharacter, 1 };
    if (lead.length == 1)
        return { byte(0), 1 };
    char32_t character = byte(0) & (0x7f >> lead.length);
    for (int i = 1; i < lead.length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return { replacementCharacter, 1 };
        character = character << 6 | (byte(i) & 0x3f);
    }
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    if (character < lead.smallest || character > 0x10ffff || surrogate)
        return { replacementCharacter, 1 };
    return { character, std::size_t(lead.length) };
}

void append(std::string &text, char32_t character)
{
    const auto add = [&text](unsigned bits) { text += static_cast<char>(bits); };
    if (character < 0x80) {
        add(character);
    } else if (character < 0x800) {
        add(0xc0 | character >> 6);
        add(0x80 | (character & 0x3f));
    } else if (character < 0x10000) {
        add(0xe0 | character >> 12);
        add(0x80 | (character >> 6 & 0x3f));
        add(0x80 | (character & 0x3f));
    } else {
        add(0xf0 | character >> 18);
        add(0x80 | (character >> 12 & 0x3f));
        add(0x80 | (character >> 6 & 0x3f));
        add(0x80 | (character & 0x3f));
    }
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        const auto [character, length] = decodeOne(text);
        characters += character;
        text.remove_prefix(length);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        append(text, character);
    return text;
}
