// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The character, word, sentence or line of a text that a screen reader asks for around an offset.
#pragma once

#include <QAccessible>
#include <QString>

struct TextPiece
{
    QString text;
    // Where the piece begins and ends in the text; both -1 where there is no such piece.
    int start = -1;
    int end = -1;

    bool operator==(const TextPiece &) const = default;
};

enum class PiecePlace { Before, At, After };

// Pieces are told apart as Qt's own default tells them apart, but the search always ends: Qt 6.4's
// default loops for ever at the end of a text whose last word or blanks reach its end.
TextPiece textPiece(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                    PiecePlace place);
