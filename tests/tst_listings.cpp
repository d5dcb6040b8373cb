// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Both listings through the real window: worked examples, line limits, repeats and release.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "layout/request.h"
#include "layoutmodel.h"
#include "windowfixture.h"

using namespace Qt::StringLiterals;

// Clicks the two layout buttons of the real window and compares both listings with hand-worked
// lines or with what PlanModel gives for the same request. Each test builds a WindowFixture,
// checks its ok flag, enters a page count and a booklet size, clicks, and reads the lines back.
// The lines come in pairs, a heading and then its comma-separated page numbers, and the index
// arithmetic in the tests rests on that. Qt Test calls a function ending in _data first, then runs
// its test once per row.
class tst_Listings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initializeApplication(); }
    void examples_data();
    void examples();
    void wholeBookLines_data();
    void wholeBookLines();
    void everyPassingRequest();
    void repeatAndStop();
    void longListingShowsFirstLine();

private:
    // Picks the number lists out of a listing, leaving out the headings.
    static QStringList lists(const QStringList &lines);
};

QStringList tst_Listings::lists(const QStringList &lines)
{
    QStringList result;
    // Headings sit at even indexes and lists at odd ones, so four lines give indexes 1 and 3.
    // Empty input or a lone heading gives an empty result.
    for (qsizetype i = 1; i < lines.size(); i += 2)
        result << lines.at(i);
    return result;
}

void tst_Listings::examples_data()
{
    // Names and types of the columns must agree with the QFETCH lines in examples(): Qt Test looks
    // values up by name and checks the type only at run time.
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("byBooklets");
    QTest::addColumn<QStringList>("side1");
    QTest::addColumn<QStringList>("side2");

    // A booklet of 8 pages takes two sheets: 8,1 with 2,7 on the other side, then 6,3 with 4,5.
    // Booklet 2 repeats the pattern with 8 added, so 8,1,6,3 becomes 16,9,14,11.
    QTest::newRow("16/8 by booklets")
            << u"16"_s << u"8"_s << true
            << QStringList{ u"Буклет 1 : "_s, u"8,1,6,3"_s, u"Буклет 2 : "_s, u"16,9,14,11"_s }
            << QStringList{ u"Буклет 1 : "_s, u"2,7,4,5"_s, u"Буклет 2 : "_s, u"10,15,12,13"_s };
    // The same numbers as in the row above, but booklet 2 follows booklet 1 on one line under one
    // heading.
    QTest::newRow("16/8 whole book")
            << u"16"_s << u"8"_s << false << QStringList{ u"Линия 1 : "_s, u"8,1,6,3,16,9,14,11"_s }
            << QStringList{ u"Линия 1 : "_s, u"2,7,4,5,10,15,12,13"_s };
    QTest::newRow("4/4 by booklets")
            << u"4"_s << u"4"_s << true << QStringList{ u"Буклет 1 : "_s, u"4,1"_s }
            << QStringList{ u"Буклет 1 : "_s, u"2,3"_s };
    // With a single booklet the two layouts differ in the heading alone.
    QTest::newRow("4/4 whole book")
            << u"4"_s << u"4"_s << false << QStringList{ u"Линия 1 : "_s, u"4,1"_s }
            << QStringList{ u"Линия 1 : "_s, u"2,3"_s };
    QTest::newRow("8/4 by booklets")
            << u"8"_s << u"4"_s << true
            << QStringList{ u"Буклет 1 : "_s, u"4,1"_s, u"Буклет 2 : "_s, u"8,5"_s }
            << QStringList{ u"Буклет 1 : "_s, u"2,3"_s, u"Буклет 2 : "_s, u"6,7"_s };
    // Three sheets. Each pair on either side adds up to 13, the booklet size plus one: 12+1, 10+3,
    // 8+5 on side 1 and 2+11, 4+9, 6+7 on side 2.
    QTest::newRow("12/12 by booklets")
            << u"12"_s << u"12"_s << true << QStringList{ u"Буклет 1 : "_s, u"12,1,10,3,8,5"_s }
            << QStringList{ u"Буклет 1 : "_s, u"2,11,4,9,6,7"_s };
}

void tst_Listings::examples()
{
    QFETCH(QString, pages);
    QFETCH(QString, size);
    QFETCH(bool, byBooklets);
    QFETCH(QStringList, side1);
    QFETCH(QStringList, side2);

    // A new window for each row, so no row sees the text or messages of the one before.
    WindowFixture window;
    QVERIFY(window.ok);
    window.enter(pages, size);
    QTest::mouseClick(byBooklets ? window->raschbukl : window->raschbook, Qt::LeftButton);
    QCOMPARE(window.lines(window->side1), side1);
    QCOMPARE(window.lines(window->side2), side2);
}

void tst_Listings::wholeBookLines_data()
{
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("size");
    // How many page numbers each line holds; the size of this list is also the number of lines
    // expected. A side carries half the pages, so for 160 pages 76 + 4 = 80.
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("lengths1");
    QTest::addColumn<QList<int>>("lengths2");
    QTest::addColumn<QString>("last1");
    QTest::addColumn<QString>("last2");

    // 246 characters keep a line open, 247 close it; the first side is never measured.
    QTest::newRow("160/16: 250 closes")
            << u"160"_s << u"16"_s << QList{ 76, 4 } << QList{ 249, 15 } << QList{ 249, 15 }
            << u"156,149,154,151"_s << u"150,155,152,153"_s;
    // Both sides break at the same place though their lengths differ, 244 against 246. The nine
    // numbers left over make 9 × 3 digits and 8 commas, 35 characters.
    QTest::newRow("168/24: 247 closes")
            << u"168"_s << u"24"_s << QList{ 75, 9 } << QList{ 244, 35 } << QList{ 246, 35 }
            << u"147,164,149,162,151,160,153,158,155"_s << u"165,150,163,152,161,154,159,156,157"_s;
    // A line of 62 three-digit numbers has 61 commas, 247 characters in all. After 75 + 62 + 62
    // one of the 200 numbers remains and gets a line to itself. The empty length lists switch the
    // length check off.
    QTest::newRow("400/40: last line of one")
            << u"400"_s << u"40"_s << QList{ 75, 62, 62, 1 } << QList<int>() << QList<int>()
            << u"379"_s << u"381"_s;
    // The last line holds 38 three-digit numbers and 37 commas, 151 characters. The empty last
    // strings switch off the comparison of the closing lines.
    QTest::newRow("600/60: five lines")
            << u"600"_s << u"60"_s << QList{ 76, 62, 62, 62, 38 }
            << QList{ 249, 247, 247, 247, 151 } << QList{ 249, 247, 247, 247, 151 } << QString()
            << QString();
}

void tst_Listings::wholeBookLines()
{
    QFETCH(QString, pages);
    QFETCH(QString, size);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, lengths1);
    QFETCH(QList<int>, lengths2);
    QFETCH(QString, last1);
    QFETCH(QString, last2);

    WindowFixture window;
    QVERIFY(window.ok);
    window.enter(pages, size);
    QTest::mouseClick(window->raschbook, Qt::LeftButton);
    const QStringList lines1 = window.lines(window->side1), lines2 = window.lines(window->side2);
    // Two lines per entry, a heading and a list. This must hold before the loop, which reads up to
    // index 2n + 1 without checking the range.
    QCOMPARE(lines1.size(), 2 * numbers.size());
    QCOMPARE(lines2.size(), 2 * numbers.size());

    QList<int> counted, measured1, measured2;
    for (qsizetype n = 0; n < numbers.size(); ++n) {
        const QString heading = u"Линия %1 : "_s.arg(n + 1);
        QCOMPARE(lines1.at(2 * n), heading);
        QCOMPARE(lines2.at(2 * n), heading);
        // A list has one number more than it has commas.
        counted << int(lines1.at(2 * n + 1).count(u',') + 1);
        // The sides must break after the same count, or a sheet's two sides would stand under
        // different headings.
        QCOMPARE(lines2.at(2 * n + 1).count(u','), lines1.at(2 * n + 1).count(u','));
        measured1 << int(lines1.at(2 * n + 1).size());
        measured2 << int(lines2.at(2 * n + 1).size());
    }
    QCOMPARE(counted, numbers);
    if (!lengths1.isEmpty()) {
        QCOMPARE(measured1, lengths1);
        QCOMPARE(measured2, lengths2);
    }
    if (!last1.isEmpty()) {
        QCOMPARE(lines1.last(), last1);
        QCOMPARE(lines2.last(), last2);
    }
}

void tst_Listings::everyPassingRequest()
{
    // One window serves all 150 requests, so anything a command left behind would show up in the
    // next comparison.
    WindowFixture window;
    QVERIFY(window.ok);
    // Starts above the largest page count tried, 600, so that the first listing of two lines
    // replaces it.
    int fewestPagesOnTwoLines = 1000;
    for (int size = 4; size <= 60; size += 4) {
        for (int booklets = 1; booklets <= 10; ++booklets) {
            const int pages = size * booklets;
            const QByteArray request = QByteArray::number(pages) + '/' + QByteArray::number(size);
            window.enter(QString::number(pages), QString::number(size));

            QTest::mouseClick(window->raschbukl, Qt::LeftButton);
            const auto booklet = LayoutModel::byBooklets(pages, size);
            QVERIFY2(window.lines(window->side1) == booklet.side1, request);
            QVERIFY2(window.lines(window->side2) == booklet.side2, request);
            // State lives outside the window and outlasts a click, so the working lists must be
            // empty again once the command is done.
            QVERIFY2(State.Side1Pages.isEmpty() && State.Side2Pages.isEmpty(), request);
            QVERIFY2(State.Side1Text.isEmpty() && State.Side2Text.isEmpty(), request);

            QTest::mouseClick(window->raschbook, Qt::LeftButton);
            const auto whole = LayoutModel::wholeBook(pages, size);
            const QStringList lines1 = window.lines(window->side1),
                              lines2 = window.lines(window->side2);
            QVERIFY2(lines1 == whole.side1, request);
            QVERIFY2(lines2 == whole.side2, request);
            QVERIFY2(State.Side1Pages.isEmpty() && State.Side2Pages.isEmpty(), request);
            // More than one heading and list means that the book needed a second line.
            if (lines1.size() > 2)
                fewestPagesOnTwoLines = qMin(fewestPagesOnTwoLines, pages);
            // A separator left at either end of a list would mean that a line was cut in the wrong
            // place.
            for (const QString &list : lists(lines1) + lists(lines2)) {
                QVERIFY2(!list.isEmpty() && !list.startsWith(u',') && !list.endsWith(u','),
                         request);
                QVERIFY2(list.size() <= 249, request);
            }
        }
    }
    // Short books make one line: 156 pages (booklets of 52) is the first request to make two.
    QCOMPARE(fewestPagesOnTwoLines, 156);
}

void tst_Listings::repeatAndStop()
{
    WindowFixture window;
    QVERIFY(window.ok);
    window.enter(u"40"_s, u"4"_s);
    // The second click must replace the listing; appending to it would double the lines.
    for (QPushButton *button : { window->raschbukl, window->raschbook }) {
        QTest::mouseClick(button, Qt::LeftButton);
        const QStringList first = window.lines(window->side1), second = window.lines(window->side2);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window.lines(window->side1), first);
        QCOMPARE(window.lines(window->side2), second);
    }
    QTest::mouseClick(window->raschbukl, Qt::LeftButton);
    const QStringList booklets = window.lines(window->side1);
    // Ten booklets, the most that pass, at two lines each.
    QCOMPARE(booklets.size(), 20);
    QCOMPARE(booklets.at(18), u"Буклет 10 : "_s);
    // The two-digit booklet number makes this heading one character longer than the first, 12
    // against 11: the number is not padded.
    QCOMPARE(booklets.at(18).size(), 12);
    QCOMPARE(booklets.at(0).size(), 11);
    QCOMPARE(booklets.at(19), u"40,37"_s);
    QCOMPARE(window.lines(window->side2).at(19), u"38,39"_s);

    // 44 / 4 = 11 booklets, one too many: the listing of the ten booklets must go, and only the
    // message remains.
    window.enter(u"44"_s, u"4"_s);
    QTest::mouseClick(window->raschbukl, Qt::LeftButton);
    QVERIFY(window->side1->document()->isEmpty());
    QVERIFY(window->side2->document()->isEmpty());
    QCOMPARE(window->errbukl->text(), u"11 буклетов, одумайтесь!!!"_s);
}

// The user copies a listing from its start: a listing longer than the list stays at its first line.
void tst_Listings::longListingShowsFirstLine()
{
    WindowFixture window;
    QVERIFY(window.ok);
    window.enter(u"600"_s, u"60"_s);
    for (QPushButton *button : { window->raschbukl, window->raschbook }) {
        QTest::mouseClick(button, Qt::LeftButton);
        // Lets pending events run first, so that the scroll position is read after any delayed
        // scrolling.
        QCoreApplication::processEvents();
        for (QPlainTextEdit *memo : { window->side1, window->side2 }) {
            // Proves that the listing is longer than the view; otherwise a scroll value of 0 would
            // say nothing.
            QVERIFY(memo->verticalScrollBar()->maximum() > 0);
            QCOMPARE(memo->verticalScrollBar()->value(), 0);
            QCOMPARE(memo->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
        }
    }
}

QTEST_MAIN(tst_Listings)
#include "tst_listings.moc"
