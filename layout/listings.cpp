// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two layout commands: the listing by booklets and the whole-book listing.
#include "layout/listings.h"

#include <QLatin1StringView>

#include <charconv>
#include <iterator>

#include "layout/panel.h"
#include "layout/request.h"
#include "layout/sides.h"

using namespace Qt::StringLiterals;

// A whole-book line closes once the second side's text, trailing comma counted, is longer than this.
static constexpr qsizetype LineLimit = 246;

// Writes the digits straight into the line: a text of their own for every number would cost
// more than all the rest of the listing.
static void AppendNumber(QString &text, qint32 page)
{
    char digits[12];
    char *end = std::to_chars(std::begin(digits), std::end(digits) - 1, page).ptr;
    *end++ = ',';
    text += QLatin1StringView(digits, end - digits);
}

static void AppendPages(qint32 position)
{
    AppendNumber(State.Side1Text, State.Side1Pages.at(position));
    AppendNumber(State.Side2Text, State.Side2Pages.at(position));
}

static void WriteLines(const QString &heading)
{
    State.Side1Text.chop(1);
    State.Side2Text.chop(1);
    Panel->side1->Add(heading);
    Panel->side1->Add(State.Side1Text);
    Panel->side2->Add(heading);
    Panel->side2->Add(State.Side2Text);
    State.Side1Text.clear();
    State.Side2Text.clear();
}

static void RunLayoutCommand(void (*listing)())
{
    ResetOutputs();
    if (!CheckRequest())
        return;
    BuildSides();
    listing();
    ReleaseSides();
}

static void ListBooklets()
{
    const qint32 positionsPerBooklet = State.BookletSize / 2;
    for (qint32 booklet = 1; booklet <= State.BookletCount; ++booklet) {
        const qint32 firstPosition = (booklet - 1) * positionsPerBooklet;
        for (qint32 offset = 0; offset < positionsPerBooklet; ++offset)
            AppendPages(firstPosition + offset);
        WriteLines(u"Буклет "_s + QString::number(booklet) + u" : "_s);
    }
}

static void ListLines()
{
    qint32 line = 1;
    for (qint32 position = 0; position < State.HalfCount; ++position) {
        AppendPages(position);
        const bool lastPosition = position == State.HalfCount - 1;
        if (State.Side2Text.size() > LineLimit || lastPosition) {
            WriteLines(u"Линия "_s + QString::number(line) + u" : "_s);
            ++line;
        }
    }
}

void ListByBooklets()
{
    RunLayoutCommand(ListBooklets);
}

void ListWholeBook()
{
    RunLayoutCommand(ListLines);
}
