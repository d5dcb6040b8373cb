// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The layout logic's state and the reading and checking of a layout request.
#include "layout/request.h"

#include "layout/convert.h"
#include "layout/panel.h"

using namespace Qt::StringLiterals;

LayoutState State;

// The most booklets one request may make; more are refused with a message.
static constexpr qint32 MostBooklets = 10;

void ResetOutputs()
{
    State.Side1Text.clear();
    State.Side2Text.clear();
    Panel->errb->SetCaption(QString());
    Panel->errb1->SetCaption(QString());
    Panel->errbukl->SetCaption(QString());
    Panel->side1->Clear();
    Panel->side2->Clear();
}

void ReadInputs()
{
    State.PageCount = StrToInt(Trim(Panel->edInput->Text()));
    State.HalfCount = State.PageCount / 2;
    State.BookletSize = StrToInt(Trim(Panel->sbukl->Text()));
    Panel->edInput->SetFocus();
}

bool CheckRequest()
{
    // Only a text of length zero counts as empty: blanks alone go on to the conversion.
    if (Panel->edInput->Text().isEmpty() || Panel->sbukl->Text().isEmpty()) {
        Panel->errb->SetCaption(u"Необходимо ввести все данные"_s);
        Panel->edInput->SetFocus();
        return false;
    }
    ReadInputs();
    if (State.PageCount < State.BookletSize) {
        Panel->errb->SetCaption(u"Количество страниц должно быть равно"_s);
        Panel->errb1->SetCaption(u"количеству страниц в буклете или больше."_s);
        return false;
    }
    State.Remainder = State.PageCount % State.BookletSize;
    if (State.Remainder != 0) {
        ShowPagesToAdd();
        return false;
    }
    State.BookletCount = State.PageCount / State.BookletSize;
    if (State.BookletCount > MostBooklets) {
        // The same words follow every count: this message chooses no word form.
        Panel->errbukl->SetCaption(QString::number(State.BookletCount)
                                   + u" буклетов, одумайтесь!!!"_s);
        return false;
    }
    return true;
}

static QString PagesWord(qint32 count)
{
    switch (count) {
    case 1:
    case 21:
    case 31:
    case 41:
    case 51:
        return u" страницу"_s;
    // Only these three take the paucal form; 22, 23, 24 and the like take the plural.
    case 2:
    case 3:
    case 4:
        return u" страницы"_s;
    default:
        return u" страниц"_s;
    }
}

void ShowPagesToAdd()
{
    Panel->errb->SetCaption(u"Для правильного формирования буклетов"_s);
    State.PagesToAdd = State.BookletSize - State.Remainder;
    Panel->errb1->SetCaption(u"необходимо добавить "_s + QString::number(State.PagesToAdd)
                             + PagesWord(State.PagesToAdd));
}
