// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The character, word, sentence or line of a text that a screen reader asks for around an offset.
#include "window/textpieces.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Where the pieces of a text begin and end, in order: its start, every boundary that begins or
// ends an item (a character, a word, a sentence) or follows a line feed, and its end.
QList<int> pieceBounds(const QString &text, QAccessible::TextBoundaryType boundary)
{
    const int length = int(text.size());
    QList<int> bounds{ 0 };
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
        for (int i = 0; i < length - 1; ++i) {
            if (text.at(i) == QChar::LineFeed)
                bounds.append(i + 1);
        }
    } else {
        const auto type = boundary == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
                : boundary == QAccessible::WordBoundary         ? QTextBoundaryFinder::Word
                                                                : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(type, text);
        const auto itemEdges = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
        for (int at = int(finder.toNextBoundary()); at > 0 && at < length;
             at = int(finder.toNextBoundary())) {
            if (finder.boundaryReasons() & itemEdges)
                bounds.append(at);
        }
    }
    if (length > 0)
        bounds.append(length);
    return bounds;
}

TextPiece pieceBetween(const QString &text, const QList<int> &bounds, qsizetype first)
{
    if (first < 0 || first + 1 >= bounds.size())
        return {};
    const int start = bounds.at(first);
    const int end = bounds.at(first + 1);
    return { text.mid(start, end - start), start, end };
}

} // namespace

TextPiece textPiece(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                    PiecePlace place)
{
    const int length = int(text.size());
    if (text.isEmpty() || offset < 0 || offset > length)
        return {};
    if (boundary == QAccessible::NoBoundary)
        return place == PiecePlace::At ? TextPiece{ text, 0, length } : TextPiece{};

    const QList<int> bounds = pieceBounds(text, boundary);
    // The piece that holds the offset begins at the last bound at or before it. At the very end a
    // line is still the last line, while no character, word or sentence begins there.
    const bool lines =
            boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
    qsizetype holding = std::upper_bound(bounds.begin(), bounds.end(), offset) - bounds.begin() - 1;
    if (lines)
        holding = std::min(holding, bounds.size() - 2);
    switch (place) {
    case PiecePlace::Before:
        return pieceBetween(text, bounds, holding - 1);
    case PiecePlace::At:
        return pieceBetween(text, bounds, holding);
    case PiecePlace::After:
        return pieceBetween(text, bounds, holding + 1);
    }
    return {};
}
