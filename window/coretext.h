// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The one crossing between the core's UTF-8 texts and Qt's.
#pragma once

#include <QString>

#include <string>
#include <string_view>

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline std::string toCoreText(const QString &text)
{
    return text.toStdString();
}
