// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two layout commands: the listing by booklets and the whole-book listing.
#include "layout/listings.h"

#include <QLatin1StringView>

#include <charconv>
#include <iterator>
#include <string_view>

#include "layout/panel.h"
#include "layout/request.h"
#include "layout/sides.h"

using namespace Qt::StringLiterals;

// A whole-book line closes once the second side's text, trailing comma counted, is longer than this.
static constexpr qsizetype LineLimit = 246;

// The longest text that one number adds to a line.
static constexpr std::string_view LongestNumberWithComma = "-2147483648,";

// Writes the digits straight into the line: a text of their own for every number would cost
// more than all the rest of the listing.
static void AppendNumber(QString &text, qint32 page)
{
    char digits[LongestNumberWithComma.size()];
    char *end = std::to_chars(std::begin(digits), std::end(digits) - 1, page).ptr;
    *end++ = ',';
    text += QLatin1StringView(digits, end - digits);
}

// Adds the pages at one position of both sequences to the line being collected.
static void AppendPages(qint32 position)
{
    AppendNumber(State.Side1Text, State.Side1Pages.at(position));
    AppendNumber(State.Side2Text, State.Side2Pages.at(position));
}

// Writes the collected line, under its heading, to both lists and starts the next one.
static void WriteCollectedLine(const QString &heading)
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

// The frame both commands share; they differ only in how the built sequences are cut into lines.
static void RunLayoutCommand(void (*cutIntoLines)())
{
    ResetOutputs();
    if (!CheckRequest())
        return;
    BuildSides();
    cutIntoLines();
    ReleaseSides();
}

// One line per booklet, headed by the booklet's number.
static void CutPerBooklet()
{
    const qint32 positionsPerBooklet = State.BookletSize / 2;
    for (qint32 booklet = 1; booklet <= State.BookletCount; ++booklet) {
        const qint32 firstPosition = (booklet - 1) * positionsPerBooklet;
        for (qint32 offset = 0; offset < positionsPerBooklet; ++offset)
            AppendPages(firstPosition + offset);
        WriteCollectedLine(u"Буклет "_s + QString::number(booklet) + u" : "_s);
    }
}

// A line closes once the second side's text passes the limit, and at the end of the sequences.
static void CutAtLineLimit()
{
    qint32 line = 1;
    for (qint32 position = 0; position < State.HalfCount; ++position) {
        AppendPages(position);
        const bool lastPosition = position == State.HalfCount - 1;
        if (State.Side2Text.size() > LineLimit || lastPosition) {
            WriteCollectedLine(u"Линия "_s + QString::number(line) + u" : "_s);
            ++line;
        }
    }
}

void ListByBooklets()
{
    RunLayoutCommand(CutPerBooklet);
}

void ListWholeBook()
{
    RunLayoutCommand(CutAtLineLimit);
}
