// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The group boxes' frames: an etched line, with the window's colour inside.
#pragma once

class QWidget;

// Draws each group box of the window as a bare etched frame that leaves its inside in the
// window's own colour; some styles would shade the inside.
void useEtchedFrames(QWidget *window);
