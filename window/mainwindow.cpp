// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The main window: reads the two inputs, asks for the booklet plan and shows its outcome.
#include "window/mainwindow.h"

#include <QTextCursor>

#include "layout/messages.h"
#include "window/accessibilitybridge.h"
#include "window/autosize.h"
#include "window/coretext.h"
#include "window/droplists.h"
#include "window/errorbox.h"
#include "window/faces.h"
#include "window/firstactivation.h"
#include "window/frames.h"
#include "window/screenreaders.h"
#include "ui_mainwindow.h"

namespace {

template <class... Handlers>
struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
// Clang 16 deduces no template arguments from an aggregate's initialiser.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Appends one line through a cursor of its own, so that the view stays at the first line.
void appendLine(QPlainTextEdit *list, const QString &line)
{
    QTextCursor cursor(list->document());
    cursor.movePosition(QTextCursor::End);
    if (!list->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::MainWindow>())
{
    useAvailableFaces(this);
    nameDropDownListsByCaption();
    ui->setupUi(this);
    applyAutoSize(this);
    applyDropDownLists(this);
    useEtchedFrames(this);
    supportScreenReaders(this);

    bindClick(ui->wholeBookButton, this, &MainWindow::layOutWholeBook);
    bindClick(ui->byBookletsButton, this, &MainWindow::layOutByBooklets);
    bindClick(ui->clearButton, this, &MainWindow::clearForm);
    connect(ui->exitButton, &QPushButton::clicked, this, &QWidget::close);
    onFirstActivation(this, [this] { ui->pageCountField->setFocus(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::layOutWholeBook()
{
    showOutcome(layOut(pageCountText(), bookletSizeText(), ListingKind::WholeBook));
}

void MainWindow::layOutByBooklets()
{
    showOutcome(layOut(pageCountText(), bookletSizeText(), ListingKind::ByBooklets));
}

// The booklet size stays chosen.
void MainWindow::clearForm()
{
    clearOutputs();
    ui->pageCountField->setText(QString());
    ui->pageCountField->setFocus();
}

std::string MainWindow::pageCountText() const
{
    return toCoreText(ui->pageCountField->maskedText());
}

std::string MainWindow::bookletSizeText() const
{
    return toCoreText(ui->bookletSizeList->currentText());
}

// Every outcome starts from empty outputs. The focus goes to the page-count field after a
// message about missing input, before any other message or listing, and stays where it was
// when the error box reports a text that is not a number.
void MainWindow::showOutcome(const Outcome &outcome)
{
    clearOutputs();
    std::visit(Overloaded{
                       [this](const Listing &listing) {
                           returnFocusTelling(toQString(spokenListing(listing)));
                           showListing(listing);
                       },
                       [this](const MissingInput &) {
                           const MessageLines message = missingInputMessage();
                           showMessage(message);
                           returnFocusTelling(toQString(spokenMessage(message)));
                       },
                       [this](const Refusal &refusal) {
                           const MessageLines message = refusalMessage(refusal);
                           returnFocusTelling(toQString(spokenMessage(message)));
                           showMessage(message);
                       },
                       [this](const ConversionFailure &failure) {
                           showErrorBox(this, toQString(conversionFailureMessage(failure)));
                       },
               },
               outcome);
}

// Gives the page-count field the focus and has screen readers say the message, or what was listed,
// once, at once, in the window's words. Where the platform has announcements, it is announced once
// the focus is back, so that the focus does not cut it short. Elsewhere it is the field's
// description, which screen readers read with the field as the focus comes back to it; it is set
// before the focus moves, since a screen reader would say a later change a second time.
void MainWindow::returnFocusTelling(const QString &text)
{
    const bool announced = canAnnounce();
    if (!announced)
        ui->pageCountField->setAccessibleDescription(text);
    ui->pageCountField->setFocus();
    if (announced)
        announce(this, text);
}

void MainWindow::clearOutputs()
{
    showMessage({});
    ui->pageCountField->setAccessibleDescription({});
    ui->side1List->clear();
    ui->side2List->clear();
}

void MainWindow::showMessage(const MessageLines &message)
{
    ui->messageLine1->setText(toQString(message.line1));
    ui->messageLine2->setText(toQString(message.line2));
    ui->messageLine3->setText(toQString(message.line3));
}

void MainWindow::showListing(const Listing &listing)
{
    for (const std::string &line : listing.side1)
        appendLine(ui->side1List, toQString(line));
    for (const std::string &line : listing.side2)
        appendLine(ui->side2List, toQString(line));
}
