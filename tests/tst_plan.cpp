// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The booklet plan without a window: the outcome of each request, held to the independent model.
#include <QTest>

#include "layout/plan.h"
#include "layout/messages.h"
#include "layoutmodel.h"

using namespace Qt::StringLiterals;

namespace {

// Overload that lets the tests pass QString, as the window's fields would give it. The leading ::
// names the global layOut that takes std::string, so the call cannot come back to this wrapper.
Outcome layOut(const QString &pageCount, const QString &bookletSize, ListingKind kind)
{
    return ::layOut(pageCount.toStdString(), bookletSize.toStdString(), kind);
}

// Keeps the order of the lines and decodes them as UTF-8, which the Cyrillic headings need. No
// lines give an empty list.
QStringList toQt(const std::vector<std::string> &lines)
{
    QStringList result;
    for (const std::string &line : lines)
        result << QString::fromStdString(line);
    return result;
}

// The message lines the window shows for an outcome; none for a listing or a conversion failure.
LayoutModel::Messages messageOf(const Outcome &outcome)
{
    // Starts as three empty texts and stays so for a listing or a conversion failure. The two
    // therefore look alike here, and a test that must tell them apart has to look at the listing
    // or the alternative as well.
    MessageLines lines;
    if (std::holds_alternative<MissingInput>(outcome))
        lines = missingInputMessage();
    if (const auto *refusal = std::get_if<Refusal>(&outcome))
        lines = refusalMessage(*refusal);
    return { QString::fromStdString(lines.line1), QString::fromStdString(lines.line2),
             QString::fromStdString(lines.line3) };
}

// Any outcome other than a listing gives two empty sides, so callers can compare without first
// asking which alternative they hold.
LayoutModel::Listing listingOf(const Outcome &outcome)
{
    const auto *listing = std::get_if<Listing>(&outcome);
    return listing ? LayoutModel::Listing{ toQt(listing->side1), toQt(listing->side2) }
                   : LayoutModel::Listing();
}

// Picks the model's counterpart of the requested kind. Both callers come here only for a request
// that passes the checks; for a refused one they expect an empty listing instead.
LayoutModel::Listing modelListing(int pages, int size, ListingKind kind)
{
    return kind == ListingKind::ByBooklets ? LayoutModel::byBooklets(pages, size)
                                           : LayoutModel::wholeBook(pages, size);
}

// A side alternates heading and number list, so the lists stand at the odd indexes: "Буклет 1 : ",
// "8,1,6,3", "Буклет 2 : ", "16,9,14,11" gives "8,1,6,3" and "16,9,14,11".
QStringList listLines(const QStringList &lines)
{
    QStringList result;
    for (qsizetype i = 1; i < lines.size(); i += 2)
        result << lines.at(i);
    return result;
}

} // namespace

// Qt Test finds the slots by name: a slot ending in _data fills the table for the slot without
// that ending, which then runs once per row. Renaming one of a pair means renaming the other.
class tst_Plan : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void conversionFailure_data();
    void conversionFailure();
    void examples_data();
    void examples();
    void wholeBookLines_data();
    void wholeBookLines();
    void everyRequestAgainstModel();
};

// One row per outcome of the checks, each with the three message lines it must give; three empty
// lines mean that the request passes. Row names read "pages of size: pages to add" or "booklets of
// size".
void tst_Plan::checks_data()
{
    QTest::addColumn<QString>("pageCount");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line3");

    const QString empty = u"Необходимо ввести все данные"_s;
    const QString few1 = u"Количество страниц должно быть равно"_s;
    const QString few2 = u"количеству страниц в буклете или больше."_s;
    const QString add = u"Для правильного формирования буклетов"_s;
    // The argument is a plain char literal with Cyrillic in it, so it has to be decoded as UTF-8.
    // The word after the number changes its ending with the number, which is why rows spell out
    // both.
    auto missing = [](const char *text) {
        return u"необходимо добавить "_s + QString::fromUtf8(text);
    };
    // This text belongs in line3 and leaves line1 empty, so an empty line1 alone does not mean
    // that a request passed.
    auto tooMany = [](const char *count) {
        return QString::fromUtf8(count) + u" буклетов, одумайтесь!!!"_s;
    };

    QTest::newRow("nothing entered") << u""_s << u""_s << empty << u""_s << u""_s;
    QTest::newRow("no page count") << u""_s << u"8"_s << empty << u""_s << u""_s;
    QTest::newRow("no booklet size") << u"16    "_s << u""_s << empty << u""_s << u""_s;
    // Zero is a number that was entered, so it counts as too few pages and not as missing input.
    QTest::newRow("0 pages") << u"0     "_s << u"4"_s << few1 << few2 << u""_s;
    QTest::newRow("7 of 8") << u"7"_s << u"8"_s << few1 << few2 << u""_s;
    QTest::newRow("8 of 8") << u"8"_s << u"8"_s << u""_s << u""_s << u""_s;
    // 9 pages fill one booklet of 8 and leave 1 over, so 8 - 1 = 7 pages are missing. The rows
    // below work the same way, down to 61 of 56, where 5 are left over and 51 are missing.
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
    // Ten booklets are the most that pass, whatever their size: 80 / 8, 40 / 4, 120 / 12 and 600 /
    // 60 all make ten. The rows for eleven stand just past that limit.
    QTest::newRow("10 of 8") << u"80"_s << u"8"_s << u""_s << u""_s << u""_s;
    QTest::newRow("10 of 4") << u"40"_s << u"4"_s << u""_s << u""_s << u""_s;
    QTest::newRow("10 of 12") << u"120"_s << u"12"_s << u""_s << u""_s << u""_s;
    QTest::newRow("10 of 60") << u"600"_s << u"60"_s << u""_s << u""_s << u""_s;
    QTest::newRow("11 of 8") << u"88"_s << u"8"_s << u""_s << u""_s << tooMany("11");
    QTest::newRow("11 of 4") << u"44"_s << u"4"_s << u""_s << u""_s << tooMany("11");
    QTest::newRow("11 of 60") << u"660"_s << u"60"_s << u""_s << u""_s << tooMany("11");
    // 999996 / 4 = 249999 booklets, the highest count that six digits can reach.
    QTest::newRow("largest multiple of 4")
            << u"999996"_s << u"4"_s << u""_s << u""_s << tooMany("249999");
    // 999999 leaves 3 over when divided by 4, so 1 page is missing. The booklets would be far too
    // many as well, but only the missing page is reported: the remainder is judged before the
    // count.
    QTest::newRow("six nines") << u"999999"_s << u"4"_s << add << missing("1 страницу") << u""_s;
    // The zeros must not turn the number into an octal one: 000016 would then mean 14, and 2 pages
    // would be missing for booklets of 8.
    QTest::newRow("leading zeros") << u"000016"_s << u"8"_s << u""_s << u""_s << u""_s;
    QTest::newRow("trailing blanks") << u"16    "_s << u"8"_s << u""_s << u""_s << u""_s;
    QTest::newRow("blanks at both ends") << u"  16  "_s << u"8"_s << u""_s << u""_s << u""_s;
    // Every character up to code 32 is trimmed, not only what QString::trimmed() takes for blanks.
    QTest::newRow("control characters at both ends") << u"\x01\x1f"
                                                        "16\x02"_s
                                                     << u"8"_s << u""_s << u""_s << u""_s;
}

void tst_Plan::checks()
{
    QFETCH(QString, pageCount);
    QFETCH(QString, size);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, line3);

    // Only the row with control characters contains this one. It skips the comparison with the
    // model but still goes through the plan below.
    const bool controlCharacters = pageCount.contains(u'\x01');
    const auto expected = LayoutModel::checkMessages(pageCount, size);
    if (!controlCharacters) { // the model reads only digits and blanks
        // The model's answer may hold no value, so this has to come before expected is
        // dereferenced.
        QVERIFY(expected);
        QCOMPARE(expected->line1,
                 line1); // the model agrees with the table before it judges listings
    }
    // Reduces the text to its digits so that blanks and control characters do not spoil toInt().
    // An empty text becomes 0, which does no harm because such a row has a message and pages is
    // then not used.
    QString digits = pageCount;
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    const int pages = digits.toInt();
    // line2 need not be asked: no row of the table fills it without line1.
    const bool passes = line1.isEmpty() && line3.isEmpty();

    // The checks do not depend on the kind of listing, so both kinds must give the same messages
    // for a row.
    for (ListingKind kind : { ListingKind::ByBooklets, ListingKind::WholeBook }) {
        const Outcome outcome = layOut(pageCount, size, kind);
        const LayoutModel::Messages message = messageOf(outcome);
        QCOMPARE(message.line1, line1);
        QCOMPARE(message.line2, line2);
        QCOMPARE(message.line3, line3);
        // A refused request must come with no listing at all, not with a partial one.
        const auto listing =
                passes ? modelListing(pages, size.toInt(), kind) : LayoutModel::Listing();
        QCOMPARE(listingOf(outcome).side1, listing.side1);
        QCOMPARE(listingOf(outcome).side2, listing.side2);
    }
}

// The message quotes the text after its ends are trimmed and leaves inner blanks as typed: "  1
// 2" is quoted as '1  2' with both inner blanks.
void tst_Plan::conversionFailure_data()
{
    QTest::addColumn<QString>("pageCount");
    QTest::addColumn<QString>("message");
    QTest::newRow("blank between digits") << u"1 2   "_s << u"'1 2' is not a valid integer value"_s;
    QTest::newRow("blanks at the ends trimmed")
            << u"  1  2"_s << u"'1  2' is not a valid integer value"_s;
    // Only a text of length zero is missing input: blanks alone go on to the conversion.
    QTest::newRow("blanks only") << u"      "_s << u"'' is not a valid integer value"_s;
}

void tst_Plan::conversionFailure()
{
    QFETCH(QString, pageCount);
    QFETCH(QString, message);

    for (ListingKind kind : { ListingKind::ByBooklets, ListingKind::WholeBook }) {
        const Outcome outcome = layOut(pageCount, u"60"_s, kind);
        const auto *failure = std::get_if<ConversionFailure>(&outcome);
        // get_if gives null for any other outcome, so this check has to stand before the
        // dereference in the next line.
        QVERIFY(failure);
        QCOMPARE(QString::fromStdString(conversionFailureMessage(*failure)), message);
    }
}

// Listings written out by hand. In booklets of 8 the two pages side by side add up to 9 in the
// first booklet (8+1, 6+3 on one side, 2+7, 4+5 on the other) and to 25 in the second (16+9,
// 14+11).
void tst_Plan::examples_data()
{
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("size");
    QTest::addColumn<ListingKind>("kind");
    QTest::addColumn<QStringList>("side1");
    QTest::addColumn<QStringList>("side2");

    const auto booklets = ListingKind::ByBooklets, wholeBook = ListingKind::WholeBook;
    QTest::newRow("16/8 by booklets")
            << u"16"_s << u"8"_s << booklets
            << QStringList{ u"Буклет 1 : "_s, u"8,1,6,3"_s, u"Буклет 2 : "_s, u"16,9,14,11"_s }
            << QStringList{ u"Буклет 1 : "_s, u"2,7,4,5"_s, u"Буклет 2 : "_s, u"10,15,12,13"_s };
    // The whole book holds the same numbers as the booklets above, joined into one line under a
    // single heading.
    QTest::newRow("16/8 whole book") << u"16"_s << u"8"_s << wholeBook
                                     << QStringList{ u"Линия 1 : "_s, u"8,1,6,3,16,9,14,11"_s }
                                     << QStringList{ u"Линия 1 : "_s, u"2,7,4,5,10,15,12,13"_s };
    QTest::newRow("4/4 by booklets")
            << u"4"_s << u"4"_s << booklets << QStringList{ u"Буклет 1 : "_s, u"4,1"_s }
            << QStringList{ u"Буклет 1 : "_s, u"2,3"_s };
    QTest::newRow("4/4 whole book")
            << u"4"_s << u"4"_s << wholeBook << QStringList{ u"Линия 1 : "_s, u"4,1"_s }
            << QStringList{ u"Линия 1 : "_s, u"2,3"_s };
    QTest::newRow("8/4 by booklets")
            << u"8"_s << u"4"_s << booklets
            << QStringList{ u"Буклет 1 : "_s, u"4,1"_s, u"Буклет 2 : "_s, u"8,5"_s }
            << QStringList{ u"Буклет 1 : "_s, u"2,3"_s, u"Буклет 2 : "_s, u"6,7"_s };
    QTest::newRow("12/12 by booklets")
            << u"12"_s << u"12"_s << booklets << QStringList{ u"Буклет 1 : "_s, u"12,1,10,3,8,5"_s }
            << QStringList{ u"Буклет 1 : "_s, u"2,11,4,9,6,7"_s };
}

// Compares with the literal lists and not with the model, so a mistake that the plan and the model
// had in common would still show here.
void tst_Plan::examples()
{
    QFETCH(QString, pages);
    QFETCH(QString, size);
    QFETCH(ListingKind, kind);
    QFETCH(QStringList, side1);
    QFETCH(QStringList, side2);

    const LayoutModel::Listing listing = listingOf(layOut(pages, size, kind));
    QCOMPARE(listing.side1, side1);
    QCOMPARE(listing.side2, side2);
}

// numbers holds how many page numbers each line has. They add up to half the page count, since
// each side lists half of the pages: 76 + 4 = 80 for 160 pages. An empty length list or last line
// means that it is not checked.
void tst_Plan::wholeBookLines_data()
{
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<int>>("lengths1");
    QTest::addColumn<QList<int>>("lengths2");
    QTest::addColumn<QString>("last1");
    QTest::addColumn<QString>("last2");

    // 246 characters keep a line open, 247 close it; the first side is never measured.
    QTest::newRow("160/16: 250 closes")
            << u"160"_s << u"16"_s << QList{ 76, 4 } << QList{ 249, 15 } << QList{ 249, 15 }
            << u"156,149,154,151"_s << u"150,155,152,153"_s;
    // Lengths are stored without the comma that follows the last number while a line is built: 246
    // + 1 = 247 closes the line. The first side has only 244 + 1 here, yet it breaks at the same
    // place because the second side decides.
    QTest::newRow("168/24: 247 closes")
            << u"168"_s << u"24"_s << QList{ 75, 9 } << QList{ 244, 35 } << QList{ 246, 35 }
            << u"147,164,149,162,151,160,153,158,155"_s << u"165,150,163,152,161,154,159,156,157"_s;
    // 75 + 62 + 62 + 1 = 200 numbers. A line may break inside a pair: 382 ends the third line of
    // the first side, and its neighbour 379 stands alone on the fourth.
    QTest::newRow("400/40: last line of one")
            << u"400"_s << u"40"_s << QList{ 75, 62, 62, 1 } << QList<int>() << QList<int>()
            << u"379"_s << u"381"_s;
    // A full line of three-digit numbers has 62 of them: 62 * 3 digits and 61 commas make 247
    // characters. The last 38 make 38 * 3 + 37 = 151.
    QTest::newRow("600/60: five lines")
            << u"600"_s << u"60"_s << QList{ 76, 62, 62, 62, 38 }
            << QList{ 249, 247, 247, 247, 151 } << QList{ 249, 247, 247, 247, 151 } << QString()
            << QString();
}

void tst_Plan::wholeBookLines()
{
    QFETCH(QString, pages);
    QFETCH(QString, size);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, lengths1);
    QFETCH(QList<int>, lengths2);
    QFETCH(QString, last1);
    QFETCH(QString, last2);

    const LayoutModel::Listing listing = listingOf(layOut(pages, size, ListingKind::WholeBook));
    const QStringList &lines1 = listing.side1, &lines2 = listing.side2;
    // Two entries per line, heading and list. The sizes are settled first because the loop below
    // indexes both sides by them.
    QCOMPARE(lines1.size(), 2 * numbers.size());
    QCOMPARE(lines2.size(), 2 * numbers.size());

    QList<int> counted, measured1, measured2;
    for (qsizetype n = 0; n < numbers.size(); ++n) {
        const QString heading = u"Линия %1 : "_s.arg(n + 1);
        QCOMPARE(lines1.at(2 * n), heading);
        QCOMPARE(lines2.at(2 * n), heading);
        counted << int(lines1.at(2 * n + 1).count(u',') + 1);
        // Both sides must break after the same count of numbers, or the lines of the two sides
        // would no longer cover the same sheets.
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

// Every page count up to past the largest passing request, with every booklet size, in both kinds.
void tst_Plan::everyRequestAgainstModel()
{
    // Higher than any page count in the loop, so qMin() takes the first hit. If no request made a
    // second line, 1000 would remain and the last comparison would fail.
    int fewestPagesOnTwoLines = 1000;
    for (int size = 4; size <= 60; size += 4) {
        // 600 pages in booklets of 60 is the largest request that passes; the counts up to 700
        // also cover refusals beyond it.
        for (int pages = 0; pages <= 700; ++pages) {
            const QString pageCount = QString::number(pages), bookletSize = QString::number(size);
            // Shown when a check fails, for example "156/52", since this loop has no table row to
            // name the request.
            const QByteArray request = pageCount.toLatin1() + '/' + bookletSize.toLatin1();
            const auto expected = LayoutModel::checkMessages(pageCount, bookletSize);
            for (ListingKind kind : { ListingKind::ByBooklets, ListingKind::WholeBook }) {
                const Outcome outcome = layOut(pageCount, bookletSize, kind);
                const LayoutModel::Messages message = messageOf(outcome);
                QVERIFY2(message.line1 == expected->line1 && message.line2 == expected->line2
                                 && message.line3 == expected->line3,
                         request);
                const LayoutModel::Listing listing = listingOf(outcome);
                const auto model = LayoutModel::passes(*expected) ? modelListing(pages, size, kind)
                                                                  : LayoutModel::Listing();
                QVERIFY2(listing.side1 == model.side1 && listing.side2 == model.side2, request);
                // More than one heading and list means that the line was broken.
                if (kind == ListingKind::WholeBook && listing.side1.size() > 2)
                    fewestPagesOnTwoLines = qMin(fewestPagesOnTwoLines, pages);
                for (const QString &list : listLines(listing.side1) + listLines(listing.side2)) {
                    QVERIFY2(!list.isEmpty() && !list.startsWith(u',') && !list.endsWith(u','),
                             request);
                    // A line still open has at most 246 characters with its comma. One more
                    // three-digit number and comma make 250, and without the last comma 249
                    // remain.
                    QVERIFY2(list.size() <= 249, request);
                }
            }
        }
    }
    // Short books make one line: 156 pages (booklets of 52) is the first request to make two.
    QCOMPARE(fewestPagesOnTwoLines, 156);
}

// Runs without a GUI application, so this test needs no display.
QTEST_GUILESS_MAIN(tst_Plan)
#include "tst_plan.moc"
