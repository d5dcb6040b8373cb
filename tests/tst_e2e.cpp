// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The built program on a virtual X screen, driven with real key and mouse events and read back
// through the clipboard, as a user would copy what the window shows.
#include <QTest>

#include "controlpoints.h"
#include "copiedlistings.h"
#include "endtoend.h"
#include "layoutmodel.h"
#include "xsession.h"

using namespace Qt::StringLiterals;

namespace {

const QString emptyField = u"      "_s;

// A window manager's settings of its own: Alt+F4 closes, and the title bar holds the title and,
// at its right end, the close box.
const char windowManagerSettings[] =
        "<openbox_config xmlns='http://openbox.org/3.4/rc'>\n"
        "  <theme><name>Clearlooks</name><titleLayout>LC</titleLayout></theme>\n"
        "  <keyboard><keybind key='A-F4'><action name='Close'/></keybind></keyboard>\n"
        "  <mouse><context name='Close'>\n"
        "    <mousebind button='Left' action='Click'><action name='Close'/></mousebind>\n"
        "  </context></mouse>\n"
        "</openbox_config>\n";

} // namespace

class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { program.stop(); }
    void cleanupTestCase() { x.stop(); }

    void startsCentred();
    void typingIntoField_data();
    void typingIntoField();
    void clickIntoField_data();
    void clickIntoField();
    void wheelOverList();
    void tabOrder();
    void clear();
    void typingAfterClear();
    void pasteWithMiddleButton_data();
    void pasteWithMiddleButton();
    void exit_data();
    void exit();
    void listings_data();
    void listings();
    void conversionError();
    void closeByWindowManager_data();
    void closeByWindowManager();

private:
    bool click(QPoint at) const { return x.click(window, at); }
    bool chooseSize(int size) const;
    QString copyFocused() const;
    QString copyField() const { return copyMemo(fieldAt); }
    QString copyMemo(QPoint at) const;
    bool memoIsEmpty(QPoint at) const;

    XSession x;
    ProgramOnScreen program{ x };
    QString window;
};

void tst_EndToEnd::initTestCase()
{
    SKIP_WITHOUT_TOOLS({ u"Xvfb"_s, u"xdotool"_s, u"xclip"_s, u"xwininfo"_s });
    QVERIFY2(x.start(), "Xvfb named no display");
    QCOMPARE(x.run(u"xdotool"_s, { u"getdisplaygeometry"_s }).value_or(QString()),
             u"1280 1024\n"_s);
}

// Starts the program and, in place of a window manager, gives its window the input focus.
void tst_EndToEnd::init()
{
    QVERIFY2(program.start(programToTest(QStringLiteral(ZELMORA_EXECUTABLE)), {}, x.environment()),
             qPrintable(program.failure()));
    window = program.window();
    QVERIFY(x.focus(window));
}

// Opens the list with the mouse and walks to the entry with the arrow keys.
bool tst_EndToEnd::chooseSize(int size) const
{
    if (!click(sizeListAt))
        return false;
    const QString popup = x.waitForWindow(u"zelmora"_s);
    QStringList keys{ u"Home"_s };
    for (int entry = 4; entry < size; entry += 4)
        keys << u"Down"_s;
    keys << u"Return"_s;
    // The open list holds the pointer; a click sent before it closes would be lost.
    return !popup.isEmpty() && x.key(keys) && x.waitUntilGone(u"zelmora"_s, popup);
}

QString tst_EndToEnd::copyFocused() const
{
    return x.copied([this] { return x.key({ u"ctrl+a"_s, u"ctrl+c"_s }); });
}

// Clicks into a control, the field or a memo, and copies all it holds.
QString tst_EndToEnd::copyMemo(QPoint at) const
{
    return x.copied([&] { return click(at) && x.key({ u"ctrl+a"_s, u"ctrl+c"_s }); });
}

// An empty memo gives nothing to copy; one letter typed at its end makes the copy tell.
bool tst_EndToEnd::memoIsEmpty(QPoint at) const
{
    const auto text = x.copied([&] {
        return click(at) && x.key({ u"ctrl+End"_s, u"x"_s, u"ctrl+a"_s, u"ctrl+c"_s });
    });
    return text == u"x"_s;
}

void tst_EndToEnd::startsCentred()
{
    QCOMPARE(x.windowInfo(window).value(u"Map State"_s), u"IsViewable"_s);
    QCOMPARE(x.run(u"xdotool"_s, { u"getwindowname"_s, window }).value_or(QString()),
             u"Zelmora\n"_s);
    const QRect geometry = x.geometry(window);
    QCOMPARE(geometry.size(), QSize(710, 455));
    QCOMPARE(notCentred(geometry), QString());
}

void tst_EndToEnd::typingIntoField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("contents");

    QTest::newRow("letter refused") << u"1a2"_s << u"12    "_s;
    QTest::newRow("minus and blank refused") << u"1- 2"_s << u"12    "_s;
    QTest::newRow("seventh digit refused") << u"1234567"_s << u"123456"_s;
    QTest::newRow("other scripts' digits refused") << u"1１٢²2"_s << u"12    "_s;
}

// The window's first activation puts the focus into the field: typing goes there unclicked.
void tst_EndToEnd::typingIntoField()
{
    QFETCH(QString, typed);
    QFETCH(QString, contents);

    QVERIFY(x.type(typed));
    QCOMPARE(copyFocused(), contents);
}

void tst_EndToEnd::clickIntoField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("contents");

    QTest::newRow("empty, right end") << QString() << 46 << u"120   "_s;
    QTest::newRow("empty, middle") << QString() << 30 << u"120   "_s;
    QTest::newRow("past two digits") << u"12"_s << 46 << u"12120 "_s;
}

// Coming from another control, a click past the digits leaves room for every digit still free.
void tst_EndToEnd::clickIntoField()
{
    QFETCH(QString, typed);
    QFETCH(int, at);
    QFETCH(QString, contents);

    QVERIFY(typed.isEmpty() || x.type(typed));
    QVERIFY(x.key({ u"Tab"_s }));
    QVERIFY(click(QPoint(at, fieldAt.y())));
    QVERIFY(x.type(u"120"_s));
    QCOMPARE(copyFocused(), contents);
}

// The wheel turned over the list while the field has the focus leaves the choice and the focus.
void tst_EndToEnd::wheelOverList()
{
    QVERIFY(x.type(u"1"_s));
    QVERIFY(x.xdotool({ u"mousemove"_s, u"--window"_s, window, QString::number(sizeListAt.x()),
                        QString::number(sizeListAt.y()), u"click"_s, u"5"_s }));
    QVERIFY(x.type(u"6"_s));
    QCOMPARE(copyFocused(), u"16    "_s);
    QVERIFY(click(byBookletsAt)); // no booklet size chosen: a message, nothing listed
    QVERIFY(memoIsEmpty(side1At));
}

void tst_EndToEnd::pasteWithMiddleButton_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("contents");

    QTest::newRow("non-digits") << QString() << u"4b4"_s << 5 << u"4 4   "_s;
    // A click past the digits puts the cursor right after them: the paste begins there too.
    QTest::newRow("empty, 15 px in") << QString() << u"160"_s << 15 << u"160   "_s;
    QTest::newRow("empty, right end") << QString() << u"160"_s << 46 << u"160   "_s;
    QTest::newRow("past two digits") << u"12"_s << u"160"_s << 46 << u"12160 "_s;
}

// The middle button pastes another program's selection, a blank for each non-digit as every paste
// does; coming from another control, the click itself gives the field the focus.
void tst_EndToEnd::pasteWithMiddleButton()
{
    QFETCH(QString, typed);
    QFETCH(QString, selection);
    QFETCH(int, at);
    QFETCH(QString, contents);

    QVERIFY(typed.isEmpty() || x.type(typed));
    QVERIFY(x.key({ u"Tab"_s }));
    QVERIFY(x.setClipboard(selection, u"primary"_s));
    QVERIFY(x.xdotool({ u"mousemove"_s, u"--window"_s, window, QString::number(at),
                        QString::number(fieldAt.y()), u"click"_s, u"2"_s }));
    QCOMPARE(copyFocused(), contents);
}

// Tab from the field round all stops, each shown by what a key pressed there does. A layout
// command or the clear command puts the focus back into the field, so the walk begins there again.
void tst_EndToEnd::tabOrder()
{
    const auto tabs = [](int count) { return QStringList(count, u"Tab"_s); };
    QVERIFY(x.type(u"16"_s));
    QVERIFY(x.key(tabs(1) << u"8"_s)); // the size list takes the entry typed
    QVERIFY(x.key(tabs(1) << u"space"_s)); // "Разложить всю книгу"
    QVERIFY(x.key(tabs(4))); // past "Очистить" into side1
    QCOMPARE(copyFocused(), copiedWholeBook(16, 8).side1);
    QVERIFY(x.key(tabs(1)));
    QCOMPARE(copyFocused(), copiedWholeBook(16, 8).side2);
    QVERIFY(x.key(tabs(3))); // past "Выход" and "Разложить по буклетам" back to the field
    QCOMPARE(copyFocused(), u"16    "_s);
    QVERIFY(x.key(tabs(7) << u"space"_s)); // "Разложить по буклетам"
    QVERIFY(x.key(tabs(4)));
    QCOMPARE(copyFocused(), copiedByBooklets(16, 8).side1);
    QVERIFY(x.key(tabs(7) << u"space"_s)); // round to "Очистить"
    QCOMPARE(copyFocused(), emptyField);
}

void tst_EndToEnd::clear()
{
    QVERIFY(x.type(u"16"_s));
    QVERIFY(chooseSize(8));
    QVERIFY(click(byBookletsAt));
    QCOMPARE(copyMemo(side1At), copiedByBooklets(16, 8).side1);

    QVERIFY(click(clearAt));
    QCOMPARE(copyFocused(), emptyField);
    QVERIFY(memoIsEmpty(side1At));
    QVERIFY(memoIsEmpty(side2At));
}

// The clear command leaves the field ready to take the next count from its first position.
void tst_EndToEnd::typingAfterClear()
{
    QVERIFY(x.type(u"16"_s));
    QVERIFY(click(clearAt));
    QVERIFY(x.type(u"24"_s));
    QCOMPARE(copyFocused(), u"24    "_s);
}

void tst_EndToEnd::exit_data()
{
    const QStringList toExit(6, u"Tab"_s);
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("click") << true << QStringList();
    QTest::newRow("Space on the focused button") << false << toExit + QStringList{ u"space"_s };
    QTest::newRow("Enter on the focused button") << false << toExit + QStringList{ u"Return"_s };
}

void tst_EndToEnd::exit()
{
    QFETCH(bool, clicked);
    QFETCH(QStringList, keys);

    QVERIFY(x.type(u"16"_s));
    QVERIFY(clicked ? click(exitAt) : x.key(keys));
    QVERIFY(program.process().waitForFinished(10000));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
}

void tst_EndToEnd::listings_data()
{
    addListingRows();
}

void tst_EndToEnd::listings()
{
    QFETCH(int, pages);
    QFETCH(int, size);
    QFETCH(QPoint, button);
    QFETCH(QString, side1);
    QFETCH(QString, side2);

    QVERIFY(x.type(QString::number(pages)));
    QVERIFY(chooseSize(size));
    QVERIFY(click(button));
    QCOMPARE(copyMemo(side1At), side1);
    QCOMPARE(copyMemo(side2At), side2);
}

// A blank between digits passes the field but is no number: the error box, then work goes on.
void tst_EndToEnd::conversionError()
{
    QVERIFY(x.type(u"1"_s) && x.key({ u"Right"_s }) && x.type(u"2"_s));
    QVERIFY(chooseSize(8));
    QVERIFY(click(byBookletsAt));
    const QString box = x.waitForWindow(u"zelmora"_s); // the application's title
    QVERIFY(!box.isEmpty());
    QVERIFY(click(clearAt)); // the window takes no input while the box is open
    QVERIFY(x.focus(box));
    QVERIFY(x.key({ u"Return"_s }));
    QVERIFY(x.waitUntilGone(u"zelmora"_s, box));

    QVERIFY(x.focus(window));
    QCOMPARE(copyField(), u"1 2   "_s); // as the failed command left it
    QVERIFY(memoIsEmpty(side1At));
    QVERIFY(memoIsEmpty(side2At));

    QVERIFY(click(clearAt));
    QCOMPARE(copyFocused(), emptyField);
    QVERIFY(click(fieldAt) && x.key({ u"Home"_s }) && x.type(u"16"_s));
    QVERIFY(click(byBookletsAt));
    QCOMPARE(copyMemo(side1At), copiedByBooklets(16, 8).side1);
}

void tst_EndToEnd::closeByWindowManager_data()
{
    QTest::addColumn<bool>("closeBox");

    QTest::newRow("Alt+F4") << false;
    QTest::newRow("close box") << true;
}

// Alt+F4 and the close box are the window manager's: one runs for this test only.
void tst_EndToEnd::closeByWindowManager()
{
    QFETCH(bool, closeBox);
    SKIP_WITHOUT_TOOLS({ u"openbox"_s, u"xprop"_s });
    WindowManager manager;
    QVERIFY2(manager.start(x, windowManagerSettings), "openbox did not take the screen");
    // The frame's widths (left, right, top, bottom) tell that the manager has taken the window.
    QStringList frame;
    QVERIFY(QTest::qWaitFor(
            [&] {
                const auto property =
                        x.run(u"xprop"_s, { u"-id"_s, window, u"_NET_FRAME_EXTENTS"_s });
                frame = property.value_or(QString()).section(u'=', 1).split(u',');
                return frame.size() == 4;
            },
            10000));

    if (closeBox) {
        const int right = frame.at(1).trimmed().toInt(), top = frame.at(2).trimmed().toInt();
        const QRect client = x.geometry(window);
        QVERIFY(x.xdotool({ u"mousemove"_s,
                            QString::number(client.x() + client.width() + right - top / 2),
                            QString::number(client.y() - top / 2), u"click"_s, u"1"_s }));
    } else {
        QVERIFY(x.focus(window));
        QVERIFY(x.key({ u"alt+F4"_s }));
    }
    QVERIFY(program.process().waitForFinished(10000));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_EndToEnd)
#include "tst_e2e.moc"
