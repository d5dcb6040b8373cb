// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// A test-side model of what a layout request should show, built without the program's own routines.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace LayoutModel {

using namespace Qt::StringLiterals;

struct Sides
{
    QList<int> first, second;
};

// The printed sides, sheet by sheet: booklet k holds pages F..L; sheet t of it carries L-2t and F+2t
// on its first side, F+2t+1 and L-2t-1 on its second.
inline Sides sidesFor(int pageCount, int bookletSize)
{
    Sides sides;
    for (int k = 0; k < pageCount / bookletSize; ++k) {
        const int F = k * bookletSize + 1, L = (k + 1) * bookletSize;
        for (int t = 0; t < bookletSize / 4; ++t) {
            sides.first << L - 2 * t << F + 2 * t;
            sides.second << F + 2 * t + 1 << L - 2 * t - 1;
        }
    }
    return sides;
}

// Folds the printed sheets of each booklet (outermost first, nested, first side up: its left half
// becomes the back, its right half the front) and reads the pages from cover to cover.
inline QList<int> foldAndRead(const QList<int> &first, const QList<int> &second, int bookletSize)
{
    QList<int> pages;
    const int h = bookletSize / 2, sheets = bookletSize / 4;
    for (int start = 0; start + h <= first.size(); start += h) {
        for (int t = 0; t < sheets; ++t) // front halves: recto on the first side, verso behind it
            pages << first.at(start + 2 * t + 1) << second.at(start + 2 * t);
        for (int t = sheets - 1; t >= 0; --t) // back halves, from the middle outwards
            pages << second.at(start + 2 * t + 1) << first.at(start + 2 * t);
    }
    return pages;
}

inline QString joined(const QList<int> &pages)
{
    QStringList numbers;
    for (int page : pages)
        numbers << QString::number(page);
    return numbers.join(u',');
}

struct Listing
{
    QStringList side1, side2;
};

inline Listing byBooklets(int pageCount, int bookletSize)
{
    const Sides sides = sidesFor(pageCount, bookletSize);
    const int h = bookletSize / 2;
    Listing listing;
    for (int b = 1; b <= pageCount / bookletSize; ++b) {
        const QString heading = u"Буклет %1 : "_s.arg(b);
        listing.side1 << heading << joined(sides.first.mid((b - 1) * h, h));
        listing.side2 << heading << joined(sides.second.mid((b - 1) * h, h));
    }
    return listing;
}

// Lines close once the second side's text with its trailing comma is longer than 246 characters.
inline Listing wholeBook(int pageCount, int bookletSize)
{
    const Sides sides = sidesFor(pageCount, bookletSize);
    Listing listing;
    qsizetype start = 0;
    while (start < sides.second.size()) {
        qsizetype end = start;
        qsizetype length = 0;
        while (end < sides.second.size() && length <= 246)
            length += QString::number(sides.second.at(end++)).size() + 1;
        const QString heading = u"Линия %1 : "_s.arg(listing.side1.size() / 2 + 1);
        listing.side1 << heading << joined(sides.first.mid(start, end - start));
        listing.side2 << heading << joined(sides.second.mid(start, end - start));
        start = end;
    }
    return listing;
}

struct Messages
{
    QString line1, line2, line3;
};

// What the checks show for a page-count text (digits and blanks) and a booklet-size text.
// Returns nothing when the page count is no whole number and the error box is due instead.
inline std::optional<Messages> checkMessages(const QString &pages, const QString &size)
{
    if (pages.isEmpty() || size.isEmpty())
        return Messages{ u"Необходимо ввести все данные"_s, {}, {} };
    if (pages.trimmed().contains(u' '))
        return std::nullopt;
    const int count = pages.trimmed().toInt(), booklet = size.toInt();
    if (count < booklet)
        return Messages{ u"Количество страниц должно быть равно"_s,
                         u"количеству страниц в буклете или больше."_s,
                         {} };
    if (const int missing = booklet - count % booklet; missing != booklet) {
        const QString word = (missing % 10 == 1 && missing != 11) ? u"страницу"_s
                : (missing >= 2 && missing <= 4)                  ? u"страницы"_s
                                                                  : u"страниц"_s;
        return Messages{ u"Для правильного формирования буклетов"_s,
                         u"необходимо добавить %1 %2"_s.arg(missing).arg(word),
                         {} };
    }
    if (count / booklet > 10)
        return Messages{ {}, {}, u"%1 буклетов, одумайтесь!!!"_s.arg(count / booklet) };
    return Messages{};
}

inline bool passes(const Messages &messages)
{
    return messages.line1.isEmpty() && messages.line3.isEmpty();
}

} // namespace LayoutModel
