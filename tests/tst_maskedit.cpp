// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The page-count field of the real window, driven by key sequences, pastes and focus changes.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include "windowfixture.h"

using namespace Qt::StringLiterals;

// Drives the page-count field of the real window and checks what it shows, what it hands on as
// text and how often it refuses input. The field has six fixed positions: digits overwrite, and
// deleting leaves a blank instead of closing the gap. Typed characters other than 0 to 9 are
// refused with a signal, while pasted ones turn into blanks without one. Each test builds its own
// WindowFixture and checks ok before it touches the field; the clipboard and the application
// attributes are shared by the whole process, so tests set what they need.
class tst_MaskEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initializeApplication(); }
    void keys_data();
    void keys();
    void otherDigitsRefused_data();
    void otherDigitsRefused();
    void clickPlacesCursor_data();
    void clickPlacesCursor();
    void pasteFromMenu_data();
    void pasteFromMenu();
    void pasteWithMiddleButton();
    void focusDoesNotSelect();
};

void tst_MaskEdit::keys_data()
{
    // The clipboard text is put in place before the keys are sent. The shown column is the field
    // with all six positions, text is what maskedText() returns, and refused counts the
    // inputRejected signals.
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("refused");

    // Returns the list by value, so a row can add cursor or editing keys after the digits.
    auto typed = [](const QString &keys) {
        QTestEventList events;
        events.addKeyClicks(keys);
        return events;
    };

    // With no digit at all the field shows six blanks but its text is empty, not six blanks.
    QTest::newRow("untouched") << QString() << QTestEventList() << u"      "_s << QString() << 0;
    QTest::newRow("two digits") << QString() << typed(u"12"_s) << u"12    "_s << u"12    "_s << 0;
    QTest::newRow("leading zeros")
            << QString() << typed(u"000016"_s) << u"000016"_s << u"000016"_s << 0;
    QTest::newRow("letter refused")
            << QString() << typed(u"1a"_s) << u"1     "_s << u"1     "_s << 1;
    QTest::newRow("minus refused") << QString() << typed(u"-"_s) << u"      "_s << QString() << 1;
    // The refused blank takes up no position: the 2 lands right after the 1. A blank between
    // digits comes about only by deleting, pasting or moving the cursor.
    QTest::newRow("blank refused")
            << QString() << typed(u"1 2"_s) << u"12    "_s << u"12    "_s << 1;
    QTest::newRow("seventh digit refused")
            << QString() << typed(u"1234567"_s) << u"123456"_s << u"123456"_s << 1;

    // After Home the 9 replaces the 1 and the rest stays put: 923, not 9123.
    QTestEventList overwrite = typed(u"123"_s);
    overwrite.addKeyClick(Qt::Key_Home);
    overwrite.addKeyClicks(u"9"_s);
    QTest::newRow("typing overwrites") << QString() << overwrite << u"923   "_s << u"923   "_s << 0;

    // Home and Right put the cursor before the 2; Delete blanks that position and the 3 does not
    // move up.
    QTestEventList deleteMiddle = typed(u"123"_s);
    deleteMiddle.addKeyClick(Qt::Key_Home);
    deleteMiddle.addKeyClick(Qt::Key_Right);
    deleteMiddle.addKeyClick(Qt::Key_Delete);
    QTest::newRow("delete leaves a blank")
            << QString() << deleteMiddle << u"1 3   "_s << u"1 3   "_s << 0;

    // From behind the 3, Left steps to between 2 and 3, and Backspace blanks the 2, with the same
    // result as Delete above.
    QTestEventList backspaceMiddle = typed(u"123"_s);
    backspaceMiddle.addKeyClick(Qt::Key_Left);
    backspaceMiddle.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("backspace leaves a blank")
            << QString() << backspaceMiddle << u"1 3   "_s << u"1 3   "_s << 0;

    // Once the last digit is gone the text is empty again, as in the untouched field.
    QTestEventList allDeleted = typed(u"12"_s);
    allDeleted.addKeyClick(Qt::Key_Backspace);
    allDeleted.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("all digits deleted") << QString() << allDeleted << u"      "_s << QString() << 0;

    // Two steps right leave two blanks in front. They are shown, but the text drops them and keeps
    // the two behind: "12  ", four characters.
    QTestEventList fromThird;
    fromThird.addKeyClick(Qt::Key_Right);
    fromThird.addKeyClick(Qt::Key_Right);
    fromThird.addKeyClicks(u"12"_s);
    QTest::newRow("leading blanks not read")
            << QString() << fromThird << u"  12  "_s << u"12  "_s << 0;

    QTestEventList escape = typed(u"12"_s);
    escape.addKeyClick(Qt::Key_Escape);
    QTest::newRow("escape restores empty") << QString() << escape << u"      "_s << QString() << 0;

    // Left and Backspace turn 12 into a blank and a 2. Tab and Backtab leave the field and come
    // back, which makes that the state to restore, so Escape takes back the 9 but not the earlier
    // deletion.
    QTestEventList escapeAfterRefocus = typed(u"12"_s);
    escapeAfterRefocus.addKeyClick(Qt::Key_Left);
    escapeAfterRefocus.addKeyClick(Qt::Key_Backspace);
    escapeAfterRefocus.addKeyClick(Qt::Key_Tab);
    escapeAfterRefocus.addKeyClick(Qt::Key_Backtab);
    escapeAfterRefocus.addKeyClicks(u"9"_s);
    escapeAfterRefocus.addKeyClick(Qt::Key_Escape);
    QTest::newRow("escape restores contents of last focus")
            << QString() << escapeAfterRefocus << u" 2    "_s << u"2    "_s << 0;

    // A pasted non-digit keeps its place as a blank and counts as no refusal, unlike a typed one.
    QTestEventList paste;
    paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("paste: non-digit leaves a blank")
            << u"1a2"_s << paste << u"1 2   "_s << u"1 2   "_s << 0;
    QTest::newRow("paste: beyond six dropped")
            << u"12345678"_s << paste << u"123456"_s << u"123456"_s << 0;
    // Shift+Insert pastes at the third position: the minus gives a blank, the 3 goes to the fourth
    // position and the x gives another blank, hence "12 3  ".
    QTestEventList pasteAtCursor = typed(u"12"_s);
    pasteAtCursor.addKeyClick(Qt::Key_Insert, Qt::ShiftModifier);
    QTest::newRow("paste: fills from the cursor")
            << u"-3x"_s << pasteAtCursor << u"12 3  "_s << u"12 3  "_s << 0;
}

void tst_MaskEdit::keys()
{
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, events);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    QFETCH(int, refused);

    WindowFixture window;
    QVERIFY(window.ok);
    // Set for rows without a paste too, so that text from an earlier row cannot stay behind.
    QApplication::clipboard()->setText(clipboard);
    // Must be connected before the keys are sent, as a spy counts only the signals emitted after
    // it was made.
    QSignalSpy rejected(window.pageCountField(), &QLineEdit::inputRejected);

    events.simulate(window.pageCountField());

    QCOMPARE(window.pageCountField()->displayText(), shown);
    QCOMPARE(window.pageCountField()->maskedText(), text);
    QCOMPARE(rejected.count(), refused);
}

void tst_MaskEdit::otherDigitsRefused_data()
{
    QTest::addColumn<QString>("typed");
    // Whether the text arrives as one commit from an input method or as single key presses; the
    // two reach the field as different events.
    QTest::addColumn<bool>("inputMethod");

    QTest::newRow("fullwidth") << u"１６"_s << false;
    QTest::newRow("Arabic-Indic") << u"١٢"_s << false;
    QTest::newRow("superscript") << u"²"_s << false;
    QTest::newRow("Devanagari") << u"४"_s << false;
    QTest::newRow("fullwidth from an input method") << u"１６"_s << true;
    // A commit is taken or refused as a whole: the 3 is a plain digit, yet it must not get in
    // beside the other one.
    QTest::newRow("digits among others from an input method") << u"3٣"_s << true;
}

// Every script's digits count as numbers to the mask; the page count is read in 0 to 9 only.
void tst_MaskEdit::otherDigitsRefused()
{
    QFETCH(QString, typed);
    QFETCH(bool, inputMethod);

    WindowFixture window;
    QVERIFY(window.ok);
    MaskEdit *field = window.pageCountField();
    // Two digits stand in the field first, so the test can tell that a refusal changes neither
    // them nor the cursor.
    QTest::keyClicks(field, u"12"_s);
    QSignalSpy rejected(field, &QLineEdit::inputRejected);

    if (inputMethod) {
        QInputMethodEvent event;
        event.setCommitString(typed);
        QApplication::sendEvent(field, &event);
    } else {
        // QTest::keyClicks converts its text to Latin-1, which has no fullwidth or Arabic-Indic
        // digits, so each character is sent as the text of an unknown key.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    QCOMPARE(field->displayText(), u"12    "_s);
    // A commit is refused once for the whole string, key presses once per character: two for the
    // fullwidth row.
    QCOMPARE(rejected.count(), inputMethod ? 1 : int(typed.size()));
    // The next digit goes to the third position, which shows that the refused input did not move
    // the cursor.
    QTest::keyClicks(field, u"0"_s);
    QCOMPARE(field->maskedText(), u"120   "_s);
}

void tst_MaskEdit::clickPlacesCursor_data()
{
    QTest::addColumn<QString>("positions");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("clickAt"); // a position's left edge, or -1 for the field's right end
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty, right end") << QString() << false << -1 << u"120   "_s;
    QTest::newRow("empty, right end, focused") << QString() << true << -1 << u"120   "_s;
    QTest::newRow("empty, middle") << QString() << false << 3 << u"120   "_s;
    QTest::newRow("after the digits") << u"12"_s << false << -1 << u"12120 "_s;
    QTest::newRow("after the digits, focused") << u"12"_s << true << 4 << u"12120 "_s;
    // The click lands before the 5, and 120 overwrites from there: 4 stays, 5 and 6 are replaced,
    // and the 0 takes the fourth position.
    QTest::newRow("on a digit") << u"456"_s << false << 1 << u"4120  "_s;
    // A blank with a digit after it is not past the digits, so the cursor stays where the click
    // put it.
    QTest::newRow("on a blank between digits") << u"4 6"_s << false << 1 << u"4120  "_s;
    // The last digit is in the fourth position, so two places are left: 1 and 2 fit and the 0 is
    // refused.
    QTest::newRow("after digits from the third position") << u"  78"_s << true << -1 << u"  7812"_s;
}

// Wherever the click lands past the digits, typing goes on right after the last one.
void tst_MaskEdit::clickPlacesCursor()
{
    QFETCH(QString, positions);
    QFETCH(bool, focused);
    QFETCH(int, clickAt);
    QFETCH(QString, shown);

    WindowFixture window;
    QVERIFY(window.ok);
    window.enter(positions, u"8"_s);
    MaskEdit *field = window.pageCountField();
    // Three pixels in from the right edge, used when clickAt is -1.
    QPoint at(field->width() - 3, field->height() / 2);
    if (clickAt >= 0) {
        // The middle of the stretch of the field where a click lands on that position.
        QList<int> xs;
        // Character widths depend on the font and style, so the field itself is asked which
        // position each pixel belongs to.
        for (int x = 0; x < field->width(); ++x) {
            if (field->cursorPositionAt(QPoint(x, at.y())) == clickAt)
                xs << x;
        }
        // Without a matching pixel the next line would read from an empty list.
        QVERIFY(!xs.isEmpty());
        at.setX(xs.at(xs.size() / 2));
    }
    // Moves the focus away, so that the click has to bring it back and place the cursor in one go.
    if (!focused)
        window.wholeBookButton()->setFocus();

    QTest::mouseClick(field, Qt::LeftButton, {}, at);
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, u"120"_s);
    QCOMPARE(field->displayText(), shown);
}

// Menus leave out the shortcuts where the application asks so, or where another shortcut already
// has the key: the field's Paste entry must be the field's own either way.
void tst_MaskEdit::pasteFromMenu_data()
{
    QTest::addColumn<bool>("shortcutsShown");
    QTest::newRow("shortcuts shown in menus") << true;
    QTest::newRow("no shortcuts in menus") << false;
}

void tst_MaskEdit::pasteFromMenu()
{
    QFETCH(bool, shortcutsShown);
    // The attribute holds for the whole application and is set before the menu is built.
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, !shortcutsShown);
    // QVERIFY and QCOMPARE return from the function when they fail; the guard puts the attribute
    // back on that path too, so later tests are not affected.
    const auto restore = qScopeGuard(
            [] { QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, false); });
    WindowFixture window;
    QVERIFY(window.ok);
    MaskEdit *field = window.pageCountField();
    QApplication::clipboard()->setText(u"7.5"_s);

    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &menuEvent);
    // A popup menu does not block, so it is open once sendEvent returns. The cast gives null if no
    // popup, or something other than a menu, is active.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const auto actions = menu->actions();
    // Matched by the start of its Russian label, ampersand included, because a shortcut may follow
    // the label.
    const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
        return action->text().startsWith(u"В&ставить"_s);
    });
    QVERIFY(paste != actions.end());
    // Qt separates a shortcut from the label with a tab inside the action's text, so the tab tells
    // whether one is shown.
    QCOMPARE((*paste)->text().contains(u'\t'), shortcutsShown);
    (*paste)->trigger();
    menu->close();
    QCOMPARE(field->maskedText(), u"7 5   "_s);
}

// Offscreen there is no selection clipboard: CTest runs this case again on Qt's X platform
// (tst_maskedit_x11), and the end-to-end test clicks the middle button too.
void tst_MaskEdit::pasteWithMiddleButton()
{
    if (!QApplication::clipboard()->supportsSelection())
        QSKIP("This platform has no selection clipboard: tst_maskedit_x11 runs this case on X");
    WindowFixture window;
    QVERIFY(window.ok);
    MaskEdit *field = window.pageCountField();
    // The selection is separate from the ordinary clipboard, and it is what a middle click pastes.
    QApplication::clipboard()->setText(u"4b4"_s, QClipboard::Selection);
    QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(2, 5));
    QCOMPARE(field->maskedText(), u"4 4   "_s);
}

void tst_MaskEdit::focusDoesNotSelect()
{
    WindowFixture window;
    QVERIFY(window.ok);
    QTest::keyClicks(window.pageCountField(), u"123"_s);
    // Sent to the window, not the field, so that the focus moves on and back as it does for a
    // user.
    QTest::keyClick(window.get(), Qt::Key_Tab);
    QTest::keyClick(window.get(), Qt::Key_Backtab);
    // Without the focus the field would have no selection to find, and the next check would prove
    // nothing.
    QVERIFY(window.pageCountField()->hasFocus());
    // A QLineEdit without an input mask selects all its text when Tab brings the focus; here that
    // would let the next key wipe the count.
    QVERIFY(!window.pageCountField()->hasSelectedText());
}

QTEST_MAIN(tst_MaskEdit)
#include "tst_maskedit.moc"
