// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The built program under a window manager on a virtual X screen: its frame, place and maximising.
#include <QTest>

#include "controlpoints.h"
#include "endtoend.h"
#include "xsession.h"

using namespace Qt::StringLiterals;

namespace {

// The window manager's settings: Alt+F10 maximises and restores, as the title bar's box does.
const char windowManagerSettings[] =
        "<openbox_config xmlns='http://openbox.org/3.4/rc'>\n"
        "  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>\n"
        "  <keyboard><keybind key='A-F10'><action name='ToggleMaximize'/></keybind></keyboard>\n"
        "</openbox_config>\n";

} // namespace

class tst_WindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { program.stop(); }
    void cleanupTestCase();

    void frameCentred();
    void maximise();
    void errorBoxOnlyCloses();

private:
    // The frame's widths round the client area: left, right, top, bottom.
    QList<int> frameExtents(const QString &id) const;
    QStringList allowedActions(const QString &id) const;

    XSession x;
    WindowManager manager;
    ProgramOnScreen program{ x };
    QString window;
};

void tst_WindowManager::initTestCase()
{
    SKIP_WITHOUT_TOOLS(
            { u"Xvfb"_s, u"xdotool"_s, u"xprop"_s, u"xwininfo"_s, u"xclip"_s, u"openbox"_s });
    QVERIFY2(x.start(), "Xvfb named no display");
    QVERIFY2(manager.start(x, windowManagerSettings), "openbox did not take the screen");
}

void tst_WindowManager::init()
{
    QVERIFY2(program.start(programToTest(QStringLiteral(ZELMORA_EXECUTABLE)), {}, x.environment()),
             qPrintable(program.failure()));
    window = program.window();
    QVERIFY2(QTest::qWaitFor([this] { return frameExtents(window).size() == 4; }, 10000),
             "the window manager put no frame round the window");
}

void tst_WindowManager::cleanupTestCase()
{
    manager.stop();
    x.stop();
}

QList<int> tst_WindowManager::frameExtents(const QString &id) const
{
    const auto property = x.run(u"xprop"_s, { u"-id"_s, id, u"_NET_FRAME_EXTENTS"_s });
    QList<int> extents;
    for (const QString &width : property.value_or(QString()).section(u'=', 1).split(u','))
        extents << width.trimmed().toInt();
    return extents.size() == 4 ? extents : QList<int>();
}

QStringList tst_WindowManager::allowedActions(const QString &id) const
{
    const auto property = x.run(u"xprop"_s, { u"-id"_s, id, u"_NET_WM_ALLOWED_ACTIONS"_s });
    QStringList actions;
    for (const QString &action : property.value_or(QString()).section(u'=', 1).split(u','))
        actions << action.trimmed();
    return actions;
}

// The window, frame and title bar included, is centred on the screen.
void tst_WindowManager::frameCentred()
{
    const QList<int> frame = frameExtents(window);
    QVERIFY(frame.at(2) > frame.at(3)); // the title bar
    const auto outer = [&] {
        return x.geometry(window).adjusted(-frame.at(0), -frame.at(2), frame.at(1), frame.at(3));
    };
    // The program centres the window again once the manager has framed it.
    QTRY_COMPARE_WITH_TIMEOUT(notCentred(outer()), QString(), 5000);
    QCOMPARE(x.geometry(window).size(), QSize(710, 455));
}

// The window manager offers maximise; maximised, the window grows and the controls stay where
// they were: the keys work on them, and the first list is where it was.
void tst_WindowManager::maximise()
{
    QVERIFY(allowedActions(window).contains(u"_NET_WM_ACTION_MAXIMIZE_HORZ"_s));
    QVERIFY(allowedActions(window).contains(u"_NET_WM_ACTION_MAXIMIZE_VERT"_s));
    QVERIFY(x.focus(window));
    QVERIFY(x.key({ u"alt+F10"_s }));
    QVERIFY(QTest::qWaitFor([this] { return x.geometry(window).width() > 1200; }, 5000));
    QVERIFY(x.geometry(window).height() > 900);

    QVERIFY(x.type(u"16"_s));
    QVERIFY(x.key({ u"Tab"_s, u"8"_s, u"Tab"_s, u"space"_s })); // "Разложить всю книгу"
    const QString copied = x.copied([this] {
        return x.click(window, side1At) && x.key({ u"ctrl+a"_s, u"ctrl+c"_s });
    });
    QCOMPARE(copied, u"Линия 1 : \n8,1,6,3,16,9,14,11"_s);

    QVERIFY(x.key({ u"alt+F10"_s }));
    QVERIFY(QTest::qWaitFor([this] { return x.geometry(window).size() == QSize(710, 455); }, 5000));
}

// The error box asks for its close box alone: no minimise or maximise box, no resizing. Openbox
// gives every dialog a minimise box of its own accord, whatever the window asks, so that one is
// not counted here.
void tst_WindowManager::errorBoxOnlyCloses()
{
    QVERIFY(x.focus(window));
    QVERIFY(x.type(u"1"_s) && x.key({ u"Right"_s }) && x.type(u"2"_s));
    QVERIFY(x.key({ u"Tab"_s, u"8"_s, u"Tab"_s, u"space"_s })); // "Разложить всю книгу"
    const QString box = x.waitForWindow(u"zelmora"_s);
    QVERIFY(!box.isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return frameExtents(box).size() == 4; }, 10000));

    // _MOTIF_WM_HINTS: flags, functions, decorations, ...
    const QStringList hints = x.run(u"xprop"_s, { u"-id"_s, box, u"_MOTIF_WM_HINTS"_s })
                                      .value_or(QString())
                                      .section(u'=', 1)
                                      .split(u',');
    QCOMPARE(hints.size(), 5);
    const uint functions = hints.at(1).trimmed().toUInt(nullptr, 0);
    const uint decorations = hints.at(2).trimmed().toUInt(nullptr, 0);
    const uint minimise = 0x8, maximise = 0x10, close = 0x20;
    QCOMPARE(functions & (minimise | maximise | close), close);
    QCOMPARE(decorations & (0x20 | 0x40), 0u); // the minimise and maximise boxes
    const QStringList actions = allowedActions(box);
    QVERIFY2(!actions.contains(u"_NET_WM_ACTION_MAXIMIZE_HORZ"_s), qPrintable(actions.join(u' ')));
    QVERIFY(!actions.contains(u"_NET_WM_ACTION_RESIZE"_s));
    QVERIFY(actions.contains(u"_NET_WM_ACTION_CLOSE"_s));

    QVERIFY(x.focus(box));
    QVERIFY(x.key({ u"Return"_s }));
    QVERIFY(x.waitUntilGone(u"zelmora"_s, box));
}

QTEST_GUILESS_MAIN(tst_WindowManager)
#include "tst_windowmanager.moc"
