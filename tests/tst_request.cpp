// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The checks of a layout request through the real window: messages, focus, state, the error box.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "layout/convert.h"
#include "layout/request.h"
#include "errorboxanswer.h"
#include "layoutmodel.h"
#include "windowfixture.h"

using namespace Qt::StringLiterals;

// Sends each request through real clicks on the window's buttons and then reads back labels,
// lists, focus and the global State. State outlives a single window, so tests that compare it
// either make a request first or take a copy.
class tst_Request : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initializeApplication(); }
    void checks_data();
    void checks();
    void emptyInputKeepsState();
    void conversionError_data();
    void conversionError();
};

// The last three columns are the texts expected in the window's labels of the same names. A row
// where all three are empty must produce a listing.
void tst_Request::checks_data()
{
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("errb");
    QTest::addColumn<QString>("errb1");
    QTest::addColumn<QString>("errbukl");

    const QString empty = u"Необходимо ввести все данные"_s;
    const QString few1 = u"Количество страниц должно быть равно"_s;
    const QString few2 = u"количеству страниц в буклете или больше."_s;
    const QString add = u"Для правильного формирования буклетов"_s;
    auto missing = [](const char *text) {
        return u"необходимо добавить "_s + QString::fromUtf8(text);
    };
    // Goes to errbukl while errb stays empty, so both have to be empty for a request to count as
    // passed.
    auto tooMany = [](const char *count) {
        return QString::fromUtf8(count) + u" буклетов, одумайтесь!!!"_s;
    };

    QTest::newRow("nothing entered") << u""_s << u""_s << empty << u""_s << u""_s;
    QTest::newRow("no page count") << u""_s << u"8"_s << empty << u""_s << u""_s;
    QTest::newRow("no booklet size") << u"16"_s << u""_s << empty << u""_s << u""_s;
    QTest::newRow("0 pages") << u"0"_s << u"4"_s << few1 << few2 << u""_s;
    QTest::newRow("7 of 8") << u"7"_s << u"8"_s << few1 << few2 << u""_s;
    QTest::newRow("8 of 8") << u"8"_s << u"8"_s << u""_s << u""_s << u""_s;
    // 9 pages leave 1 over after one booklet of 8, so 8 - 1 = 7 have to be added. The rows down to
    // 61 of 56 vary the remainder to reach the different endings of the word after the number.
    QTest::newRow("9 of 8: 7") << u"9"_s << u"8"_s << add << missing("7 страниц") << u""_s;
    QTest::newRow("15 of 8: 1") << u"15"_s << u"8"_s << add << missing("1 страницу") << u""_s;
    QTest::newRow("14 of 8: 2") << u"14"_s << u"8"_s << add << missing("2 страницы") << u""_s;
    QTest::newRow("13 of 8: 3") << u"13"_s << u"8"_s << add << missing("3 страницы") << u""_s;
    QTest::newRow("12 of 8: 4") << u"12"_s << u"8"_s << add << missing("4 страницы") << u""_s;
    QTest::newRow("11 of 8: 5") << u"11"_s << u"8"_s << add << missing("5 страниц") << u""_s;
    QTest::newRow("13 of 12: 11") << u"13"_s << u"12"_s << add << missing("11 страниц") << u""_s;
    QTest::newRow("27 of 24: 21") << u"27"_s << u"24"_s << add << missing("21 страницу") << u""_s;
    QTest::newRow("26 of 24: 22") << u"26"_s << u"24"_s << add << missing("22 страниц") << u""_s;
    QTest::newRow("53 of 52: 51") << u"53"_s << u"52"_s << add << missing("51 страницу") << u""_s;
    QTest::newRow("61 of 56: 51") << u"61"_s << u"56"_s << add << missing("51 страницу") << u""_s;
    // 80 / 8 = 10 booklets still pass and 88 / 8 = 11 do not. The limit is on the count of
    // booklets, so the rows repeat it with other sizes.
    QTest::newRow("10 of 8") << u"80"_s << u"8"_s << u""_s << u""_s << u""_s;
    QTest::newRow("10 of 4") << u"40"_s << u"4"_s << u""_s << u""_s << u""_s;
    QTest::newRow("10 of 12") << u"120"_s << u"12"_s << u""_s << u""_s << u""_s;
    QTest::newRow("10 of 60") << u"600"_s << u"60"_s << u""_s << u""_s << u""_s;
    QTest::newRow("11 of 8") << u"88"_s << u"8"_s << u""_s << u""_s << tooMany("11");
    QTest::newRow("11 of 4") << u"44"_s << u"4"_s << u""_s << u""_s << tooMany("11");
    QTest::newRow("11 of 60") << u"660"_s << u"60"_s << u""_s << u""_s << tooMany("11");
    QTest::newRow("largest multiple of 4")
            << u"999996"_s << u"4"_s << u""_s << u""_s << tooMany("249999");
    // 3 pages are left over and the booklets would be far too many, but only the missing page is
    // reported: errbukl stays empty.
    QTest::newRow("six nines") << u"999999"_s << u"4"_s << add << missing("1 страницу") << u""_s;
    QTest::newRow("leading zeros") << u"000016"_s << u"8"_s << u""_s << u""_s << u""_s;
    QTest::newRow("trailing blanks") << u"16"_s << u"8"_s << u""_s << u""_s << u""_s;
    QTest::newRow("leading blanks") << u"  16"_s << u"8"_s << u""_s << u""_s << u""_s;
}

void tst_Request::checks()
{
    QFETCH(QString, positions);
    QFETCH(QString, size);
    QFETCH(QString, errb);
    QFETCH(QString, errb1);
    QFETCH(QString, errbukl);

    // A text that is empty once trimmed is handed to the model as an empty one; any other goes in
    // as typed.
    const auto expected =
            LayoutModel::checkMessages(Trim(positions).isEmpty() ? QString() : positions, size);
    QVERIFY(expected);
    QCOMPARE(expected->errb, errb); // the model agrees with the table before it judges the listings

    WindowFixture window;
    QVERIFY(window.ok);
    window.enter(positions, size);
    const bool pass = errb.isEmpty() && errbukl.isEmpty();
    // Gives 0 for an empty text. That value is not used, as such a row neither passes nor has its
    // state compared.
    const int pages = Trim(positions).toInt();

    // Both buttons are clicked in the same window with nothing cleared in between, so the second
    // request must also replace what the first one left in the labels and lists.
    for (QPushButton *button : { window->raschbukl, window->raschbook }) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window->errb->text(), errb);
        QCOMPARE(window->errb1->text(), errb1);
        QCOMPARE(window->errbukl->text(), errbukl);
        // The click itself moves the focus to the button; after a request that ends in a message
        // or a listing it has to be back in the input field.
        QCOMPARE(QApplication::focusWidget(), window->edInput);
        const auto listing = !pass            ? LayoutModel::Listing()
                : button == window->raschbukl ? LayoutModel::byBooklets(pages, size.toInt())
                                              : LayoutModel::wholeBook(pages, size.toInt());
        QCOMPARE(window.lines(window->side1), listing.side1);
        QCOMPARE(window.lines(window->side2), listing.side2);
        // Missing input leaves State as the previous request set it, so there is nothing in this
        // row to compare it with. A refused request does set it: 7 of 8 gives 7 pages and a half
        // of 3.
        if (errb != u"Необходимо ввести все данные"_s) {
            QCOMPARE(State.PageCount, pages);
            QCOMPARE(State.HalfCount, pages / 2);
            QCOMPARE(State.BookletSize, size.toInt());
        }
    }
}

// Makes a refused request first so that State holds known values, then sends one without a page
// count through the other button.
void tst_Request::emptyInputKeepsState()
{
    WindowFixture window;
    QVERIFY(window.ok);
    window.enter(u"7"_s, u"8"_s);
    QTest::mouseClick(window->raschbukl, Qt::LeftButton);
    QCOMPARE(State.HalfCount, 3); // worked out although the request stops

    // A copy, not a reference, so the next click cannot change it. The fields are compared one by
    // one so that a failure names the field.
    const LayoutState before = State;
    window->edInput->setText(QString());
    QTest::mouseClick(window->raschbook, Qt::LeftButton);
    QCOMPARE(window->errb->text(), u"Необходимо ввести все данные"_s);
    QCOMPARE(State.PageCount, before.PageCount);
    QCOMPARE(State.HalfCount, before.HalfCount);
    QCOMPARE(State.BookletSize, before.BookletSize);
    QCOMPARE(State.Remainder, before.Remainder);
    QCOMPARE(State.PagesToAdd, before.PagesToAdd);
    QCOMPARE(State.BookletCount, before.BookletCount);
}

// The quoted text has its ends trimmed and its inner blanks kept, so "  1  2" appears as '1  2'.
void tst_Request::conversionError_data()
{
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("message");
    QTest::newRow("blank between digits") << u"1 2"_s << u"'1 2' is not a valid integer value."_s;
    QTest::newRow("leading and trailing blanks trimmed")
            << u"  1  2"_s << u"'1  2' is not a valid integer value."_s;
}

void tst_Request::conversionError()
{
    QFETCH(QString, positions);
    QFETCH(QString, message);

    WindowFixture window;
    QVERIFY(window.ok);
    window.enter(u"16"_s, u"8"_s);
    QTest::mouseClick(window->raschbukl, Qt::LeftButton); // a listing and state to keep
    // Size 60 differs from the 8 of the request before, so a BookletSize that still reads 8 shows
    // that the failed request did not store its own.
    window.enter(positions, u"60"_s);
    const QString shown = window->edInput->displayText();
    // Holds the values of the 16/8 request: 16 pages, a half of 8, booklets of 8.
    const LayoutState before = State;

    for (QPushButton *button : { window->raschbukl, window->raschbook }) {
        // The helper both clicks and answers the box, and returns what the box showed for the
        // checks below.
        const ErrorBoxAnswer answer = clickAnsweringErrorBox(button);
        QVERIFY(answer.shown);
        QCOMPARE(answer.text, message);
        QCOMPARE(answer.caption, u"tst_request"_s);
        QCOMPARE(answer.icon, QMessageBox::Critical);
        QCOMPARE(window->focusWidget(), button); // the command did not move the focus
        for (QLabel *label : { window->errb, window->errb1, window->errbukl })
            QVERIFY(label->text().isEmpty());
        // The lists are expected empty although 16/8 had filled them; only State keeps the earlier
        // request.
        QVERIFY(window->side1->document()->isEmpty());
        QVERIFY(window->side2->document()->isEmpty());
        // The rejected text and the chosen size stay in place, so the user can correct them.
        QCOMPARE(window->edInput->displayText(), shown);
        QCOMPARE(window->sbukl->currentText(), u"60"_s);
        QCOMPARE(State.PageCount, before.PageCount);
        QCOMPARE(State.HalfCount, before.HalfCount);
        QCOMPARE(State.BookletSize, before.BookletSize);
    }

    // A valid request after the errors must work as usual. Booklets of 4 give 4,1 from the first
    // and 8,5 from the second, joined in one line for the whole book.
    QTest::mouseClick(window->Clearer, Qt::LeftButton);
    window.enter(u"8"_s, u"4"_s);
    QTest::mouseClick(window->raschbook, Qt::LeftButton);
    QCOMPARE(window.lines(window->side1), QStringList({ u"Линия 1 : "_s, u"4,1,8,5"_s }));
}

// The window needs a widget application, so this main creates one, unlike the guiless main of the
// plan's test.
QTEST_MAIN(tst_Request)
#include "tst_request.moc"
