// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The Windows program under Wine on a virtual X screen with a window manager, driven with real X
// key and mouse events and read back as a user reads it: the field, the lists and the error box
// through what they copy into the clipboard Wine shares with X, the message labels through what
// they show (read by controltext.exe beside the program).
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "controlpoints.h"
#include "copiedlistings.h"
#include "endtoend.h"
#include "layoutmodel.h"
#include "xsession.h"

using namespace Qt::StringLiterals;

namespace {

const QString emptyField = u"      "_s;

// Alt+F4 is left to the program, as on Windows; the title bar holds the title and, at its right
// end, the close box.
const char windowManagerSettings[] =
        "<openbox_config xmlns='http://openbox.org/3.4/rc'>\n"
        "  <theme><name>Clearlooks</name><titleLayout>LC</titleLayout></theme>\n"
        "  <keyboard/>\n"
        "  <mouse><context name='Close'>\n"
        "    <mousebind button='Left' action='Click'><action name='Close'/></mousebind>\n"
        "  </context></mouse>\n"
        "</openbox_config>\n";

// A point inside each of the three message labels.
const QList<QPoint> messageLabelsAt{ { 10, 102 }, { 10, 118 }, { 10, 134 } };

QStringList messageLines(const LayoutModel::Messages &messages)
{
    return { messages.line1, messages.line2, messages.line3 };
}

QStringList keys(int count, const QString &key)
{
    return QStringList(count, key);
}

} // namespace

class tst_WineEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void listings_data();
    void listings();
    void refusals_data();
    void refusals();
    void outputsReplaced();
    void fieldEditing_data();
    void fieldEditing();
    void escapeRestores();
    void enterAndEscapePressNoButton();
    void clear();
    void tabOrder();
    void conversionError();
    void exit_data();
    void exit();
    void scalesWithScreenDpi();
    void windowIcon();

private:
    void startProgram();
    bool setScreenDpi(int dpi) const;
    bool click(QPoint at) const { return x.click(window, at); }
    bool chooseSize(int size) const;
    bool request(const QString &pages, int size, QPoint button) const;
    QString copyFocused() const;
    QString copyField() const { return copyAt(fieldAt); }
    QString copyAt(QPoint at) const;
    bool listIsEmpty(QPoint at) const;
    QStringList shownTexts(const QString &title, const QList<QPoint> &points = {}) const;
    QStringList shownMessages() const;
    bool waitForExit();

    XSession x;
    WindowManager manager;
    ProgramOnScreen program{ x };
    QString window;
    QTemporaryDir shots;
};

void tst_WineEndToEnd::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("ZELMORA_WINDOWS_EXE")
        || qEnvironmentVariableIsEmpty("ZELMORA_CONTROLTEXT_EXE"))
        QSKIP("ZELMORA_WINDOWS_EXE and ZELMORA_CONTROLTEXT_EXE name no programs: "
              "scripts/test-windows.sh runs this test");
    SKIP_WITHOUT_TOOLS({ u"wine"_s, u"wineserver"_s, u"Xvfb"_s, u"xdotool"_s, u"xclip"_s,
                         u"xwininfo"_s, u"xprop"_s, u"openbox"_s });
    QVERIFY2(x.start(), "Xvfb named no display");
    QVERIFY2(manager.start(x, windowManagerSettings), "openbox did not take the screen");
}

void tst_WineEndToEnd::cleanupTestCase()
{
    x.run(u"wineserver"_s, { u"--kill"_s });
    manager.stop();
    x.stop();
}

void tst_WineEndToEnd::init()
{
    startProgram();
}

void tst_WineEndToEnd::startProgram()
{
    QProcessEnvironment env = x.environment();
    env.insert(u"WINEDEBUG"_s, u"-all"_s);
    // Wine starts its server and the Windows side first: a longer limit than a Linux start's.
    QVERIFY2(program.start(u"wine"_s, { qEnvironmentVariable("ZELMORA_WINDOWS_EXE") }, env, 60000),
             qPrintable(program.failure()));
    window = program.window();
    QVERIFY(x.focus(window));
}

// The program runs in the process Wine started it in: stopping that ends it, an open error box
// with it. The screen's dots per inch go back to 96 for the next test.
void tst_WineEndToEnd::cleanup()
{
    program.stop();
    if (QTest::currentTestFunction() == "scalesWithScreenDpi"_L1)
        QVERIFY(setScreenDpi(96));
}

// The screen's dots per inch as Windows sees them, for the programs started from now on.
bool tst_WineEndToEnd::setScreenDpi(int dpi) const
{
    return x.run(u"wine"_s,
                 { u"reg"_s, u"add"_s, u"HKCU\\Control Panel\\Desktop"_s, u"/v"_s, u"LogPixels"_s,
                   u"/t"_s, u"REG_DWORD"_s, u"/d"_s, QString::number(dpi), u"/f"_s },
                 30000)
            .has_value();
}

// From the field, where each command leaves the focus: Tab to the booklet-size list, whose first
// entry Home chooses and Down the next ones.
bool tst_WineEndToEnd::chooseSize(int size) const
{
    return x.key(QStringList{ u"Tab"_s, u"Home"_s } + keys(size / 4 - 1, u"Down"_s));
}

// Types the page count into the field, chooses the size (none for 0) and clicks the button.
bool tst_WineEndToEnd::request(const QString &pages, int size, QPoint button) const
{
    return (pages.isEmpty() || x.type(pages)) && (size == 0 || chooseSize(size)) && click(button);
}

// Selects all the focused field or list holds, as Windows' keys do, and copies it. Wine hands the
// line breaks on as they are in Windows, a carriage return before each.
QString tst_WineEndToEnd::copyFocused() const
{
    return x.copied([this] {
                return x.key({ u"ctrl+Home"_s, u"ctrl+shift+End"_s, u"ctrl+c"_s });
            })
            .remove(u'\r');
}

// Clicks into the field or a list and copies all it holds.
QString tst_WineEndToEnd::copyAt(QPoint at) const
{
    return click(at) ? copyFocused() : QString();
}

// An empty list gives nothing to copy; one letter typed at its end makes the copy tell.
bool tst_WineEndToEnd::listIsEmpty(QPoint at) const
{
    const QString text = x.copied([&] {
        return click(at)
                && x.key({ u"ctrl+End"_s, u"x"_s, u"ctrl+Home"_s, u"ctrl+shift+End"_s,
                           u"ctrl+c"_s });
    });
    return text == u"x"_s;
}

// What the controls at the points of the window titled so show, or without points every control
// it shows.
QStringList tst_WineEndToEnd::shownTexts(const QString &title, const QList<QPoint> &points) const
{
    QStringList arguments{ qEnvironmentVariable("ZELMORA_CONTROLTEXT_EXE"), title };
    for (const QPoint &at : points)
        arguments << QString::number(at.x()) << QString::number(at.y());
    const auto shown = x.run(u"wine"_s, arguments, 30000);
    if (!shown)
        return { u"(%1 could not be read)"_s.arg(title) };
    QStringList lines = shown->split(u'\n');
    lines.removeLast(); // after the last line's end
    return lines;
}

// What the three message labels show, top to bottom.
QStringList tst_WineEndToEnd::shownMessages() const
{
    return shownTexts(u"Zelmora"_s, messageLabelsAt);
}

bool tst_WineEndToEnd::waitForExit()
{
    return program.process().waitForFinished(20000)
            && program.process().exitStatus() == QProcess::NormalExit;
}

void tst_WineEndToEnd::listings_data()
{
    addListingRows();
}

// Both lists exactly as the window lists them, copied line for line; no message beside them.
void tst_WineEndToEnd::listings()
{
    QFETCH(int, pages);
    QFETCH(int, size);
    QFETCH(QPoint, button);
    QFETCH(QString, side1);
    QFETCH(QString, side2);

    QVERIFY(request(QString::number(pages), size, button));
    QCOMPARE(copyAt(side1At), side1);
    QCOMPARE(copyAt(side2At), side2);
    QCOMPARE(shownMessages(), QStringList(3, QString()));
}

void tst_WineEndToEnd::refusals_data()
{
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("size");

    QTest::newRow("no page count") << QString() << 8;
    QTest::newRow("no booklet size") << u"16"_s << 0;
    QTest::newRow("fewer pages than a booklet") << u"7"_s << 8;
    QTest::newRow("1 page to add") << u"15"_s << 8;
    QTest::newRow("2 pages to add") << u"14"_s << 8;
    QTest::newRow("4 pages to add") << u"12"_s << 8;
    QTest::newRow("5 pages to add") << u"11"_s << 8;
    QTest::newRow("11 pages to add") << u"49"_s << 60;
    QTest::newRow("21 pages to add") << u"39"_s << 60;
    QTest::newRow("11 booklets") << u"44"_s << 4;
}

// Every check's message, its word form included, in the labels; nothing listed.
void tst_WineEndToEnd::refusals()
{
    QFETCH(QString, pages);
    QFETCH(int, size);

    const auto expected =
            LayoutModel::checkMessages(pages, size ? QString::number(size) : QString());
    QVERIFY(expected && !LayoutModel::passes(*expected));
    QVERIFY(request(pages, size, byBookletsAt));
    QCOMPARE(shownMessages(), messageLines(*expected));
    QVERIFY(listIsEmpty(side1At));
    QVERIFY(listIsEmpty(side2At));
}

// Each command first empties what the one before showed: a listing by the next listing, a listing
// by a message, a message by a listing.
void tst_WineEndToEnd::outputsReplaced()
{
    QVERIFY(request(u"16"_s, 8, byBookletsAt));
    QCOMPARE(copyAt(side1At), copiedByBooklets(16, 8).side1);

    QVERIFY(click(fieldAt) && x.key({ u"Tab"_s, u"Up"_s }) && click(wholeBookAt)); // 16 by 4
    QCOMPARE(copyAt(side1At), copiedWholeBook(16, 4).side1);
    QCOMPARE(copyAt(side2At), copiedWholeBook(16, 4).side2);

    QVERIFY(click(fieldAt) && x.key({ u"Tab"_s, u"Down"_s, u"Down"_s }) && click(byBookletsAt));
    QCOMPARE(shownMessages(),
             messageLines(*LayoutModel::checkMessages(u"16"_s, u"12"_s))); // 8 pages to add
    QVERIFY(listIsEmpty(side1At));
    QVERIFY(listIsEmpty(side2At));

    QVERIFY(click(fieldAt) && x.key({ u"Tab"_s, u"Down"_s }) && click(wholeBookAt)); // 16 by 16
    QCOMPARE(shownMessages(), QStringList(3, QString()));
    QCOMPARE(copyAt(side1At), copiedWholeBook(16, 16).side1);
}

void tst_WineEndToEnd::fieldEditing_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("contents");

    // A step is text to type, a key in braces, or text to paste after a bar.
    QTest::newRow("a letter, a minus and a blank refused")
            << QStringList{ u"1a- 2"_s } << u"12    "_s;
    QTest::newRow("seventh digit refused") << QStringList{ u"1234567"_s } << u"123456"_s;
    QTest::newRow("typing overwrites")
            << QStringList{ u"123"_s, u"{Home}"_s, u"9"_s } << u"923   "_s;
    QTest::newRow("Delete leaves a blank")
            << QStringList{ u"123"_s, u"{Home}"_s, u"{Right}"_s, u"{Delete}"_s } << u"1 3   "_s;
    QTest::newRow("Backspace leaves a blank")
            << QStringList{ u"123"_s, u"{Left}"_s, u"{BackSpace}"_s } << u"1 3   "_s;
    QTest::newRow("paste: non-digits become blanks") << QStringList{ u"|1a2"_s } << u"1 2   "_s;
    QTest::newRow("paste: past the sixth position dropped")
            << QStringList{ u"1234"_s, u"|5678"_s } << u"123456"_s;
}

// Typing, keys and Ctrl+V in the field, which has the focus from the window's first activation.
void tst_WineEndToEnd::fieldEditing()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, contents);

    for (const QString &step : steps) {
        if (step.startsWith(u'{')) {
            QVERIFY(x.key({ step.mid(1, step.size() - 2) }));
        } else if (step.startsWith(u'|')) {
            QVERIFY(x.setClipboard(step.mid(1)));
            QVERIFY(QTest::qWaitFor([&] { return x.clipboard() == step.mid(1); }, 5000));
            QVERIFY(x.key({ u"ctrl+v"_s }));
        } else {
            QVERIFY(x.type(step));
        }
    }
    QCOMPARE(copyFocused(), contents);
}

// Escape brings back what the field held when it last received the focus from another control.
void tst_WineEndToEnd::escapeRestores()
{
    QVERIFY(x.type(u"12"_s));
    QVERIFY(x.key({ u"Tab"_s, u"shift+Tab"_s, u"Home"_s }));
    QVERIFY(x.type(u"9"_s));
    QVERIFY(x.key({ u"Escape"_s }));
    QCOMPARE(copyFocused(), u"12    "_s);
}

// The window has no default or cancel button: Enter and Escape in the field lay out nothing and
// close nothing.
void tst_WineEndToEnd::enterAndEscapePressNoButton()
{
    QVERIFY(x.type(u"16"_s) && chooseSize(8) && x.key({ u"shift+Tab"_s }));
    QVERIFY(x.key({ u"Return"_s, u"Escape"_s, u"Return"_s }));
    QCOMPARE(copyFocused(), u"16    "_s);
    QCOMPARE(program.process().state(), QProcess::Running);
    QVERIFY(listIsEmpty(side1At));
    QCOMPARE(shownMessages(), QStringList(3, QString()));
}

// Clear empties the field, the lists and the messages, keeps the booklet size and gives the field
// the focus.
void tst_WineEndToEnd::clear()
{
    QVERIFY(request(u"16"_s, 8, byBookletsAt));
    QCOMPARE(copyAt(side1At), copiedByBooklets(16, 8).side1);
    QVERIFY(click(clearAt));
    QCOMPARE(copyFocused(), emptyField);
    QVERIFY(listIsEmpty(side1At));
    QVERIFY(listIsEmpty(side2At));

    QVERIFY(click(clearAt) && request(u"17"_s, 0, byBookletsAt));
    QCOMPARE(shownMessages(), messageLines(*LayoutModel::checkMessages(u"17"_s, u"8"_s)));
    QVERIFY(click(clearAt));
    QCOMPARE(shownMessages(), QStringList(3, QString()));
    QVERIFY(x.type(u"16"_s) && click(byBookletsAt)); // the size chosen before
    QCOMPARE(copyAt(side2At), copiedByBooklets(16, 8).side2);
}

// Tab from the field round all stops, each shown by what a key pressed there does. A layout
// command or the clear command puts the focus back into the field, so the walk begins there again.
void tst_WineEndToEnd::tabOrder()
{
    QVERIFY(x.type(u"16"_s));
    QVERIFY(chooseSize(8));
    QVERIFY(x.key({ u"Tab"_s, u"space"_s })); // "Разложить всю книгу"
    QVERIFY(x.key(keys(4, u"Tab"_s))); // past "Очистить" into the first list
    QCOMPARE(copyFocused(), copiedWholeBook(16, 8).side1);
    QVERIFY(x.key({ u"Tab"_s }));
    QCOMPARE(copyFocused(), copiedWholeBook(16, 8).side2);
    QVERIFY(x.key(keys(3, u"Tab"_s))); // past "Выход" and "Разложить по буклетам" to the field
    QCOMPARE(copyFocused(), u"16    "_s);
    QVERIFY(x.key(keys(7, u"Tab"_s) << u"space"_s)); // "Разложить по буклетам"
    QVERIFY(x.key(keys(4, u"Tab"_s)));
    QCOMPARE(copyFocused(), copiedByBooklets(16, 8).side1);
    QVERIFY(x.key(keys(7, u"Tab"_s) << u"space"_s)); // round to "Очистить"
    QCOMPARE(copyFocused(), emptyField);
}

// A blank between digits passes the field but is no number: the error box, titled as the program
// file, with the message and one button; after OK the window is as the command left it, and the
// next command works. (Wine's message box lacks the Ctrl+C copy of Windows' own: what it shows is
// read instead.)
void tst_WineEndToEnd::conversionError()
{
    QVERIFY(x.type(u"1"_s) && x.key({ u"Right"_s }) && x.type(u"2"_s));
    QVERIFY(request(QString(), 8, byBookletsAt));
    const QString box = x.waitForWindow(u"zelmora"_s);
    QVERIFY(!box.isEmpty());
    QStringList shownInBox = shownTexts(u"zelmora"_s);
    shownInBox.sort(); // the icon's empty text, the message, the button
    QCOMPARE(shownInBox,
             QStringList({ QString(), u"'1 2' is not a valid integer value."_s, u"OK"_s }));
    QVERIFY(x.focus(box));
    QVERIFY(x.key({ u"Return"_s }));
    QVERIFY(x.waitUntilGone(u"zelmora"_s, box));

    QVERIFY(x.focus(window));
    QCOMPARE(copyField(), u"1 2   "_s);
    QVERIFY(listIsEmpty(side1At));
    QCOMPARE(shownMessages(), QStringList(3, QString()));
    QVERIFY(click(clearAt) && request(u"16"_s, 0, byBookletsAt));
    QCOMPARE(copyAt(side1At), copiedByBooklets(16, 8).side1);
}

void tst_WineEndToEnd::exit_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Выход clicked") << u"click"_s;
    QTest::newRow("Space on the focused Выход") << u"space"_s;
    QTest::newRow("close box") << u"close box"_s;
    QTest::newRow("Alt+F4") << u"alt+F4"_s;
}

// Every way out ends the program at once with exit code 0, whatever the window holds.
void tst_WineEndToEnd::exit()
{
    QFETCH(QString, how);

    QVERIFY(request(u"16"_s, 8, byBookletsAt));
    if (how == u"click"_s) {
        QVERIFY(click(exitAt));
    } else if (how == u"space"_s) {
        QVERIFY(x.key(keys(6, u"Tab"_s) << u"space"_s));
    } else if (how == u"alt+F4"_s) {
        QVERIFY(x.key({ how }));
    } else {
        // The frame's widths (left, right, top, bottom) place the close box, at the title bar's
        // right end.
        const auto extents = x.run(u"xprop"_s, { u"-id"_s, window, u"_NET_FRAME_EXTENTS"_s });
        const QStringList frame = extents.value_or(QString()).section(u'=', 1).split(u',');
        QCOMPARE(frame.size(), 4);
        const int right = frame.at(1).trimmed().toInt(), top = frame.at(2).trimmed().toInt();
        const QRect client = x.geometry(window);
        QVERIFY(x.xdotool({ u"mousemove"_s,
                            QString::number(client.x() + client.width() + right - top / 2),
                            QString::number(client.y() - top / 2), u"click"_s, u"1"_s }));
    }
    QVERIFY(waitForExit());
    QCOMPARE(program.process().exitCode(), 0);
}

// The program is aware of each screen's DPI: at 144 dpi its window and all it holds grow by half,
// so that "Выход" lies half as far again from the corner.
void tst_WineEndToEnd::scalesWithScreenDpi()
{
    QCOMPARE(x.geometry(window).size(), QSize(710, 455));
    QVERIFY(click(exitAt));
    QVERIFY(waitForExit());
    QVERIFY(setScreenDpi(144));
    startProgram();
    if (QTest::currentTestFailed())
        return;
    const QSize scaled = x.geometry(window).size(); // 710 x 455 by 1.5, half pixels rounded
    QVERIFY2(qAbs(scaled.width() - 1065) <= 1 && qAbs(scaled.height() - 683) <= 1,
             qPrintable(u"%1 x %2"_s.arg(scaled.width()).arg(scaled.height())));
    QVERIFY(click(exitAt * 3 / 2));
    QVERIFY(waitForExit());
}

// The window shows the icon the program file holds, which Wine hands on to X: pixel for pixel the
// program's own 32 x 32 icon, not Windows' default one.
void tst_WineEndToEnd::windowIcon()
{
    const auto shown = x.run(u"xprop"_s,
                             { u"-id"_s, window, u"-notype"_s, u"-f"_s, u"_NET_WM_ICON"_s, u"32c"_s,
                               u" $0+"_s, u"_NET_WM_ICON"_s });
    QVERIFY(shown);
    // "_NET_WM_ICON 32, 32, pixel, ..., 16, 16, pixel, ...": each icon's size, then its pixels.
    const QStringList numbers = shown->section(u' ', 1).simplified().split(u", "_s);
    qsizetype at = 0;
    while (at + 1 < numbers.size() && numbers[at].toInt() != 32)
        at += 2 + numbers[at].toLongLong() * numbers[at + 1].toLongLong();
    QVERIFY2(at + 2 + 32 * 32 <= numbers.size() && numbers[at + 1].toInt() == 32,
             qPrintable(shown->left(200)));
    const QImage own =
            QImage(QStringLiteral(ZELMORA_WINDOWS_ICON)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(own.size(), QSize(32, 32));
    for (int pixel = 0; pixel < 32 * 32; ++pixel) {
        const QRgb expected = own.pixel(pixel % 32, pixel / 32);
        const QRgb seen = numbers[at + 2 + pixel].toUInt();
        const bool bothClear = qAlpha(expected) == 0 && qAlpha(seen) == 0;
        QVERIFY2(bothClear || seen == expected,
                 qPrintable(u"pixel %1, %2: %3 instead of %4"_s.arg(pixel % 32)
                                    .arg(pixel / 32)
                                    .arg(seen, 8, 16, QChar(u'0'))
                                    .arg(expected, 8, 16, QChar(u'0'))));
    }
}

QTEST_GUILESS_MAIN(tst_WineEndToEnd)
#include "tst_wine_e2e.moc"
