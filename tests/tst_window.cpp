// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The real main window: its settings, start state, keyboard, clear command, focus and error box.
#include <QAccessible>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <new>
#include <utility>
#include <stdexcept>

#include "window/errorbox.h"
#include "window/faces.h"
#include "errorboxanswer.h"
#include "layoutmodel.h"
#include "windowfixture.h"

using namespace Qt::StringLiterals;

// Tests the main window from outside, by sending it clicks, keys and wheel turns and reading its
// widgets back. initTestCase prepares the application once; after that a test that needs the
// window makes its own WindowFixture and checks its ok flag before going on. Functions ending in
// _data supply the rows for the slot of the same name, and expected listings and messages come
// from LayoutModel or stand as literals. Clicks that should raise an error box go through
// clickAnsweringErrorBox, which reports what the box showed. The registration here lets errorBox
// take the failing handlers themselves as a table column.
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// A window whose button runs a handler that fails, bound the way the main window binds its own.
class FailingWindow : public QWidget
{
public:
    // Takes over the handler to run; the button is a child of this window and goes with it.
    explicit FailingWindow(std::function<void()> throwing)
        : button(new QPushButton(this)), failure(std::move(throwing))
    {
        // The exception thrown by fail has to be dealt with behind bindClick, which is what
        // errorBox tests.
        bindClick(button, this, &FailingWindow::fail);
    }
    // Counts first, because the call after the comma throws and nothing behind it would run.
    void fail() { ++calls, failure(); }
    QPushButton *button;
    int calls = 0;

private:
    std::function<void()> failure;
};

} // namespace

// Has no data members, so nothing passes from one test to the next except through the application
// object they share.
class tst_Window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initializeApplication(); }
    void controls_data();
    void controls();
    void windowSettings();
    void standInFace();
    void captionsFit();
    void messagesFit_data();
    void messagesFit();
    void toolkitWordsInRussian_data();
    void toolkitWordsInRussian();
    void silver();
    void startState();
    void tabOrder();
    void bookletSizeList();
    void wheelOnlyWhenFocused();
    void buttonKeys_data();
    void buttonKeys();
    void outcomes_data();
    void outcomes();
    void conversionFailure();
    void repeatAndStop();
    void longListingShowsFirstLine();
    void clear_data();
    void clear();
    void activationRunsOnce();
    void errorBox_data();
    void errorBox();
    void applicationTitle();
    void icon();
    void accessibility();
    void accessibleFieldText_data();
    void accessibleFieldText();
};

void tst_Window::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    // Relative to the parent: side1Label at 8, 8 in sidesBox, itself at 232, 8, stands at 240, 16
    // in the window.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    const QString window = u"MainWindow"_s;
    const QString box = u"sidesBox"_s;
    // The object name serves as the row name too, so a failure names the control.
    auto row = [](const QString &name, const char *kind, const QString &parent, QRect geometry,
                  const QString &text) {
        QTest::newRow(qPrintable(name))
                << name << QString::fromLatin1(kind) << parent << geometry << text;
    };
    row(u"pageCountLabel"_s, "QLabel", window, { 0, 8, 150, 13 }, u"Введите количество страниц:"_s);
    row(u"messageLine1"_s, "QLabel", window, { 1, 96, 224, 13 }, QString());
    row(u"messageLine2"_s, "QLabel", window, { 1, 112, 224, 13 }, QString());
    row(u"bookletSizeLabel"_s, "QLabel", window, { 0, 56, 207, 13 },
        u"Выберите количество страниц в буклете"_s);
    row(u"messageLine3"_s, "QLabel", window, { 1, 128, 224, 13 }, QString());
    row(u"pageCountField"_s, "MaskEdit", window, { 1, 24, 48, 21 }, QString());
    row(u"bookletSizeList"_s, "QComboBox", window, { 1, 72, 40, 21 }, QString());
    row(u"wholeBookButton"_s, "QPushButton", window, { 96, 208, 131, 25 },
        u"Разложить всю книгу"_s);
    row(u"clearButton"_s, "QPushButton", window, { 8, 424, 75, 25 }, u"Очистить"_s);
    row(u"sidesBox"_s, "QGroupBox", window, { 232, 8, 473, 441 }, QString());
    row(u"side1Label"_s, "QLabel", box, { 8, 8, 97, 13 }, u"1-я сторона листов"_s);
    row(u"side2Label"_s, "QLabel", box, { 8, 224, 97, 13 }, u"2-я сторона листов"_s);
    row(u"side1List"_s, "QPlainTextEdit", box, { 8, 24, 457, 193 }, QString());
    row(u"side2List"_s, "QPlainTextEdit", box, { 8, 240, 457, 193 }, QString());
    row(u"exitButton"_s, "QPushButton", window, { 152, 424, 75, 25 }, u"Выход"_s);
    row(u"byBookletsButton"_s, "QPushButton", window, { 96, 240, 131, 25 },
        u"Разложить по буклетам"_s);
}

void tst_Window::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    WindowFixture window;
    QVERIFY(window.ok);
    // Searches nested children as well, so the controls inside sidesBox are found from the window.
    // An unknown name gives null, hence the check before the first use.
    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    // Names the most derived class that carries Q_OBJECT: putting such a subclass in place of a
    // plain widget fails here.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // Labels whose width follows their text take the width of the text in the face on screen.
    if (control->property("autoSize").toBool())
        geometry.setWidth(control->sizeHint().width());
    QCOMPARE(control->geometry(), geometry);
    // Asks availableFace for the expected family, so the test holds on a machine without MS Sans
    // Serif.
    QCOMPARE(control->font().family(), availableFace(QFont(u"MS Sans Serif"_s)).family());
    QCOMPARE(control->font().pointSize(), 8);

    QString shown;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        shown = label->text();
        const bool message = name.startsWith(u"messageLine"_s);
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 message ? QColor(Qt::red) : QColor(Qt::black));
        QCOMPARE(label->wordWrap(), false);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        shown = button->text();
        // With autoDefault on, Enter and Return press the button that has the focus, as buttonKeys
        // expects; no button is marked as the default one.
        QVERIFY(button->autoDefault());
        QVERIFY(!button->isDefault());
    } else if (auto *group = qobject_cast<QGroupBox *>(control)) {
        shown = group->title();
        QCOMPARE(group->focusPolicy(), Qt::NoFocus);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        shown = memo->toPlainText();
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // Without this, Tab would type into the list and tabOrder could not leave it.
        QVERIFY(memo->tabChangesFocus());
        QVERIFY(!memo->isReadOnly());
    } else if (auto *field = qobject_cast<MaskEdit *>(control)) {
        // Empty at the start although the field displays six blanks.
        shown = field->maskedText();
        QCOMPARE(field->inputMask(), u"000000"_s); // a blank fills empty positions
        QCOMPARE(field->maxLength(), 6);
    } else if (auto *list = qobject_cast<QComboBox *>(control)) {
        shown = list->currentText();
    }
    QCOMPARE(shown, text);
}

void tst_Window::windowSettings()
{
    WindowFixture window;
    QVERIFY(window.ok);
    QCOMPARE(window->windowTitle(), u"Zelmora"_s);
    QCOMPARE(window->size(), QSize(710, 455));
    // The minimum is the starting size and the maximum is Qt's own limit, so the user can enlarge
    // the window but not shrink it.
    QCOMPARE(window->minimumSize(), QSize(710, 455));
    QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(192, 192, 192));
    // The silver must stay out of the lists, which keep the application's usual background for
    // text.
    QCOMPARE(window.side1List()->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));

    // Centred on the part of the screen left free by panels. One pixel of slack covers the
    // rounding when an odd size such as 455 is halved.
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(qAbs(window->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window->geometry().center().y() - screen.center().y()) <= 1);

    // Maximised, the window grows; every control keeps its place and size.
    QHash<QWidget *, QRect> places;
    // Takes in nested widgets too, such as the viewports and scroll bars of the lists.
    for (QWidget *control : window->findChildren<QWidget *>())
        places.insert(control, control->geometry());
    window->showMaximized();
    // The window system may maximise later than the call returns, so the new size is waited for.
    QTRY_VERIFY(window->width() > 710 && window->height() > 455);
    for (auto place = places.cbegin(); place != places.cend(); ++place)
        QVERIFY2(place.key()->geometry() == place.value(), qPrintable(place.key()->objectName()));
}

// Whatever faces are installed (the suite runs again with DejaVu alone), the window gets its own
// face, one of its two stand-ins or the stand-in the program carries: one that scales smoothly,
// is really used, not replaced by the font system, and is the default face too.
void tst_Window::standInFace()
{
    const QStringList faces{ u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, u"Liberation Sans"_s };
    // Any other installed face that scales is taken as it is asked for.
    const QStringList installedFaces = QFontDatabase::families();
    // The first installed family outside the three that scales smoothly; where there is none, the
    // check below is left out.
    const auto other = std::find_if(installedFaces.begin(), installedFaces.end(), [&](auto family) {
        return !faces.contains(family) && QFontDatabase::isSmoothlyScalable(family);
    });
    if (other != installedFaces.end()) {
        const QFont installed(*other, 9, QFont::Bold);
        // Compares whole fonts, so the size 9 and the bold weight must come back unchanged along
        // with the family.
        QCOMPARE(availableFace(installed), installed);
    }
    const QFont face = availableFace(QFont(u"MS Sans Serif"_s, 8));
    QVERIFY2(faces.contains(face.family()), qPrintable(face.family()));
    QVERIFY(QFontDatabase::isSmoothlyScalable(face.family()));
    // QFontInfo tells which family is really drawn, which differs from the one asked for when the
    // font system substitutes it.
    QCOMPARE(QFontInfo(face).family(), face.family());
    QCOMPARE(face.pointSize(), 8);
    QCOMPARE(QApplication::font(), face);
}

void tst_Window::captionsFit()
{
    WindowFixture window;
    QVERIFY(window.ok);
    // Where the face asked for is missing, its stand-in must keep every caption whole.
    QCOMPARE(QFontInfo(window->font()).family(), window->font().family());
    // The message labels are still empty here; messagesFit measures their texts.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
        // The height may exceed the label by two pixels, while the width has no such allowance.
        QVERIFY2(label->sizeHint().height() <= label->height() + 2,
                 qPrintable(label->objectName()));
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        // The frame takes a few pixels on either side; the style's wider minimum size is not text.
        const int width = button->fontMetrics().horizontalAdvance(button->text()) + 8;
        QVERIFY2(width <= button->width(), qPrintable(button->objectName()));
    }
    // A label outside the group box must end left of it: messageLine1, at x 1 and 224 wide, has
    // its last pixel at 224, and the box starts at 232. The labels inside the box are exempt.
    for (QLabel *label : window->findChildren<QLabel *>())
        QVERIFY2(label->mapTo(window.get(), label->rect().topRight()).x() < window.sidesBox()->x()
                         || label->parentWidget() == window.sidesBox(),
                 qPrintable(label->objectName()));
}

void tst_Window::messagesFit_data()
{
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("size");

    QTest::newRow("inputs missing") << u""_s << u"4"_s;
    QTest::newRow("fewer pages than a booklet") << u"4"_s << u"60"_s;
    // 61 pages in booklets of 60 need 120, so 59 are missing, as many as can be for the largest
    // size.
    QTest::newRow("the most pages to add") << u"61"_s << u"60"_s;
    QTest::newRow("one page to add") << u"59"_s << u"4"_s;
    // 999996 is the largest multiple of 4 that fits six digits and makes 249999 booklets.
    QTest::newRow("the most booklets") << u"999996"_s << u"4"_s;
}

// Each message the checks write, at its longest, stays whole in its label.
void tst_Window::messagesFit()
{
    QFETCH(QString, positions);
    QFETCH(QString, size);

    WindowFixture window;
    QVERIFY(window.ok);
    window.enter(positions, size);
    QTest::mouseClick(window.byBookletsButton(), Qt::LeftButton);
    int shown = 0;
    for (QLabel *label : { window.messageLine1(), window.messageLine2(), window.messageLine3() }) {
        // Counts the labels with text. An empty label has width 0 and would pass the comparison,
        // so without the final check a row that raised no message would prove nothing.
        shown += !label->text().isEmpty();
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
    }
    QVERIFY(shown > 0);
}

// The window, the group box and every label show silver, whatever the style would shade.
void tst_Window::silver()
{
    WindowFixture window;
    QVERIFY(window.ok);
    const QImage image = window->grab().toImage();
    // The background is taken to be the colour of the most pixels in the area, so the fewer pixels
    // of the letters do not matter.
    const auto mostFrequent = [&image](QRect rect) {
        QHash<QRgb, int> counts;
        // The bottom and right of a QRect are its last row and column, hence the inclusive bounds.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                ++counts[image.pixel(x, y)];
        }
        const auto most = std::max_element(counts.begin(), counts.end());
        return QColor(most.key());
    };
    const QColor silver(192, 192, 192);
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // Translated to window coordinates, because the image shows the whole window and some
        // labels sit inside the group box.
        const QRect area(label->mapTo(window.get(), QPoint()), label->size());
        QVERIFY2(mostFrequent(area) == silver, qPrintable(label->objectName()));
    }
    // The gap in the group box between the first list, which ends at 24 + 193 = 217, and the
    // second label at 224.
    const QRect between(window.sidesBox()->mapTo(window.get(), QPoint(8, 218)), QSize(457, 5));
    QCOMPARE(mostFrequent(between), silver);
    // A free stretch of the window: below the message lines, which end at 141, above the button at
    // 208 and left of the group box.
    QCOMPARE(mostFrequent(QRect(0, 150, 220, 50)), silver);
}

// The toolkit's own words come from the catalogue the program carries, whatever is installed,
// cut down to what the window can show: every entry of every menu the window opens, submenus
// included, must be in Russian.
void tst_Window::toolkitWordsInRussian_data()
{
    // An object name; the ending ".scrollbar" picks the vertical scroll bar of that list instead
    // of the list itself.
    QTest::addColumn<QString>("widget");
    QTest::newRow("page-count field") << u"pageCountField"_s;
    QTest::newRow("first-side list") << u"side1List"_s;
    QTest::newRow("second-side list") << u"side2List"_s;
    QTest::newRow("a list's scroll bar") << u"side1List.scrollbar"_s;
}

void tst_Window::toolkitWordsInRussian()
{
    QFETCH(QString, widget);
    WindowFixture window;
    QVERIFY(window.ok);
    const auto list = widget.section(u'.', 0, 0);
    QWidget *target = window->findChild<QWidget *>(list);
    QVERIFY(target);
    if (widget.endsWith(u".scrollbar"_s))
        target = qobject_cast<QPlainTextEdit *>(target)->verticalScrollBar();

    // A menu the widget opens runs its own event loop: its entries are read from within it.
    QStringList notRussian;
    int entries = 0;
    // A std::function and not a plain lambda variable, because it calls itself for submenus.
    const std::function<void(const QMenu *)> read = [&](const QMenu *menu) {
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            ++entries;
            // What follows the tab is the keyboard shortcut, which is not part of the words.
            const QString text = action->text().section(u'\t', 0, 0);
            // One Cyrillic letter is enough for an entry to pass; an entry without text counts as
            // not Russian.
            if (!std::any_of(text.begin(), text.end(),
                             [](QChar c) { return c.script() == QChar::Script_Cyrillic; }))
                notRussian << text;
            if (action->menu())
                read(action->menu());
        }
    };
    // Queued before the event is sent, since sending does not return while a menu runs its own
    // loop; closing the menu in here is what lets it return. With the target as its context, a
    // call that never ran is dropped together with the widget.
    QTimer::singleShot(0, target, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            read(menu);
            menu->close();
        }
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &menuEvent);
    // Covers a menu that was opened without a loop of its own and is therefore still up once
    // sendEvent is back.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        read(menu);
        menu->close();
    }
    // Makes sure a menu was really opened and read, because an empty list of faults alone would
    // also come from no menu at all.
    QVERIFY(entries > 3);
    QVERIFY2(notRussian.isEmpty(), qPrintable(notRussian.join(u", "_s)));
}

void tst_Window::startState()
{
    WindowFixture window;
    QVERIFY(window.ok);
    QCOMPARE(QApplication::focusWidget(), window.pageCountField());
    QCOMPARE(window.pageCountField()->displayText(), u"      "_s);
    // -1 is the combo box's index for no choice: no size is suggested to the user.
    QCOMPARE(window.bookletSizeList()->currentIndex(), -1);
    QCOMPARE(window.bookletSizeList()->currentText(), QString());
    for (QLabel *label : { window.messageLine1(), window.messageLine2(), window.messageLine3() })
        QVERIFY(label->text().isEmpty());
    QVERIFY(window.side1List()->document()->isEmpty());
    QVERIFY(window.side2List()->document()->isEmpty());
}

void tst_Window::tabOrder()
{
    WindowFixture window;
    QVERIFY(window.ok);
    // Starts with the stop after the page-count field, where the focus is at first, and ends back
    // at that field after eight Tabs.
    const QStringList order{ u"bookletSizeList"_s,  u"wholeBookButton"_s, u"clearButton"_s,
                             u"side1List"_s,        u"side2List"_s,       u"exitButton"_s,
                             u"byBookletsButton"_s, u"pageCountField"_s };
    QStringList forward, backward;
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // Prepending turns the backward walk round, so it can be compared in forward order.
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(forward, order);
    // The eighth step back returns to the page-count field, which therefore comes first: the last
    // name of the order is moved to the front.
    QCOMPARE(backward, QStringList(order.mid(order.size() - 1) + order.mid(0, order.size() - 1)));
    QVERIFY(window.side1List()->toPlainText().isEmpty()); // Tab moved on instead of typing a tab
}

void tst_Window::bookletSizeList()
{
    WindowFixture window;
    QVERIFY(window.ok);
    QComboBox *list = window.bookletSizeList();
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    QStringList expected;
    // 4 to 60 in steps of 4, which makes 15 entries.
    for (int size = 4; size <= 60; size += 4)
        expected << QString::number(size);
    QCOMPARE(entries, expected);
    QVERIFY(!list->isEditable());

    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    QVERIFY(!view->verticalScrollBar()->isVisible());
    // Row 14 is the last of the 15; with it inside the viewport, the whole list shows without
    // scrolling.
    QVERIFY(view->visualRect(list->model()->index(14, 0)).bottom() <= view->viewport()->height());
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(view->visualRect(list->model()->index(row, 0)).height(), 13);
    list->hidePopup();

    // Once chosen, the keyboard moves among the entries but never back to no choice.
    list->setFocus();
    // From no choice, Down lands on the first entry.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), u"4"_s);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_PageUp);
    QCOMPARE(list->currentIndex(), 0);
}

// The wheel turned over the list on the way elsewhere leaves the choice and the focus alone.
void tst_Window::wheelOnlyWhenFocused()
{
    WindowFixture window;
    QVERIFY(window.ok);
    QComboBox *list = window.bookletSizeList();
    const auto turn = [list] {
        const QPointF at(list->width() / 2, list->height() / 2);
        // One notch of an ordinary wheel, 120 units, turned towards the user.
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    };

    // The focus is still in the page-count field, so this turn must change nothing; the same turn
    // after setFocus picks the first entry.
    turn();
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(QApplication::focusWidget(), window.pageCountField());

    list->setFocus();
    turn();
    QCOMPARE(list->currentText(), u"4"_s);
}

void tst_Window::buttonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void tst_Window::buttonKeys()
{
    QFETCH(int, key);
    QFETCH(bool, pressed);

    WindowFixture window;
    QVERIFY(window.ok);
    QTest::mouseClick(window.byBookletsButton(), Qt::LeftButton); // no input: the message appears
    QVERIFY(!window.messageLine1()->text().isEmpty());
    window.clearButton()->setFocus();
    QTest::keyClick(window.clearButton(), Qt::Key(key));
    // The clear button wipes the message, so an empty line shows that the key pressed it, and a
    // remaining one that it did not.
    QCOMPARE(window.messageLine1()->text().isEmpty(), pressed);
    // Escape must not close the window either.
    QVERIFY(window->isVisible());
}

void tst_Window::outcomes_data()
{
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("listed");

    QTest::newRow("nothing entered") << u""_s << u""_s << false;
    QTest::newRow("no booklet size") << u"16"_s << u""_s << false;
    QTest::newRow("fewer pages than a booklet") << u"7"_s << u"8"_s << false;
    QTest::newRow("pages to add") << u"9"_s << u"8"_s << false;
    // 88 / 8 = 11 booklets, one more than the ten allowed.
    QTest::newRow("too many booklets") << u"88"_s << u"8"_s << false;
    QTest::newRow("a listing") << u"16"_s << u"8"_s << true;
    // The two leading blanks leave the first two positions empty; 600 / 60 = 10 is the most
    // booklets that pass.
    QTest::newRow("a listing from the third position") << u"  600"_s << u"60"_s << true;
}

// What each outcome shows, through the buttons: its message lines or both lists, the rest empty
// after a listing from before, and the focus in the page-count field.
void tst_Window::outcomes()
{
    QFETCH(QString, positions);
    QFETCH(QString, size);
    QFETCH(bool, listed);

    WindowFixture window;
    QVERIFY(window.ok);
    // A field without digits reads as an empty text however many blanks it shows, so the model is
    // given the same.
    const auto expected =
            LayoutModel::checkMessages(positions.trimmed().isEmpty() ? QString() : positions, size);
    // No value would mean an error box, which none of these rows may cause; conversionFailure
    // covers that case.
    QVERIFY(expected);
    QCOMPARE(LayoutModel::passes(*expected), listed);
    const int pages = positions.trimmed().toInt();
    for (QPushButton *button : { window.byBookletsButton(), window.wholeBookButton() }) {
        window.enter(u"16"_s, u"8"_s);
        // Fills both lists first: only then do empty lists afterwards show that the command
        // cleared them.
        QTest::mouseClick(window.wholeBookButton(), Qt::LeftButton); // a listing to replace
        window.enter(positions, size);
        // Takes the focus out of the field, so that finding it there after the command means
        // something.
        window.clearButton()->setFocus();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window.messageLine1()->text(), expected->line1);
        QCOMPARE(window.messageLine2()->text(), expected->line2);
        QCOMPARE(window.messageLine3()->text(), expected->line3);
        QCOMPARE(QApplication::focusWidget(), window.pageCountField());
        // The messages do not depend on the button, but the listing does, so each button has its
        // own model.
        const auto listing = !listed                  ? LayoutModel::Listing()
                : button == window.byBookletsButton() ? LayoutModel::byBooklets(pages, size.toInt())
                                                      : LayoutModel::wholeBook(pages, size.toInt());
        QCOMPARE(window.lines(window.side1List()), listing.side1);
        QCOMPARE(window.lines(window.side2List()), listing.side2);
        // A screen reader says the message, in the words on the screen, once.
        const QString spoken = window.toldOutcome();
        // Where canAnnounce is true the outcome text stays empty; otherwise it must hold the words
        // to be spoken.
        if (canAnnounce()) {
            QCOMPARE(spoken, QString());
        } else if (listed) {
            QVERIFY2(spoken.startsWith(
                             u"Разложено, строк в каждом списке: %1. Первая строка: "_s.arg(
                                     listing.side1.size())),
                     qPrintable(spoken));
        } else {
            // Only the lines with text are joined, so no stray blanks get between them.
            QStringList lines{ expected->line1, expected->line2, expected->line3 };
            lines.removeAll(QString());
            QCOMPARE(spoken, lines.join(u' '));
        }
    }
}

// A page count that is no number: the error box, the outputs empty, the inputs and the focus as
// they were, and the next command works as usual.
void tst_Window::conversionFailure()
{
    WindowFixture window;
    QVERIFY(window.ok);
    for (QPushButton *button : { window.byBookletsButton(), window.wholeBookButton() }) {
        window.enter(u"16"_s, u"8"_s);
        QTest::mouseClick(window.byBookletsButton(), Qt::LeftButton); // a listing to clear
        // The field's text has blanks in front and between the digits. The box quotes it as '1
        // 2', without the leading ones but with those inside, which keep it from being a number.
        window.enter(u"  1  2"_s, u"60"_s);
        const QString shown = window.pageCountField()->displayText();
        button->setFocus();

        const ErrorBoxAnswer answer = clickAnsweringErrorBox(button);
        QVERIFY(answer.shown);
        QCOMPARE(answer.text, u"'1  2' is not a valid integer value."_s);
        QCOMPARE(answer.caption, u"tst_window"_s);
        QCOMPARE(answer.icon, QMessageBox::Critical);
        // Asks the window and not the application, as the window remembers its focused child even
        // while it is not the active one.
        QCOMPARE(window->focusWidget(), button);
        for (QLabel *label : window.messageLines())
            QVERIFY(label->text().isEmpty());
        QVERIFY(window.side1List()->document()->isEmpty());
        QVERIFY(window.side2List()->document()->isEmpty());
        QCOMPARE(window.pageCountField()->displayText(), shown);
        QCOMPARE(window.bookletSizeList()->currentText(), u"60"_s);
    }

    QTest::mouseClick(window.clearButton(), Qt::LeftButton);
    window.enter(u"8"_s, u"4"_s);
    QTest::mouseClick(window.wholeBookButton(), Qt::LeftButton);
    // Two booklets of one sheet each, laid out as one line for the whole book: 4,1 from the first
    // and 8,5 from the second.
    QCOMPARE(window.lines(window.side1List()), QStringList({ u"Линия 1 : "_s, u"4,1,8,5"_s }));
}

// Each command empties the lists first: pressed twice, it shows its lines once; a refusal after a
// listing shows only its message.
void tst_Window::repeatAndStop()
{
    WindowFixture window;
    QVERIFY(window.ok);
    // 40 / 4 = 10 booklets, just within the limit, while the 44 further down makes 11 and is
    // refused.
    window.enter(u"40"_s, u"4"_s);
    for (QPushButton *button : { window.byBookletsButton(), window.wholeBookButton() }) {
        QTest::mouseClick(button, Qt::LeftButton);
        const QStringList first = window.lines(window.side1List()),
                          second = window.lines(window.side2List());
        QTest::mouseClick(button, Qt::LeftButton);
        // Output added to the old lines instead of replacing them would appear twice here.
        QCOMPARE(window.lines(window.side1List()), first);
        QCOMPARE(window.lines(window.side2List()), second);
    }
    window.enter(u"44"_s, u"4"_s);
    QTest::mouseClick(window.byBookletsButton(), Qt::LeftButton);
    QVERIFY(window.side1List()->document()->isEmpty());
    QVERIFY(window.side2List()->document()->isEmpty());
    QCOMPARE(window.messageLine3()->text(), u"11 буклетов, одумайтесь!!!"_s);
}

// The user copies a listing from its start: a listing longer than the list stays at its first line.
void tst_Window::longListingShowsFirstLine()
{
    WindowFixture window;
    QVERIFY(window.ok);
    window.enter(u"600"_s, u"60"_s);
    for (QPushButton *button : { window.byBookletsButton(), window.wholeBookButton() }) {
        QTest::mouseClick(button, Qt::LeftButton);
        // Gives any scrolling still waiting in the event queue its turn before the positions are
        // read.
        QCoreApplication::processEvents();
        for (QPlainTextEdit *list : { window.side1List(), window.side2List() }) {
            // The listing must be longer than the list can show, or a scroll value of 0 would say
            // nothing.
            QVERIFY(list->verticalScrollBar()->maximum() > 0);
            QCOMPARE(list->verticalScrollBar()->value(), 0);
            // Also asks which text stands in the top left corner: it must be the first block.
            QCOMPARE(list->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
        }
    }
}

void tst_Window::clear_data()
{
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("listed");

    QTest::newRow("after a listing") << u"16"_s << u"8"_s << true;
    QTest::newRow("after a message") << u"9"_s << u"8"_s << false;
    // Without pages the set-up is skipped, so the clear command also runs on a window with nothing
    // to clear.
    QTest::newRow("untouched window") << QString() << QString() << false;
}

void tst_Window::clear()
{
    QFETCH(QString, pages);
    QFETCH(QString, size);
    QFETCH(bool, listed);

    WindowFixture window;
    QVERIFY(window.ok);
    if (!pages.isEmpty()) {
        QTest::keyClicks(window.pageCountField(), pages);
        window.bookletSizeList()->setCurrentText(size);
        QTest::mouseClick(window.byBookletsButton(), Qt::LeftButton);
        // Confirms that the set-up left what the row says, either a listing or a message, before
        // it is cleared.
        QCOMPARE(window.side1List()->document()->isEmpty(), !listed);
        QCOMPARE(window.messageLine1()->text().isEmpty(), listed);
    }
    // Moves the focus away, as the clear command has to bring it back to the field.
    window.bookletSizeList()->setFocus();

    QTest::mouseClick(window.clearButton(), Qt::LeftButton);

    for (QLabel *label : { window.messageLine1(), window.messageLine2(), window.messageLine3() })
        QVERIFY(label->text().isEmpty());
    QVERIFY(window.side1List()->document()->isEmpty());
    QVERIFY(window.side2List()->document()->isEmpty());
    QCOMPARE(window.pageCountField()->displayText(), u"      "_s);
    // The chosen booklet size is the one input that survives clearing.
    QCOMPARE(window.bookletSizeList()->currentText(), size);
    QCOMPARE(QApplication::focusWidget(), window.pageCountField());
    QCOMPARE(window.toldOutcome(), QString());

    // The user types the next count straight away, from the first position.
    QTest::keyClicks(QApplication::focusWidget(), u"24"_s);
    // The digits land in the first two positions, so clearing must also have put the cursor back
    // at the start.
    QCOMPARE(window.pageCountField()->displayText(), u"24    "_s);
}

void tst_Window::activationRunsOnce()
{
    WindowFixture window;
    QVERIFY(window.ok);
    // Another control than the one focused at the start: if a later activation repeated the first
    // one's work, the focus would jump back to the page-count field.
    window.exitButton()->setFocus();

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    // Waits until the other window is really active; otherwise the way back would not be a new
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QCOMPARE(QApplication::focusWidget(), window.exitButton());
}

void tst_Window::errorBox_data()
{
    QTest::addColumn<std::function<void()>>("failure");
    QTest::addColumn<QString>("text");

    // The exception's text has no full stop; the box adds one.
    QTest::newRow("conversion error") << std::function<void()>([] {
        throw std::runtime_error("'x' is not a valid integer value");
    }) << u"'x' is not a valid integer value."_s;
    // The words come from the standard library's what(), "std::bad_alloc" in libstdc++.
    QTest::newRow("other standard exception")
            << std::function<void()>([] { throw std::bad_alloc(); }) << u"std::bad_alloc."_s;
    // Whatever else a handler throws must not unwind into Qt's event loop either.
    const QString plain = u"Непредвиденная ошибка: команда не выполнена."_s;
    // Neither a number nor a string literal derives from std::exception, so there is no what() to
    // show and a fixed sentence takes its place.
    QTest::newRow("a number") << std::function<void()>([] { throw 42; }) << plain;
    QTest::newRow("a string") << std::function<void()>([] { throw "failed"; }) << plain;
}

void tst_Window::errorBox()
{
    QFETCH(std::function<void()>, failure);
    QFETCH(QString, text);

    FailingWindow window(failure);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Twice, because a failure must leave the button bound: the second click has to reach the
    // handler and raise the box again.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const ErrorBoxAnswer answer = clickAnsweringErrorBox(window.button);
        QVERIFY(answer.shown);
        QCOMPARE(window.calls, attempt);
        // The leading :: is needed, since inside this class the plain name means the test slot.
        QCOMPARE(answer.caption, ::applicationTitle());
        QCOMPARE(answer.text, text);
        QCOMPARE(answer.icon, QMessageBox::Critical);
        QCOMPARE(answer.buttons, 1);
        QVERIFY(answer.appModal);
    }
    // No box may stay open, as it would block the windows of later tests.
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_Window::applicationTitle()
{
    // In this program the title is the test's own name, the same one conversionFailure finds as
    // the caption of its box.
    QCOMPARE(::applicationTitle(), u"tst_window"_s);
}

void tst_Window::icon()
{
    WindowFixture window;
    QVERIFY(window.ok);
    const QIcon icon = window->windowIcon();
    // Exactly one size, with no scaled variants beside it.
    QCOMPARE(icon.availableSizes(), QList<QSize>{ QSize(32, 32) });
    // One image of 32 x 32 in 16 colours, one of them the transparent one, shown pixel for pixel.
    const QImage stored(u":/zelmora.png"_s);
    QCOMPARE(stored.size(), QSize(32, 32));
    QCOMPARE(stored.format(), QImage::Format_Indexed8);
    QCOMPARE(stored.colorCount(), 16);
    const QImage shown = icon.pixmap(32, 32).toImage();
    QVERIFY(shown.hasAlphaChannel());
    // Both go to one format first, since images in different formats do not compare by their
    // pixels. Premultiplied, fully transparent pixels are all equal, whatever colour is stored
    // behind them.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             stored.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // The corner belongs to the transparent background and the middle to the drawing.
    QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(shown.pixel(16, 16)), 255);
}

// Screen readers reach every control with its text, and each input and list by its caption.
void tst_Window::accessibility()
{
    WindowFixture window;
    QVERIFY(window.ok);
    window.enter(u"16"_s, u"8"_s);
    QTest::mouseClick(window.byBookletsButton(), Qt::LeftButton);

    // Widget, kind of text and the words expected, after a listing of 16 pages in booklets of 8.
    const QList<std::tuple<QWidget *, QAccessible::Text, QString>> expected{
        { window.pageCountLabel(), QAccessible::Name, u"Введите количество страниц:"_s },
        { window.byBookletsButton(), QAccessible::Name, u"Разложить по буклетам"_s },
        { window.exitButton(), QAccessible::Name, u"Выход"_s },
        { window.pageCountField(), QAccessible::Value, u"16"_s },
        { window.bookletSizeList(), QAccessible::Value, u"8"_s },
        // What a screen reader says as the focus comes to the list, where the list shows none
        // of its entries as chosen.
        { window.bookletSizeList(), QAccessible::Description,
          describesChoice() ? u"8"_s : QString() },
        { window.side1List(), QAccessible::Value,
          u"Буклет 1 : \n8,1,6,3\nБуклет 2 : \n16,9,14,11"_s },
    };
    for (const auto &[widget, kind, text] : expected) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        // A widget without an accessible interface gives null, so this comes before the first use.
        QVERIFY2(accessible, qPrintable(widget->objectName()));
        QCOMPARE(accessible->text(kind), text);
    }
    if (!canAnnounce()) {
        // Two booklets with a heading and a line of pages each make the four lines.
        QCOMPARE(window.toldOutcome(),
                 u"Разложено, строк в каждом списке: 4. Первая строка: Буклет 1 : "_s);
    }

    const QList<std::pair<QWidget *, QLabel *>> captions{
        { window.pageCountField(), window.pageCountLabel() },
        { window.bookletSizeList(), window.bookletSizeLabel() },
        { window.side1List(), window.side1Label() },
        { window.side2List(), window.side2Label() }
    };
    for (const auto &[control, caption] : captions) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        const auto labels = accessible->relations(QAccessible::Label);
        // Exactly one label, and the very caption beside the control: a second one could make a
        // screen reader say both.
        QVERIFY2(labels.size() == 1 && labels.first().first->object() == caption,
                 qPrintable(control->objectName()));
        // The list too, whatever its choice: a screen reader says its choice as its value.
        QCOMPARE(accessible->text(QAccessible::Name), caption->text());
        // An ampersand would mark a shortcut letter in a caption and would be part of the name
        // compared above.
        QVERIFY(!caption->text().contains(u'&'));
    }
}

void tst_Window::accessibleFieldText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // Counted in the field's six positions, even where the text handed to a screen reader is
    // empty.
    QTest::addColumn<int>("cursor");

    // The arrow steps over the second position, so the digits stand at 0 and 2 and the cursor ends
    // at 3. The value loses the blanks behind the last digit, the text keeps all six positions.
    QTest::newRow("a blank between digits") << u"1→2"_s << u"1 2"_s << u"1 2   "_s << 3;
    QTest::newRow("from the third position") << u"→→5"_s << u"5"_s << u"  5   "_s << 3;
    QTest::newRow("never typed in") << u""_s << u""_s << u""_s << 0;
    QTest::newRow("every digit deleted") << u"12⌫⌫"_s << u""_s << u""_s << 0;
    // The cursor may lie beyond the end of the text: it is reported at 4 although there are no
    // characters.
    QTest::newRow("the cursor moved in the empty field") << u"→→→→"_s << u""_s << u""_s << 4;
}

// The field reads to a screen reader as to the program: a blank between digits stays, and a
// field without a digit is an empty text, whatever blanks it shows.
void tst_Window::accessibleFieldText()
{
    QFETCH(QString, typed);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(int, cursor);

    WindowFixture window;
    QVERIFY(window.ok);
    MaskEdit *field = window.pageCountField();
    field->setFocus();
    // An arrow moves on a position, the erase sign deletes the digit before the cursor.
    for (const QChar c : typed) {
        if (c == u'→')
            QTest::keyClick(field, Qt::Key_Right);
        else if (c == u'⌫')
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClick(field, c.toLatin1());
    }
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Value), value);
    QAccessibleTextInterface *textInterface = accessible->textInterface();
    QVERIFY(textInterface);
    // Six characters as soon as there is a digit, otherwise none.
    QCOMPARE(textInterface->characterCount(), text.size());
    QCOMPARE(textInterface->text(0, textInterface->characterCount()), text);
    QCOMPARE(textInterface->cursorPosition(), cursor);
    // The field keeps its six positions for the eye and for the program.
    QCOMPARE(field->displayText().size(), 6);
    // An empty text has no character to locate. Otherwise the middle of the character at offset 2
    // must lead back to that offset.
    if (!text.isEmpty()) {
        const QRect second = textInterface->characterRect(2);
        QCOMPARE(textInterface->offsetAtPoint(second.center()), 2);
    }
    // Blanks selected in the empty text select nothing of it.
    field->selectAll();
    // The selection is reported only where there is text to select, though the field itself
    // selects its blanks.
    QCOMPARE(textInterface->selectionCount(), text.isEmpty() ? 0 : 1);
}

// Widgets need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(tst_Window)
#include "tst_window.moc"
