// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Text to number as the layout logic reads its inputs.
#include "layout/convert.h"

using namespace Qt::StringLiterals;

ConvertError::ConvertError(const QString &text)
    : std::runtime_error(u"'%1' is not a valid integer value"_s.arg(text).toStdString())
{
}

QString Trim(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.sliced(first, last - first);
}

qint32 StrToInt(const QString &text)
{
    bool ok = false;
    const qint32 value = text.toInt(&ok, 10);
    if (!ok)
        throw ConvertError(text);
    return value;
}
