// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The booklet plan without a window: the outcome of each request, held to the independent model.
#include <doctest/doctest.h>

#include <algorithm>
#include <iterator>

#include "layout/messages.h"
#include "layout/plan.h"
#include "planmodel.h"

namespace {

// The checks and conversions come out the same for both kinds, so the tests below run each request
// through both and expect the same message.
constexpr ListingKind bothKinds[] = { ListingKind::ByBooklets, ListingKind::WholeBook };

// The message lines the window shows for an outcome; none for a listing or a conversion failure.
MessageLines messageOf(const Outcome &outcome)
{
    if (std::holds_alternative<MissingInput>(outcome))
        return missingInputMessage();
    if (const auto *refusal = std::get_if<Refusal>(&outcome))
        return refusalMessage(*refusal);
    return {};
}

// Any outcome other than a listing becomes an empty one, so refused requests can be compared with
// an empty model listing without a separate branch.
Listing listingOf(const Outcome &outcome)
{
    const auto *listing = std::get_if<Listing>(&outcome);
    return listing ? *listing : Listing();
}

PlanModel::Listing modelListing(int pages, int size, ListingKind kind)
{
    return kind == ListingKind::ByBooklets ? PlanModel::byBooklets(pages, size)
                                           : PlanModel::wholeBook(pages, size);
}

void checkLines(const MessageLines &shown, const std::string &line1, const std::string &line2,
                const std::string &line3)
{
    CHECK(shown.line1 == line1);
    CHECK(shown.line2 == line2);
    CHECK(shown.line3 == line3);
}

// The number in a page-count text of digits, blanks and control characters.
int numberIn(const std::string &text)
{
    std::string digits;
    // Everything but digits is dropped, signs included, so this suits only texts already known to
    // pass. Without a digit std::stoi would throw.
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    return std::stoi(digits);
}

// The lists have no comma at either end, so a list holds one number more than it has commas.
int commas(const std::string &line)
{
    return int(std::count(line.begin(), line.end(), ','));
}

} // namespace

TEST_CASE("each check's message, and the listing of a request that passes them")
{
    // The texts are spelled out here and not taken from the layout code, so a changed wording
    // there fails the test.
    const std::string empty = "Необходимо ввести все данные";
    const std::string few1 = "Количество страниц должно быть равно";
    const std::string few2 = "количеству страниц в буклете или больше.";
    const std::string add = "Для правильного формирования буклетов";
    const auto missing = [](const char *text) {
        return "необходимо добавить " + std::string(text);
    };
    const auto tooMany = [](const char *count) {
        return std::string(count) + " буклетов, одумайтесь!!!";
    };
    struct Row
    {
        const char *name;
        std::string pageCount, size, line1, line2, line3;
    };
    // The missing pages fill the last booklet: 61 pages in booklets of 56 need 112, so 51 are
    // missing. The noun changes with the number: 1, 21 and 51 take "страницу", 2 to 4 take
    // "страницы", 11 takes "страниц". Ten booklets pass and eleven do not, whatever their size,
    // hence the pairs 80 and 88 for size 8 or 600 and 660 for size 60.
    const Row rows[] = {
        { "nothing entered", "", "", empty, "", "" },
        { "no page count", "", "8", empty, "", "" },
        { "no booklet size", "16    ", "", empty, "", "" },
        { "0 pages", "0     ", "4", few1, few2, "" },
        { "7 of 8", "7", "8", few1, few2, "" },
        { "8 of 8", "8", "8", "", "", "" },
        { "9 of 8: 7", "9", "8", add, missing("7 страниц"), "" },
        { "15 of 8: 1", "15", "8", add, missing("1 страницу"), "" },
        { "14 of 8: 2", "14", "8", add, missing("2 страницы"), "" },
        { "13 of 8: 3", "13", "8", add, missing("3 страницы"), "" },
        { "12 of 8: 4", "12", "8", add, missing("4 страницы"), "" },
        { "11 of 8: 5", "11", "8", add, missing("5 страниц"), "" },
        { "13 of 12: 11", "13", "12", add, missing("11 страниц"), "" },
        { "27 of 24: 21", "27", "24", add, missing("21 страницу"), "" },
        { "26 of 24: 22", "26", "24", add, missing("22 страниц"), "" },
        { "53 of 52: 51", "53", "52", add, missing("51 страницу"), "" },
        { "61 of 56: 51", "61", "56", add, missing("51 страницу"), "" },
        { "10 of 8", "80", "8", "", "", "" },
        { "10 of 4", "40", "4", "", "", "" },
        { "10 of 12", "120", "12", "", "", "" },
        { "10 of 60", "600", "60", "", "", "" },
        { "11 of 8", "88", "8", "", "", tooMany("11") },
        { "11 of 4", "44", "4", "", "", tooMany("11") },
        { "11 of 60", "660", "60", "", "", tooMany("11") },
        { "largest multiple of 4", "999996", "4", "", "", tooMany("249999") },
        { "six nines", "999999", "4", add, missing("1 страницу"), "" },
        { "leading zeros", "000016", "8", "", "", "" },
        { "trailing blanks", "16    ", "8", "", "", "" },
        { "blanks at both ends", "  16  ", "8", "", "", "" },
        // Every character up to code 32 is trimmed, not only the blank.
        { "control characters at both ends",
          "\x01\x1f"
          "16\x02",
          "8", "", "", "" },
    };
    for (const Row &row : rows) {
        INFO(std::string(row.name));
        if (row.pageCount.find('\x01') == std::string::npos) { // the model reads digits and blanks
            const auto expected = PlanModel::checkMessages(row.pageCount, row.size);
            // Stops the case before an empty optional is read.
            REQUIRE(expected);
            CHECK(expected->line1 == row.line1); // the model agrees with the table
        }
        const bool passes = row.line1.empty() && row.line3.empty();
        for (const ListingKind kind : bothKinds) {
            const Outcome outcome = layOut(row.pageCount, row.size, kind);
            checkLines(messageOf(outcome), row.line1, row.line2, row.line3);
            // The numbers are read only for passing rows: std::stoi would throw on the empty texts
            // of the first rows. A refused row is held to an empty listing, so no lists may come
            // with a message.
            const auto model = passes
                    ? modelListing(numberIn(row.pageCount), std::stoi(row.size), kind)
                    : PlanModel::Listing();
            CHECK(listingOf(outcome).side1 == model.side1);
            CHECK(listingOf(outcome).side2 == model.side2);
        }
    }
}

TEST_CASE("a page count that is no whole number fails with its trimmed text")
{
    struct Row
    {
        const char *name;
        std::string_view pageCount, size, message;
    };
    // Trimming touches the ends only, so the two blanks inside "1  2" appear in the message.
    // 2147483648 is one more than the largest 32-bit int. The booklet size goes through the same
    // conversion and is named in the message when it is the text that fails.
    const Row rows[] = {
        { "blank between digits", "1 2   ", "60", "'1 2' is not a valid integer value" },
        { "blanks at the ends trimmed", "  1  2", "60", "'1  2' is not a valid integer value" },
        // Only a text of length zero is missing input: blanks alone go on to the conversion.
        { "blanks only", "      ", "60", "'' is not a valid integer value" },
        { "past the range of int", "2147483648", "60",
          "'2147483648' is not a valid integer value" },
        { "two signs", "+-16", "60", "'+-16' is not a valid integer value" },
        { "booklet size not a number", "16", "8x", "'8x' is not a valid integer value" },
    };
    for (const Row &row : rows) {
        INFO(std::string(row.name));
        for (const ListingKind kind : bothKinds) {
            const Outcome outcome = layOut(row.pageCount, row.size, kind);
            const auto *failure = std::get_if<ConversionFailure>(&outcome);
            // Stops here if the outcome is of another kind, since the pointer would then be null.
            REQUIRE(failure);
            CHECK(conversionFailureMessage(*failure) == row.message);
        }
    }
}

TEST_CASE("a sign before the page count is read as the conversion reads it")
{
    CHECK(std::holds_alternative<Listing>(layOut("+16", "8", ListingKind::ByBooklets)));
    // Kept in a variable because std::get_if returns a pointer into it, which must outlive the
    // checks below.
    const Outcome negative = layOut("-16", "8", ListingKind::ByBooklets);
    const auto *refusal = std::get_if<Refusal>(&negative);
    REQUIRE(refusal);
    // A negative count is a valid integer, so it gets past the conversion and is refused for being
    // less than the booklet size.
    CHECK(std::holds_alternative<TooFewPages>(*refusal));
}

TEST_CASE("the lists of small requests, line by line")
{
    using Lines = std::vector<std::string>;
    struct Row
    {
        const char *name;
        std::string_view pages, size;
        ListingKind kind;
        Lines side1, side2;
    };
    const auto booklets = ListingKind::ByBooklets, wholeBook = ListingKind::WholeBook;
    // For 16 pages in booklets of 8, the second booklet holds pages 9 to 16: its first side starts
    // with the outer pair 16,9 and goes inwards to 14,11, its second side has 10,15 and 12,13. By
    // booklets, each booklet gets a heading and a list; the whole book runs the same numbers on in
    // one line. The blank at the end of each heading is part of the text.
    const Row rows[] = {
        { "16/8 by booklets", "16", "8", booklets,
          Lines{ "Буклет 1 : ", "8,1,6,3", "Буклет 2 : ", "16,9,14,11" },
          Lines{ "Буклет 1 : ", "2,7,4,5", "Буклет 2 : ", "10,15,12,13" } },
        { "16/8 whole book", "16", "8", wholeBook, Lines{ "Линия 1 : ", "8,1,6,3,16,9,14,11" },
          Lines{ "Линия 1 : ", "2,7,4,5,10,15,12,13" } },
        { "4/4 by booklets", "4", "4", booklets, Lines{ "Буклет 1 : ", "4,1" },
          Lines{ "Буклет 1 : ", "2,3" } },
        { "4/4 whole book", "4", "4", wholeBook, Lines{ "Линия 1 : ", "4,1" },
          Lines{ "Линия 1 : ", "2,3" } },
        { "8/4 by booklets", "8", "4", booklets,
          Lines{ "Буклет 1 : ", "4,1", "Буклет 2 : ", "8,5" },
          Lines{ "Буклет 1 : ", "2,3", "Буклет 2 : ", "6,7" } },
        { "12/12 by booklets", "12", "12", booklets, Lines{ "Буклет 1 : ", "12,1,10,3,8,5" },
          Lines{ "Буклет 1 : ", "2,11,4,9,6,7" } },
    };
    for (const Row &row : rows) {
        INFO(std::string(row.name));
        const Listing listing = listingOf(layOut(row.pages, row.size, row.kind));
        CHECK(listing.side1 == row.side1);
        CHECK(listing.side2 == row.side2);
    }
}

TEST_CASE("whole-book lines close once the second side's text passes 246 characters")
{
    struct Row
    {
        const char *name;
        std::string_view pages, size;
        // The expected count of numbers in each line, then the line lengths on the first and the
        // second side. Empty lengths or last lines are left unchecked.
        std::vector<int> numbers, lengths1, lengths2;
        std::string last1, last2;
    };
    // 246 characters keep a line open, 247 close it; the first side is never measured.
    const Row rows[] = {
        { "160/16: 250 closes",
          "160",
          "16",
          { 76, 4 },
          { 249, 15 },
          { 249, 15 },
          "156,149,154,151",
          "150,155,152,153" },
        { "168/24: 247 closes",
          "168",
          "24",
          { 75, 9 },
          { 244, 35 },
          { 246, 35 },
          "147,164,149,162,151,160,153,158,155",
          "165,150,163,152,161,154,159,156,157" },
        { "400/40: last line of one", "400", "40", { 75, 62, 62, 1 }, {}, {}, "379", "381" },
        { "600/60: five lines",
          "600",
          "60",
          { 76, 62, 62, 62, 38 },
          { 249, 247, 247, 247, 151 },
          { 249, 247, 247, 247, 151 },
          "",
          "" },
    };
    for (const Row &row : rows) {
        INFO(std::string(row.name));
        const Listing listing = listingOf(layOut(row.pages, row.size, ListingKind::WholeBook));
        const std::vector<std::string> &lines1 = listing.side1, &lines2 = listing.side2;
        // Each line is a heading followed by its list, so there are two strings for each. This has
        // to hold before the loop indexes the pairs.
        REQUIRE(lines1.size() == 2 * row.numbers.size());
        REQUIRE(lines2.size() == 2 * row.numbers.size());

        std::vector<int> counted, measured1, measured2;
        for (std::size_t n = 0; n < row.numbers.size(); ++n) {
            const std::string heading = "Линия " + std::to_string(n + 1) + " : ";
            CHECK(lines1.at(2 * n) == heading);
            CHECK(lines2.at(2 * n) == heading);
            counted.push_back(commas(lines1.at(2 * n + 1)) + 1);
            // Both sides must break after the same number of pages, or the printed sides would no
            // longer match line for line.
            CHECK(commas(lines2.at(2 * n + 1)) == commas(lines1.at(2 * n + 1)));
            measured1.push_back(int(lines1.at(2 * n + 1).size()));
            measured2.push_back(int(lines2.at(2 * n + 1).size()));
        }
        CHECK(counted == row.numbers);
        if (!row.lengths1.empty()) {
            CHECK(measured1 == row.lengths1);
            CHECK(measured2 == row.lengths2);
        }
        if (!row.last1.empty()) {
            CHECK(lines1.back() == row.last1);
            CHECK(lines2.back() == row.last2);
        }
    }
}

// Every page count up to past the largest passing request, with every booklet size, in both kinds.
TEST_CASE("every request against the model")
{
    // Starts above every page count tried, so the first request found with two lines replaces it.
    int fewestPagesOnTwoLines = 1000;
    for (int size = 4; size <= 60; size += 4) {
        // The largest passing request is ten booklets of 60, which is 600 pages; going on to 700
        // also covers refusals beyond it for the largest size.
        for (int pages = 0; pages <= 700; ++pages) {
            const std::string pageCount = std::to_string(pages), bookletSize = std::to_string(size);
            CAPTURE(pageCount);
            CAPTURE(bookletSize);
            const auto expected = PlanModel::checkMessages(pageCount, bookletSize);
            REQUIRE(expected);
            for (const ListingKind kind : bothKinds) {
                const Outcome outcome = layOut(pageCount, bookletSize, kind);
                const MessageLines message = messageOf(outcome);
                // REQUIRE and not CHECK, so the sweep ends at its first mismatch instead of
                // reporting thousands.
                REQUIRE(message.line1 == expected->line1);
                REQUIRE(message.line2 == expected->line2);
                REQUIRE(message.line3 == expected->line3);
                const Listing listing = listingOf(outcome);
                // A refused request is held to an empty listing, so the model is asked for lists
                // only when its own messages let the request through.
                const auto model = PlanModel::passes(*expected) ? modelListing(pages, size, kind)
                                                                : PlanModel::Listing();
                REQUIRE(listing.side1 == model.side1);
                REQUIRE(listing.side2 == model.side2);
                // One line takes two strings, the heading and the list, so more than two mean a
                // second line. By booklets this would only count booklets, so that kind is left
                // out.
                if (kind == ListingKind::WholeBook && listing.side1.size() > 2)
                    fewestPagesOnTwoLines = std::min(fewestPagesOnTwoLines, pages);
                for (const auto *lines : { &listing.side1, &listing.side2 }) {
                    // Lists stand at the odd places, after their headings.
                    for (std::size_t i = 1; i < lines->size(); i += 2) {
                        const std::string &list = lines->at(i);
                        REQUIRE(!list.empty());
                        REQUIRE(list.front() != ',');
                        REQUIRE(list.back() != ',');
                        // An open line has at most 246 characters, its last comma included. One
                        // more number of three digits and a comma makes 250, and dropping the
                        // comma leaves 249.
                        REQUIRE(list.size() <= 249);
                    }
                }
            }
        }
    }
    // Short books make one line: 156 pages (booklets of 52) is the first request to make two.
    CHECK(fewestPagesOnTwoLines == 156);
}

TEST_CASE("what a screen reader says of a message and of a listing")
{
    CHECK(spokenMessage(refusalMessage(TooFewPages{}))
          == "Количество страниц должно быть равно количеству страниц в буклете или больше.");
    CHECK(spokenMessage(refusalMessage(TooManyBooklets{ 11 })) == "11 буклетов, одумайтесь!!!");
    // Two booklets with a heading and a list each make the 4 lines; headings are counted too. The
    // blank at the end comes from the heading.
    CHECK(spokenListing(listingOf(layOut("16", "8", ListingKind::ByBooklets)))
          == "Разложено, строк в каждом списке: 4. Первая строка: Буклет 1 : ");
}
