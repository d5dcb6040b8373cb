// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Every message the window gives: in its three message lines and in its error box.
#include "window/messages.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The word after a count of pages to add. Deliberately this rule and not Russian grammar's: only
// 2, 3 and 4 take " страницы", while 22 to 24, 32 to 34 and so on take " страниц".
QString pagesWord(qint32 count)
{
    switch (count) {
    case 1:
    case 21:
    case 31:
    case 41:
    case 51:
        return u" страницу"_s;
    case 2:
    case 3:
    case 4:
        return u" страницы"_s;
    default:
        return u" страниц"_s;
    }
}

MessageLines message(const TooFewPages &)
{
    // One sentence over two lines.
    return { u"Количество страниц должно быть равно"_s,
             u"количеству страниц в буклете или больше."_s,
             {} };
}

MessageLines message(const PagesToAdd &missing)
{
    return { u"Для правильного формирования буклетов"_s,
             u"необходимо добавить "_s + QString::number(missing.count) + pagesWord(missing.count),
             {} };
}

MessageLines message(const TooManyBooklets &tooMany)
{
    // The same words follow every count: this message chooses no word form.
    return { {}, {}, QString::number(tooMany.count) + u" буклетов, одумайтесь!!!"_s };
}

} // namespace

MessageLines missingInputMessage()
{
    return { u"Необходимо ввести все данные"_s, {}, {} };
}

MessageLines refusalMessage(const Refusal &refusal)
{
    return std::visit([](const auto &reason) { return message(reason); }, refusal);
}

QString spokenMessage(const MessageLines &message)
{
    QStringList lines{ message.line1, message.line2, message.line3 };
    lines.removeAll(QString());
    return lines.join(u' ');
}

QString spokenListing(const Listing &listing)
{
    return u"Разложено, строк в каждом списке: %1. Первая строка: %2"_s.arg(listing.side1.size())
            .arg(listing.side1.value(0));
}

QString conversionFailureMessage(const ConversionFailure &failure)
{
    return u"'%1' is not a valid integer value"_s.arg(failure.text);
}

QString unexpectedErrorMessage()
{
    return u"Непредвиденная ошибка: команда не выполнена"_s;
}
