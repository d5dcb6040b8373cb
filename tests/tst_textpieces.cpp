// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The pieces of text a screen reader asks for: found as Qt finds them, and found at the ends too.
#include <QTest>

#include "window/textpieces.h"

using namespace Qt::StringLiterals;

// Checks textPiece, which finds the piece of a text at, before or after an offset for a given kind
// of boundary. pieces_data lists the calls with their expected answers, and pieces makes one call
// per row and compares the text, start and end it returns. Declaring the two types to Qt's
// meta-type system lets them serve as columns of that table.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)
Q_DECLARE_METATYPE(PiecePlace)

class TestTextPieces : public QObject
{
    Q_OBJECT

private slots:
    void pieces_data();
    void pieces();
};

void TestTextPieces::pieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<PiecePlace>("place");
    QTest::addColumn<QString>("piece");
    // The start counts from 0 and the end is one past the last character; where there is no piece
    // the text is empty and both are -1.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    const auto word = QAccessible::WordBoundary;
    const auto at = PiecePlace::At;
    // The empty page-count field: six blanks, where Qt 6.4's own search never ends.
    const QString blanks = u"      "_s;
    // A run of blanks counts as one word piece, here all six positions.
    QTest::newRow("blanks, word at the start") << blanks << 0 << word << at << blanks << 0 << 6;
    // Offset 6 is the length of the text: no character stands there, so no word does, though the
    // piece before it is found in the next row.
    QTest::newRow("blanks, word at the end") << blanks << 6 << word << at << QString() << -1 << -1;
    QTest::newRow("blanks, word before the end")
            << blanks << 6 << word << PiecePlace::Before << blanks << 0 << 6;
    QTest::newRow("blanks, word after the start")
            << blanks << 0 << word << PiecePlace::After << QString() << -1 << -1;
    QTest::newRow("blanks, sentence at the end")
            << blanks << 6 << QAccessible::SentenceBoundary << at << QString() << -1 << -1;

    const QString words = u"ab cd"_s;
    QTest::newRow("word in a word") << words << 1 << word << at << u"ab"_s << 0 << 2;
    // The blank between two words is a piece of its own, which is why the piece after "ab" further
    // down is the blank and not "cd".
    QTest::newRow("word on the blank") << words << 2 << word << at << u" "_s << 2 << 3;
    QTest::newRow("word at the end") << words << 5 << word << at << QString() << -1 << -1;
    QTest::newRow("word before the end")
            << words << 5 << word << PiecePlace::Before << u"cd"_s << 3 << 5;
    QTest::newRow("word before the start")
            << words << 0 << word << PiecePlace::Before << QString() << -1 << -1;
    QTest::newRow("word after the first")
            << words << 1 << word << PiecePlace::After << u" "_s << 2 << 3;
    QTest::newRow("word after the last")
            << words << 3 << word << PiecePlace::After << QString() << -1 << -1;

    const auto character = QAccessible::CharBoundary;
    QTest::newRow("character, a blank between digits")
            << u"1 2   "_s << 1 << character << at << u" "_s << 1 << 2;
    QTest::newRow("character at the end")
            << u"1 2   "_s << 6 << character << at << QString() << -1 << -1;

    const auto line = QAccessible::LineBoundary;
    // Lines differ from words at the end: an offset equal to the length still belongs to the last
    // line.
    QTest::newRow("line of a one-line text at its end")
            << u"1 2"_s << 3 << line << at << u"1 2"_s << 0 << 3;
    QTest::newRow("line at the end") << u"a\nb"_s << 3 << line << at << u"b"_s << 2 << 3;
    // The line break belongs to the line it ends, so the first line runs from 0 to 2.
    QTest::newRow("line before the last")
            << u"a\nb"_s << 3 << line << PiecePlace::Before << u"a\n"_s << 0 << 2;
    QTest::newRow("line after the first")
            << u"a\nb"_s << 0 << line << PiecePlace::After << u"b"_s << 2 << 3;

    // The blank after the full stop goes with the sentence before it, which makes six characters.
    QTest::newRow("sentence") << u"Один. Два."_s << 2 << QAccessible::SentenceBoundary << at
                              << u"Один. "_s << 0 << 6;
    QTest::newRow("the whole text")
            << words << 4 << QAccessible::NoBoundary << at << words << 0 << 5;
    // An offset beyond the length finds nothing; it is not drawn back to the last word.
    QTest::newRow("past the end") << words << 6 << word << at << QString() << -1 << -1;
    QTest::newRow("empty text") << QString() << 0 << word << at << QString() << -1 << -1;
}

void TestTextPieces::pieces()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(PiecePlace, place);
    QFETCH(QString, piece);
    QFETCH(int, start);
    QFETCH(int, end);

    const TextPiece found = textPiece(text, offset, boundary, place);
    // An empty and a null QString compare equal, so rows without a piece accept either.
    QCOMPARE(found.text, piece);
    QCOMPARE(found.start, start);
    QCOMPARE(found.end, end);
}

QTEST_GUILESS_MAIN(TestTextPieces)
#include "tst_textpieces.moc"
