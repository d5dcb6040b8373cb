// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Command benchmark: the two layout commands on the largest request through the real window on the
// offscreen platform, the same widget work alone, and the layout logic alone with no widgets.
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "bench/summary.h"
#include "layout/listings.h"
#include "layout/panel.h"
#include "platform/application.h"
#include "platform/centring.h"
#include "window/tpanelzelmora.h"
#include "window/windowcontrols.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int WindowRuns = 400;
constexpr int LogicRuns = 20000;
constexpr int WarmUpRuns = 20;

// One appended line and the memo it went to: 0 for side1, 1 for side2.
using LineLog = std::vector<std::pair<int, QString>>;

class FixedInput : public TextInput
{
public:
    explicit FixedInput(const QString &value) : text(value) { }
    QString Text() const override { return text; }
    void SetFocus() override { }

private:
    QString text;
};

class NoCaption : public Caption
{
public:
    void SetCaption(const QString &) override { }
};

class NoLines : public Lines
{
public:
    void Clear() override { }
    void Add(const QString &) override { }
};

class RecordedLines : public Lines
{
public:
    RecordedLines(LineLog *target, int memoIndex) : log(target), memo(memoIndex) { }
    void Clear() override
    {
        std::erase_if(*log, [this](const auto &e) { return e.first == memo; });
    }
    void Add(const QString &line) override { log->emplace_back(memo, line); }

private:
    LineLog *log;
    int memo;
};

// The request as the window gives it, with outputs that go nowhere or into a log.
struct StandIns
{
    FixedInput pages{ u"600"_s };
    FixedInput size{ u"60"_s };
    NoCaption caption;
    PanelControls controls(Lines *side1, Lines *side2)
    {
        return { &pages, &size, &caption, &caption, &caption, side1, side2 };
    }
};

double timeUs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1000.0;
}

LineLog recordLines(void (*command)())
{
    LineLog log;
    StandIns standIns;
    RecordedLines side1(&log, 0), side2(&log, 1);
    PanelControls controls = standIns.controls(&side1, &side2);
    PanelControls *saved = std::exchange(Panel, &controls);
    command();
    Panel = saved;
    return log;
}

Summary logicAlone(void (*command)())
{
    StandIns standIns;
    NoLines nowhere;
    PanelControls controls = standIns.controls(&nowhere, &nowhere);
    PanelControls *saved = std::exchange(Panel, &controls);
    std::vector<double> times;
    for (int run = 0; run < WarmUpRuns + LogicRuns; ++run) {
        const double us = timeUs(command);
        if (run >= WarmUpRuns)
            times.push_back(us);
    }
    Panel = saved;
    return summarize(times);
}

// What the command does to the memos, and nothing else: both cleared, the same lines appended.
void replayLines(TPanelzelmora &window, const LineLog &log)
{
    MemoLines side1(window.side1), side2(window.side2);
    side1.Clear();
    side2.Clear();
    for (const auto &[memo, line] : log)
        (memo == 0 ? side1 : side2).Add(line);
}

QString memoText(const LineLog &log, int memo)
{
    QStringList lines;
    for (const auto &[target, line] : log) {
        if (target == memo)
            lines.append(line);
    }
    return lines.join(u'\n');
}

bool memosHold(TPanelzelmora &window, const LineLog &log)
{
    return window.side1->toPlainText() == memoText(log, 0)
            && window.side2->toPlainText() == memoText(log, 1);
}

struct WindowFigures
{
    Summary command, widgets;
    bool sameOutput = true;
};

// Runs the command and the widget work alone in turn; the events they leave are handled untimed.
WindowFigures throughWindow(TPanelzelmora &window, void (TPanelzelmora::*handler)(QObject *),
                            const LineLog &log)
{
    WindowFigures figures;
    std::vector<double> command, widgets;
    for (int run = 0; run < WarmUpRuns + WindowRuns; ++run) {
        const double c = timeUs([&] { (window.*handler)(&window); });
        figures.sameOutput = figures.sameOutput && memosHold(window, log);
        QCoreApplication::processEvents();
        const double w = timeUs([&] { replayLines(window, log); });
        figures.sameOutput = figures.sameOutput && memosHold(window, log);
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

void report(const char *name, TPanelzelmora &window, void (TPanelzelmora::*handler)(QObject *),
            void (*command)())
{
    const LineLog log = recordLines(command);
    const WindowFigures figures = throughWindow(window, handler, log);
    const Summary logic = logicAlone(command);
    const double ratio = figures.command.median / figures.widgets.median;
    std::printf("%-30s", name);
    printSummary(figures.command);
    std::printf("  ");
    printSummary(figures.widgets);
    std::printf("  %6.3f  target <= 1.05 %s\n", ratio, ratio <= 1.05 ? "met" : "MISSED");
    std::printf("%-30s%9.2f [%9.2f %9.2f] us, %zu lines%s\n",
                "  logic alone, no widgets:", logic.median, logic.min, logic.max, log.size(),
                figures.sameOutput ? "" : "  (MEMOS DIFFER FROM THE RECORDED LINES)");
}

} // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    initializeApplication();
    TPanelzelmora window;
    showCentered(&window);
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "bench_commands: the window did not become active\n");
        return 1;
    }
    window.edInput->setText(u"600"_s);
    window.sbukl->setCurrentIndex(window.sbukl->findText(u"60"_s));

    std::printf(
            "Layout commands, 600 pages, 60 per booklet, real window on the offscreen platform\n"
            "%d runs each, interleaved with the widget work alone; median [min max] in us\n",
            WindowRuns);
    std::printf("%-30s%-31s  %-31s  %6s\n", "", "command", "widget work alone", "ratio");
    report("whole book (bbResultClick)", window, &TPanelzelmora::bbResultClick, ListWholeBook);
    report("by booklets (raschbuklClick)", window, &TPanelzelmora::raschbuklClick, ListByBooklets);
    return 0;
}
