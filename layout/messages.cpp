// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Every message the window gives: in its three message lines and in its error box.
#include "layout/messages.h"

namespace {

// The word after a count of pages to add. Deliberately this rule and not Russian grammar's: only
// 2, 3 and 4 take " страницы", while 22 to 24, 32 to 34 and so on take " страниц".
std::string pagesWord(int count)
{
    switch (count) {
    case 1:
    case 21:
    case 31:
    case 41:
    case 51:
        return " страницу";
    case 2:
    case 3:
    case 4:
        return " страницы";
    default:
        return " страниц";
    }
}

MessageLines message(const TooFewPages &)
{
    // One sentence over two lines.
    return { "Количество страниц должно быть равно",
             "количеству страниц в буклете или больше.",
             {} };
}

MessageLines message(const PagesToAdd &missing)
{
    return { "Для правильного формирования буклетов",
             "необходимо добавить " + std::to_string(missing.count) + pagesWord(missing.count),
             {} };
}

MessageLines message(const TooManyBooklets &tooMany)
{
    // The same words follow every count: this message chooses no word form.
    return { {}, {}, std::to_string(tooMany.count) + " буклетов, одумайтесь!!!" };
}

} // namespace

MessageLines missingInputMessage()
{
    return { "Необходимо ввести все данные", {}, {} };
}

MessageLines refusalMessage(const Refusal &refusal)
{
    return std::visit([](const auto &reason) { return message(reason); }, refusal);
}

std::string spokenMessage(const MessageLines &message)
{
    std::string spoken;
    for (const std::string *line : { &message.line1, &message.line2, &message.line3 }) {
        if (line->empty())
            continue;
        if (!spoken.empty())
            spoken += ' ';
        spoken += *line;
    }
    return spoken;
}

std::string spokenListing(const Listing &listing)
{
    const std::string firstLine = listing.side1.empty() ? std::string() : listing.side1.front();
    return "Разложено, строк в каждом списке: " + std::to_string(listing.side1.size())
            + ". Первая строка: " + firstLine;
}

std::string conversionFailureMessage(const ConversionFailure &failure)
{
    return "'" + failure.text + "' is not a valid integer value";
}

std::string unexpectedErrorMessage()
{
    return "Непредвиденная ошибка: команда не выполнена";
}
