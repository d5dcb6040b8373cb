// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The application title, taken from the executable's file name.
#pragma once

#include <string>
#include <string_view>

// The executable's file name without folder, cut at its first full stop, later letters in lower
// case (those of the Latin and Cyrillic alphabets; other scripts' letters are kept as they are).
std::string titleFromFileName(std::string_view fileName);
