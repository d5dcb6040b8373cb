// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The Windows program under Wine on a virtual X screen with a window manager, driven from the
// keyboard and read back through the clipboard, which Wine shares with X.
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "controlpoints.h"
#include "endtoend.h"
#include "layoutmodel.h"
#include "xsession.h"

using namespace Qt::StringLiterals;

namespace {

// The three message labels lie within this part of the window.
const QRect messagesArea(0, 40, 230, 150);

QString lines(const QStringList &listing)
{
    return listing.join(u'\n');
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

    void typicalRoad();
    void checkMessageInRed();
    void conversionError();
    void exitByButton();
    void scalesWithScreenDpi();
    void windowIcon();

private:
    void startProgram();
    bool setScreenDpi(int dpi) const;
    bool click(QPoint at) const { return x.click(window, at); }
    bool request(const QString &pages, const QString &size) const;
    QString copyMemo(QPoint at) const;
    int redPixels() const;

    XSession x;
    WindowManager manager;
    ProgramOnScreen program{ x };
    QString window;
    QTemporaryDir shots;
};

void tst_WineEndToEnd::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("ZELMORA_WINDOWS_EXE"))
        QSKIP("ZELMORA_WINDOWS_EXE names no program: scripts/test-windows.sh runs this test");
    SKIP_WITHOUT_TOOLS({ u"wine"_s, u"Xvfb"_s, u"xdotool"_s, u"xclip"_s, u"xwininfo"_s, u"xprop"_s,
                         u"openbox"_s, u"import"_s });
    QVERIFY2(x.start(), "Xvfb named no display");
    QVERIFY2(manager.start(x), "openbox did not take the screen");
}

void tst_WineEndToEnd::cleanupTestCase()
{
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

void tst_WineEndToEnd::cleanup()
{
    program.stop();
    x.run(u"wineserver"_s, { u"--kill"_s });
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

// From the field, with the focus where the program puts it: the count, Tab to the size list, the
// size typed, Tab to "Разложить всю книгу", or on round the window to "Разложить по буклетам".
bool tst_WineEndToEnd::request(const QString &pages, const QString &size) const
{
    return x.type(pages) && x.key({ u"Tab"_s }) && x.type(size) && x.key({ u"Tab"_s })
            && x.key({ u"space"_s });
}

QString tst_WineEndToEnd::copyMemo(QPoint at) const
{
    return x.copied([&] { return click(at) && x.key({ u"ctrl+a"_s, u"ctrl+c"_s }); });
}

// The pixels of the message labels' area that show the messages' red.
int tst_WineEndToEnd::redPixels() const
{
    const QString file = shots.filePath(u"window.png"_s);
    if (!x.run(u"import"_s, { u"-window"_s, window, file }))
        return -1;
    const QImage shot = QImage(file).copy(messagesArea);
    int red = 0;
    for (int row = 0; row < shot.height(); ++row) {
        for (int column = 0; column < shot.width(); ++column) {
            const QColor colour = shot.pixelColor(column, row);
            red += colour.red() > 160 && colour.green() < 80 && colour.blue() < 80;
        }
    }
    return red;
}

void tst_WineEndToEnd::typicalRoad()
{
    QVERIFY(request(u"16"_s, u"8"_s));
    const LayoutModel::Listing book = LayoutModel::wholeBook(16, 8);
    QCOMPARE(copyMemo(side1At), lines(book.side1));
    QCOMPARE(copyMemo(side2At), lines(book.side2));

    QVERIFY(click(clearAt));
    QVERIFY(x.type(u"16"_s));
    QVERIFY(x.key(QStringList(7, u"Tab"_s) << u"space"_s)); // "Разложить по буклетам"
    QCOMPARE(copyMemo(side1At), u"Буклет 1 : \n8,1,6,3\nБуклет 2 : \n16,9,14,11"_s);
    QCOMPARE(copyMemo(side2At), u"Буклет 1 : \n2,7,4,5\nБуклет 2 : \n10,15,12,13"_s);
}

void tst_WineEndToEnd::checkMessageInRed()
{
    QCOMPARE(redPixels(), 0);
    QVERIFY(request(u"17"_s, u"8"_s));
    QTRY_VERIFY_WITH_TIMEOUT(redPixels() > 50, 5000);
    QVERIFY(click(clearAt));
    QTRY_COMPARE_WITH_TIMEOUT(redPixels(), 0, 5000);
}

// A blank between digits passes the field but is no number: the error box, then work goes on.
void tst_WineEndToEnd::conversionError()
{
    QVERIFY(x.type(u"1"_s) && x.key({ u"Right"_s }));
    QVERIFY(request(u"2"_s, u"8"_s));
    const QString box = x.waitForWindow(u"zelmora"_s); // the application's title
    QVERIFY(!box.isEmpty());
    QVERIFY(x.focus(box));
    QVERIFY(x.key({ u"Return"_s }));
    QVERIFY(x.waitUntilGone(u"zelmora"_s, box));

    QVERIFY(x.focus(window));
    QVERIFY(click(clearAt));
    QVERIFY(request(u"16"_s, u"8"_s));
    QCOMPARE(copyMemo(side1At), lines(LayoutModel::wholeBook(16, 8).side1));
}

void tst_WineEndToEnd::exitByButton()
{
    QVERIFY(x.type(u"16"_s));
    QVERIFY(click(exitAt));
    QVERIFY(program.process().waitForFinished(20000));
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
}

// The program is aware of each screen's DPI: at 144 dpi its window and all it holds grow by half.
void tst_WineEndToEnd::scalesWithScreenDpi()
{
    QCOMPARE(x.geometry(window).size(), QSize(710, 455));
    QVERIFY(click(exitAt));
    QVERIFY(program.process().waitForFinished(20000));
    QVERIFY(setScreenDpi(144));
    startProgram();
    if (QTest::currentTestFailed())
        return;
    const QSize scaled = x.geometry(window).size(); // 710 x 455 by 1.5, half pixels rounded
    QVERIFY2(qAbs(scaled.width() - 1065) <= 1 && qAbs(scaled.height() - 683) <= 1,
             qPrintable(u"%1 x %2"_s.arg(scaled.width()).arg(scaled.height())));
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
    const QImage own = QImage(u":/zelmora.png"_s).convertToFormat(QImage::Format_ARGB32);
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
