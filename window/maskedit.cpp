// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The six-position page-count field: digits only, blanks where no digit is.
#include "window/maskedit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <mutex>

#include "window/coretext.h"
#include "window/maskeditaccessible.h"

using namespace Qt::StringLiterals;

namespace {

bool takesAll(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [](uint character) { return PageField::takes(character); });
}

// A key that would put its text into the field, as opposed to a shortcut or a control key.
bool typesText(const QKeyEvent *event)
{
    const QString text = event->text();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return !text.isEmpty() && text.at(0).category() != QChar::Other_Control
            && modifiers != Qt::ControlModifier
            && modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
}

} // namespace

MaskEdit::MaskEdit(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    connect(this, &QLineEdit::inputRejected, qApp, &QApplication::beep);
    connect(this, &QLineEdit::textChanged, this, &MaskEdit::followControl);
    // One factory describes every field to screen readers: it is installed with the first field.
    static std::once_flag accessibleFactoryInstalled;
    std::call_once(accessibleFactoryInstalled,
                   [] { QAccessible::installFactory(&MaskEditAccessible::create); });
}

QString MaskEdit::maskedText() const
{
    // QLineEdit::text() drops every blank, so "1 2" would read as 12: read the positions themselves.
    return toQString(PageField(toCoreText(displayText())).text());
}

QRect MaskEdit::positionRect(int position) const
{
    // Laid out as the line edit lays out its text: from the left of its contents, two pixels in.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this)
                                   .marginsRemoved(textMargins());
    const QString positions = displayText();
    const QFontMetrics metrics = fontMetrics();
    const int left = contents.left() + 2 + metrics.horizontalAdvance(positions.left(position));
    const int width =
            position < positions.size() ? metrics.horizontalAdvance(positions.at(position)) : 0;
    return QRect(left, contents.top() + (contents.height() - metrics.height() + 1) / 2, width,
                 metrics.height());
}

void MaskEdit::pasteText(const QString &text)
{
    insert(toQString(PageField::pastedPositions(toCoreText(text))));
}

void MaskEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteText(QApplication::clipboard()->text());
        return;
    }
    if (event->key() == Qt::Key_Escape && rules.escape()) {
        setText(toQString(rules.positions()));
        return;
    }
    // The mask would take a blank as an empty position, and any script's digits or a superscript
    // as a digit that the page count could not be read from: the field takes 0 to 9 only.
    if (typesText(event) && !takesAll(event->text())) {
        emit inputRejected();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (takesAll(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    emit inputRejected();
    QInputMethodEvent refused(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&refused);
}

void MaskEdit::focusInEvent(QFocusEvent *event)
{
    rules.focusIn();
    QLineEdit::focusInEvent(event);
    // Emptying the field leaves the cursor after the sixth blank, where no digit can go.
    if (rules.text().empty())
        home(false);
}

// The control edits its positions itself: an edit of the user's is replayed on the rules as a
// paste over all six positions, a text the program gives the control becomes their contents.
void MaskEdit::followControl()
{
    const std::string shown = toCoreText(displayText());
    if (isModified()) {
        rules.select(0, PageField::positionCount);
        rules.paste(shown);
    } else if (shown != rules.positions()) {
        rules.setPositions(shown);
    }
}

int MaskEdit::afterLastDigit() const
{
    const QString positions = displayText();
    qsizetype end = positions.size();
    while (end > 0 && positions.at(end - 1) == u' ')
        --end;
    return int(end);
}

// A click past the digits would leave the cursor among the empty positions at the end, where
// typing fills only the positions left after it: the cursor goes right after the last digit. The
// middle button's paste, which fills the positions from the cursor on, starts at the same place.
void MaskEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    const bool placesCursor =
            event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton;
    if (placesCursor && !hasSelectedText() && cursorPosition() > afterLastDigit())
        setCursorPosition(afterLastDigit());
}

void MaskEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        deselect();
        pasteText(clipboard->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The standard menu's Paste entry is known by what it does, whatever the menu's language and
// whether it shows shortcuts: Qt connects it by name to paste(), and it is taken apart the same way.
void MaskEdit::redirectPaste(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            connect(action, &QAction::triggered, this,
                    [this] { pasteText(QApplication::clipboard()->text()); });
            return;
        }
    }
}

void MaskEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    redirectPaste(menu);
    menu->popup(event->globalPos());
}
