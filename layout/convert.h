// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Text to number as the layout logic reads its inputs.
#pragma once

#include <QString>

#include <stdexcept>

// Raised when a text is not a whole number; shown to the user in the error box.
class ConvertError : public std::runtime_error
{
public:
    explicit ConvertError(const QString &text);
};

// Removes every character with a code of 32 or less from both ends.
QString Trim(const QString &text);

// Converts a decimal 32-bit signed integer, or throws ConvertError.
qint32 StrToInt(const QString &text);
