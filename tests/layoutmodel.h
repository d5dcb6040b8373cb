// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The test-side model of what a layout request should show, in Qt's types for the window's tests.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "core/planmodel.h"

namespace LayoutModel {

inline QStringList toQt(const std::vector<std::string> &lines)
{
    QStringList result;
    for (const std::string &line : lines)
        result << QString::fromStdString(line);
    return result;
}

struct Listing
{
    QStringList side1, side2;
};

inline Listing toQt(const PlanModel::Listing &listing)
{
    return { toQt(listing.side1), toQt(listing.side2) };
}

inline Listing byBooklets(int pageCount, int bookletSize)
{
    return toQt(PlanModel::byBooklets(pageCount, bookletSize));
}

inline Listing wholeBook(int pageCount, int bookletSize)
{
    return toQt(PlanModel::wholeBook(pageCount, bookletSize));
}

struct Messages
{
    QString line1, line2, line3;
};

// What the checks show for a page-count text (digits and blanks) and a booklet-size text.
// Returns nothing when the page count is no whole number and the error box is due instead.
inline std::optional<Messages> checkMessages(const QString &pages, const QString &size)
{
    const auto messages = PlanModel::checkMessages(pages.toStdString(), size.toStdString());
    if (!messages)
        return std::nullopt;
    return Messages{ QString::fromStdString(messages->line1),
                     QString::fromStdString(messages->line2),
                     QString::fromStdString(messages->line3) };
}

inline bool passes(const Messages &messages)
{
    return messages.line1.isEmpty() && messages.line3.isEmpty();
}

} // namespace LayoutModel
