// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The main window: its controls come from the stored form, its handlers run the commands.
#pragma once

#include <QWidget>

#include <memory>

#include "window/ui_tpanelzelmora.h"
#include "window/windowcontrols.h"

class TPanelzelmora : public QWidget, public Ui::TPanelzelmora
{
    Q_OBJECT

public:
    explicit TPanelzelmora(QWidget *parent = nullptr);
    ~TPanelzelmora() override;

    void bbRunClick(QObject *Sender);
    void FormActivate(QObject *Sender);
    void bbResultClick(QObject *Sender);
    void QuiterClick(QObject *Sender);
    void raschbuklClick(QObject *Sender);

private:
    std::unique_ptr<WindowControls> controls;
};

// The one main window, set when it is created.
extern TPanelzelmora *Panelzelmora;
