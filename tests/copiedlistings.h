// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What the real window's two lists copy for a listing, and the listings the end-to-end tests lay
// out through it, with what each list must copy.
#pragma once

#include <QPoint>
#include <QString>
#include <QTest>

#include "controlpoints.h"
#include "layoutmodel.h"

struct CopiedListing
{
    QString side1, side2;
};

// What a list copies: its lines, one after another.
inline CopiedListing copied(const LayoutModel::Listing &listing)
{
    return { listing.side1.join(u'\n'), listing.side2.join(u'\n') };
}

inline CopiedListing copiedByBooklets(int pages, int size)
{
    return copied(LayoutModel::byBooklets(pages, size));
}

inline CopiedListing copiedWholeBook(int pages, int size)
{
    return copied(LayoutModel::wholeBook(pages, size));
}

// The rows of a listings test: a short book by booklets and whole, its lines written out, and the
// longest book a command lists.
inline void addListingRows()
{
    using namespace Qt::StringLiterals;
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("size");
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QString>("side1");
    QTest::addColumn<QString>("side2");

    QTest::newRow("16 by 8, booklets")
            << 16 << 8 << byBookletsAt << u"Буклет 1 : \n8,1,6,3\nБуклет 2 : \n16,9,14,11"_s
            << u"Буклет 1 : \n2,7,4,5\nБуклет 2 : \n10,15,12,13"_s;
    QTest::newRow("16 by 8, whole book")
            << 16 << 8 << wholeBookAt << u"Линия 1 : \n8,1,6,3,16,9,14,11"_s
            << u"Линия 1 : \n2,7,4,5,10,15,12,13"_s;
    const CopiedListing booklets = copiedByBooklets(600, 60), book = copiedWholeBook(600, 60);
    QTest::newRow("600 by 60, booklets")
            << 600 << 60 << byBookletsAt << booklets.side1 << booklets.side2;
    QTest::newRow("600 by 60, whole book") << 600 << 60 << wholeBookAt << book.side1 << book.side2;
}
