// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// UTF-8 texts taken apart into characters and put together again.
#pragma once

#include <string>
#include <string_view>

// The characters of a UTF-8 text; each byte that starts no valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);
