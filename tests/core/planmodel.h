// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// A test-side model of what a layout request should show, built without the program's own routines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PlanModel {

struct Sides
{
    std::vector<int> first, second;
};

// The printed sides, sheet by sheet: booklet k holds pages F..L; sheet t of it carries L-2t and F+2t
// on its first side, F+2t+1 and L-2t-1 on its second.
inline Sides sidesFor(int pageCount, int bookletSize)
{
    Sides sides;
    for (int k = 0; k < pageCount / bookletSize; ++k) {
        const int F = k * bookletSize + 1, L = (k + 1) * bookletSize;
        for (int t = 0; t < bookletSize / 4; ++t) {
            sides.first.insert(sides.first.end(), { L - 2 * t, F + 2 * t });
            sides.second.insert(sides.second.end(), { F + 2 * t + 1, L - 2 * t - 1 });
        }
    }
    return sides;
}

// Folds the printed sheets of each booklet (outermost first, nested, first side up: its left half
// becomes the back, its right half the front) and reads the pages from cover to cover.
inline std::vector<int> foldAndRead(const std::vector<int> &first, const std::vector<int> &second,
                                    int bookletSize)
{
    std::vector<int> pages;
    const int h = bookletSize / 2, sheets = bookletSize / 4;
    for (int start = 0; start + h <= int(first.size()); start += h) {
        for (int t = 0; t < sheets; ++t) { // front halves: recto on the first side, verso behind it
            pages.push_back(first.at(start + 2 * t + 1));
            pages.push_back(second.at(start + 2 * t));
        }
        for (int t = sheets - 1; t >= 0; --t) { // back halves, from the middle outwards
            pages.push_back(second.at(start + 2 * t + 1));
            pages.push_back(first.at(start + 2 * t));
        }
    }
    return pages;
}

inline std::string joined(const std::vector<int> &pages, std::size_t from, std::size_t count)
{
    std::string text;
    for (std::size_t i = from; i < from + count; ++i)
        text += (text.empty() ? "" : ",") + std::to_string(pages.at(i));
    return text;
}

struct Listing
{
    std::vector<std::string> side1, side2;
};

inline void addLine(Listing &listing, const std::string &heading, const Sides &sides,
                    std::size_t from, std::size_t count)
{
    listing.side1.insert(listing.side1.end(), { heading, joined(sides.first, from, count) });
    listing.side2.insert(listing.side2.end(), { heading, joined(sides.second, from, count) });
}

inline Listing byBooklets(int pageCount, int bookletSize)
{
    const Sides sides = sidesFor(pageCount, bookletSize);
    const std::size_t h = bookletSize / 2;
    Listing listing;
    for (int b = 1; b <= pageCount / bookletSize; ++b)
        addLine(listing, "Буклет " + std::to_string(b) + " : ", sides, (b - 1) * h, h);
    return listing;
}

// Lines close once the second side's text with its trailing comma is longer than 246 characters.
inline Listing wholeBook(int pageCount, int bookletSize)
{
    const Sides sides = sidesFor(pageCount, bookletSize);
    Listing listing;
    std::size_t start = 0;
    while (start < sides.second.size()) {
        std::size_t end = start;
        std::size_t length = 0;
        while (end < sides.second.size() && length <= 246)
            length += std::to_string(sides.second.at(end++)).size() + 1;
        const std::string number = std::to_string(listing.side1.size() / 2 + 1);
        addLine(listing, "Линия " + number + " : ", sides, start, end - start);
        start = end;
    }
    return listing;
}

struct Messages
{
    std::string line1, line2, line3;
};

inline std::string_view withoutOuterBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos
            ? std::string_view()
            : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What the checks show for a page-count text (digits and blanks) and a booklet-size text.
// Returns nothing when the page count is no whole number and the error box is due instead.
inline std::optional<Messages> checkMessages(std::string_view pages, std::string_view size)
{
    if (pages.empty() || size.empty())
        return Messages{ "Необходимо ввести все данные", {}, {} };
    const std::string_view digits = withoutOuterBlanks(pages);
    if (digits.empty() || digits.find(' ') != std::string_view::npos)
        return std::nullopt;
    const int count = std::stoi(std::string(digits)), booklet = std::stoi(std::string(size));
    if (count < booklet)
        return Messages{ "Количество страниц должно быть равно",
                         "количеству страниц в буклете или больше.",
                         {} };
    if (const int missing = booklet - count % booklet; missing != booklet) {
        const char *word = (missing % 10 == 1 && missing != 11) ? "страницу"
                : (missing >= 2 && missing <= 4)                ? "страницы"
                                                                : "страниц";
        return Messages{ "Для правильного формирования буклетов",
                         "необходимо добавить " + std::to_string(missing) + " " + word,
                         {} };
    }
    if (count / booklet > 10)
        return Messages{ {}, {}, std::to_string(count / booklet) + " буклетов, одумайтесь!!!" };
    return Messages{};
}

inline bool passes(const Messages &messages)
{
    return messages.line1.empty() && messages.line3.empty();
}

} // namespace PlanModel
