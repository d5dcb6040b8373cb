// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The two sheet-side sequences, held to their properties for every request that passes the checks.
#include <QTest>

#include <algorithm>
#include <numeric>

#include "layout/sheetsides.h"
#include "layoutmodel.h"

namespace {

// Copies both sequences in their order into Qt lists, the form in which the model's sides come and
// QCOMPARE prints.
LayoutModel::Sides toQt(const SheetSides &sides)
{
    return { QList<int>(sides.first.begin(), sides.first.end()),
             QList<int>(sides.second.begin(), sides.second.end()) };
}

} // namespace

// Two views of sheetSides: a few requests with their page numbers written out, and a sweep over
// all the passing ones that checks rules and the model instead of literals.
class tst_Sides : public QObject
{
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void everyPassingRequest();
};

void tst_Sides::examples_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("size");
    // Index of the first entry compared, which lets a row quote a short stretch of a long side.
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("side1");
    QTest::addColumn<QList<int>>("side2");

    QTest::newRow("one sheet") << 4 << 4 << 0 << QList{ 4, 1 } << QList{ 2, 3 };
    QTest::newRow("two booklets of one sheet")
            << 8 << 4 << 0 << QList{ 4, 1, 8, 5 } << QList{ 2, 3, 6, 7 };
    QTest::newRow("two booklets of two sheets")
            << 16 << 8 << 0 << QList{ 8, 1, 6, 3, 16, 9, 14, 11 }
            << QList{ 2, 7, 4, 5, 10, 15, 12, 13 };
    QTest::newRow("three sheets") << 12 << 12 << 0 << QList{ 12, 1, 10, 3, 8, 5 }
                                  << QList{ 2, 11, 4, 9, 6, 7 };
    QTest::newRow("largest: start")
            << 600 << 60 << 0 << QList{ 60, 1, 58, 3, 56, 5 } << QList{ 2, 59, 4, 57, 6, 55 };
    // A booklet of 60 pages takes 30 entries on each side, so the second starts at index 30, the
    // tenth at 270, and the last six entries of the 300 at 294.
    QTest::newRow("largest: second booklet")
            << 600 << 60 << 30 << QList{ 120, 61 } << QList{ 62, 119 };
    QTest::newRow("largest: tenth booklet")
            << 600 << 60 << 270 << QList{ 600, 541 } << QList{ 542, 599 };
    QTest::newRow("largest: end") << 600 << 60 << 294 << QList{ 576, 565, 574, 567, 572, 569 }
                                  << QList{ 566, 575, 568, 573, 570, 571 };
}

void tst_Sides::examples()
{
    QFETCH(int, pages);
    QFETCH(int, size);
    QFETCH(int, from);
    QFETCH(QList<int>, side1);
    QFETCH(QList<int>, side2);

    const LayoutModel::Sides sides = toQt(sheetSides(pages, size));
    // The stretches below would not notice surplus entries elsewhere, so the lengths are checked
    // by themselves.
    QCOMPARE(sides.first.size(), pages / 2);
    QCOMPARE(sides.second.size(), pages / 2);
    QCOMPARE(sides.first.mid(from, side1.size()), side1);
    QCOMPARE(sides.second.mid(from, side2.size()), side2);
}

void tst_Sides::everyPassingRequest()
{
    // 15 sizes with 1 to 10 booklets each make 150 requests.
    for (int size = 4; size <= 60; size += 4) {
        for (int booklets = 1; booklets <= 10; ++booklets) {
            const int pages = size * booklets;
            const QByteArray request = QByteArray::number(pages) + '/' + QByteArray::number(size);
            const LayoutModel::Sides sides = toQt(sheetSides(pages, size));
            const QList<int> &side1 = sides.first, &side2 = sides.second;
            const LayoutModel::Sides model = LayoutModel::sidesFor(pages, size);
            QVERIFY2(side1 == model.first && side2 == model.second, request);

            // Entries per booklet on one side. For 16 pages in booklets of 8, h is 4, so position
            // 5 lies in booklet k = 1 with pages F = 9 to L = 16.
            const int h = size / 2;
            for (int p = 0; p < pages / 2; ++p) {
                const int k = p / h, F = k * size + 1, L = (k + 1) * size;
                for (int page : { side1.at(p), side2.at(p) }) {
                    QVERIFY2(page >= F && page <= L, request); // the booklet holds its own pages
                    QVERIFY2(page % 2 == (p % 2 == 0 ? 0 : 1), request); // parity by position
                }
                // Entries go in pairs, and h is even, so p + 1 stays in the same booklet. At
                // position 4 of 16/8 side 1 has 16, 9 and side 2 has 10, 15: both sum to 25, 10
                // follows 9 and 15 precedes 16.
                if (p % 2 == 0) {
                    QVERIFY2(side1.at(p) + side1.at(p + 1) == F + L, request);
                    QVERIFY2(side2.at(p) + side2.at(p + 1) == F + L, request);
                    QVERIFY2(side2.at(p) == side1.at(p + 1) + 1, request);
                    QVERIFY2(side2.at(p + 1) == side1.at(p) - 1, request);
                }
            }

            QList<int> all = side1 + side2;
            std::sort(all.begin(), all.end());
            QList<int> expected(pages);
            std::iota(expected.begin(), expected.end(), 1);
            QVERIFY2(all == expected, request); // every page exactly once

            // Sorting threw the order away; here the unsorted sides must give the pages 1 to the
            // last in reading order.
            QVERIFY2(LayoutModel::foldAndRead(side1, side2, size) == expected, request);
        }
    }
}

QTEST_GUILESS_MAIN(tst_Sides)
#include "tst_sides.moc"
