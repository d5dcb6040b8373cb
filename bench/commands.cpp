// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Command benchmark: the two layout commands on the largest request through the real window on the
// offscreen platform, the same widget work alone, and the booklet plan alone with no widgets.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/summary.h"
#include "layout/plan.h"
#include "window/application.h"
#include "window/centring.h"
#include "window/mainwindow.h"
#include "window/maskedit.h"

using namespace Qt::StringLiterals;

namespace {

// main shows the window, enters the page count and booklet size, and calls report once per layout
// button. There layOut gives the expected lines, throughWindow alternates timed clicks with timed
// showLines calls on the same two lists and compares them with the plan after each, and timed
// measures layOut by itself. The ratio of the two window medians is then judged against 1.05. The
// inputs have to be filled before the first report, since a click passes no request of its own.
constexpr int WindowRuns = 400;
constexpr int LogicRuns = 20000;
constexpr int WarmUpRuns = 20;

// Kept as text because the same values are entered in the window and passed to layOut, so the
// clicks and the plan work on one request.
constexpr std::string_view pageCount = "600";
constexpr std::string_view bookletSize = "60";

double timeUs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1000.0;
}

Summary timed(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int run = 0; run < WarmUpRuns + runs; ++run) {
        const double us = timeUs(work);
        // The first 20 results are dropped, so runs counts those kept; it must be at least 1, as
        // summarize reads the first and last value.
        if (run >= WarmUpRuns)
            times.push_back(us);
    }
    return summarize(times);
}

// What the command does to the lists, and nothing else: both cleared, the same lines appended
// one by one, as the window appends them.
void showLines(QPlainTextEdit *list, const std::vector<std::string> &lines)
{
    list->clear();
    for (const std::string &line : lines) {
        QTextCursor cursor(list->document());
        // A new cursor stands at the start of the document; without this move each line would land
        // before the earlier ones.
        cursor.movePosition(QTextCursor::End);
        // A cleared document still has one empty block, which takes the first line; adding a block
        // there would leave a blank line on top.
        if (!list->document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(QString::fromStdString(line));
    }
}

// Builds the form toPlainText returns: a newline between lines and none after the last.
QString joined(const std::vector<std::string> &lines)
{
    QStringList texts;
    for (const std::string &line : lines)
        texts << QString::fromStdString(line);
    return texts.join(u'\n');
}

struct Lists
{
    QPlainTextEdit *side1, *side2;

    bool hold(const Listing &listing) const
    {
        return side1->toPlainText() == joined(listing.side1)
                && side2->toPlainText() == joined(listing.side2);
    }
};

struct WindowFigures
{
    Summary command, widgets;
    bool sameOutput = true;
};

// Runs the command and the widget work alone in turn; the events they leave are handled untimed.
WindowFigures throughWindow(QPushButton *button, const Lists &lists, const Listing &listing)
{
    WindowFigures figures;
    std::vector<double> command, widgets;
    for (int run = 0; run < WarmUpRuns + WindowRuns; ++run) {
        const double c = timeUs([&] { button->click(); });
        // One mismatch keeps the flag false to the end, and && then skips the later comparisons.
        figures.sameOutput = figures.sameOutput && lists.hold(listing);
        QCoreApplication::processEvents();
        // While the outputs agree, each side clears the lines the other just wrote, so both pay
        // for the same removal as well as the same insertion.
        const double w = timeUs([&] {
            showLines(lists.side1, listing.side1);
            showLines(lists.side2, listing.side2);
        });
        figures.sameOutput = figures.sameOutput && lists.hold(listing);
        QCoreApplication::processEvents();
        if (run >= WarmUpRuns) {
            command.push_back(c);
            widgets.push_back(w);
        }
    }
    figures.command = summarize(command);
    figures.widgets = summarize(widgets);
    return figures;
}

void printSummary(const Summary &s)
{
    std::printf("%9.1f [%9.1f %9.1f]", s.median, s.min, s.max);
}

void report(const char *name, QPushButton *button, const Lists &lists, ListingKind kind)
{
    // std::get throws if layOut returns anything but a Listing, so the two constants must form a
    // valid request.
    const Listing listing = std::get<Listing>(layOut(pageCount, bookletSize, kind));
    const WindowFigures figures = throughWindow(button, lists, listing);
    const Summary logic = timed(LogicRuns, [kind] { layOut(pageCount, bookletSize, kind); });
    const double ratio = figures.command.median / figures.widgets.median;
    std::printf("%-30s", name);
    printSummary(figures.command);
    std::printf("  ");
    printSummary(figures.widgets);
    // The unrounded ratio is compared: 208 us over 200 us gives 1.040 and is met, while 1.0504
    // prints as 1.050 and is missed.
    std::printf("  %6.3f  target <= 1.05 %s\n", ratio, ratio <= 1.05 ? "met" : "MISSED");
    std::printf("%-30s%9.2f [%9.2f %9.2f] us, %lld lines%s\n",
                "  plan alone, no widgets:", logic.median, logic.min, logic.max,
                static_cast<long long>(listing.side1.size() + listing.side2.size()),
                figures.sameOutput ? "" : "  (LISTS DIFFER FROM THE PLAN'S LINES)");
}

} // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Has to come before QApplication is constructed, which is when Qt picks its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    initializeApplication();
    MainWindow window;
    showCentered(&window);
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "bench_commands: the window did not become active\n");
        return 1;
    }
    // findChild matches type and object name and returns null otherwise, so a control renamed in
    // the window must be renamed here too.
    auto *field = window.findChild<MaskEdit *>(u"pageCountField"_s);
    auto *sizes = window.findChild<QComboBox *>(u"bookletSizeList"_s);
    field->setText(QString::fromUtf8(pageCount));
    sizes->setCurrentIndex(sizes->findText(QString::fromUtf8(bookletSize)));
    const Lists lists{ window.findChild<QPlainTextEdit *>(u"side1List"_s),
                       window.findChild<QPlainTextEdit *>(u"side2List"_s) };

    std::printf(
            "Layout commands, 600 pages, 60 per booklet, real window on the offscreen platform\n"
            "%d runs each, interleaved with the widget work alone; median [min max] in us\n",
            WindowRuns);
    // 31 is the width printSummary fills: three numbers of 9 plus two blanks and two brackets.
    std::printf("%-30s%-31s  %-31s  %6s\n", "", "command", "widget work alone", "ratio");
    report("whole book", window.findChild<QPushButton *>(u"wholeBookButton"_s), lists,
           ListingKind::WholeBook);
    report("by booklets", window.findChild<QPushButton *>(u"byBookletsButton"_s), lists,
           ListingKind::ByBooklets);
    return 0;
}
