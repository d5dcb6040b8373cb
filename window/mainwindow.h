// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The main window: reads the two inputs, asks for the booklet plan and shows its outcome.
#pragma once

#include <QWidget>

#include <memory>
#include <string>

#include "layout/plan.h"

struct MessageLines;

namespace Ui {
class MainWindow;
}

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

private:
    void layOutWholeBook();
    void layOutByBooklets();
    void clearForm();

    std::string pageCountText() const;
    std::string bookletSizeText() const;
    void showOutcome(const Outcome &outcome);
    void returnFocusTelling(const QString &text);
    void clearOutputs();
    void showMessage(const MessageLines &message);
    void showListing(const Listing &listing);

    std::unique_ptr<Ui::MainWindow> ui;
};
