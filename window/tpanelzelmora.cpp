// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The main window: its controls come from the stored form, its handlers run the commands.
#include "window/tpanelzelmora.h"

#include "layout/listings.h"
#include "layout/request.h"
#include "platform/errorbox.h"
#include "platform/faces.h"
#include "platform/firstactivation.h"
#include "window/autosize.h"
#include "window/droplists.h"
#include "window/frames.h"
#include "window/screenreaders.h"

// Builds the main window and turns its button clicks and first activation into commands. The
// constructor publishes the window and its panel through two globals, and the destructor clears
// both. Handlers run through runHandler, so a std::exception from a command ends in the error box.
TPanelzelmora *Panelzelmora = nullptr;

TPanelzelmora::TPanelzelmora(QWidget *parent) : QWidget(parent)
{
    // Goes before setupUi because the filter acts on font changes that come after it is installed.
    useAvailableFaces(this);
    setupUi(this);
    applyAutoSize(this);
    applyDropDownLists(this);
    useEtchedFrames(this);
    supportScreenReaders(this);
    // Takes the widget pointers from the form, so setupUi must have filled them by now.
    controls = std::make_unique<WindowControls>(*this);
    Panelzelmora = this;
    Panel = controls->panel();

    bindClick(raschbook, this, &TPanelzelmora::bbResultClick);
    bindClick(Clearer, this, &TPanelzelmora::bbRunClick);
    bindClick(Quiter, this, &TPanelzelmora::QuiterClick);
    bindClick(raschbukl, this, &TPanelzelmora::raschbuklClick);
    bindFirstActivation(this, &TPanelzelmora::FormActivate);
}

TPanelzelmora::~TPanelzelmora()
{
    // The destructor's body runs before members are destroyed, so Panel is cleared while controls
    // still owns what it was taken from.
    Panel = nullptr;
    Panelzelmora = nullptr;
}

void TPanelzelmora::bbRunClick(QObject *)
{
    ResetOutputs();
    edInput->setText(QString());
    edInput->setFocus();
}

void TPanelzelmora::FormActivate(QObject *)
{
    // Runs once: on later activations Qt itself returns the focus to the control that had it.
    edInput->setFocus();
}

void TPanelzelmora::bbResultClick(QObject *)
{
    ListWholeBook();
}

void TPanelzelmora::QuiterClick(QObject *)
{
    close();
}

void TPanelzelmora::raschbuklClick(QObject *)
{
    ListByBooklets();
}
