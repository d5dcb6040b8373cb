// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The built program's start: without a display, with Qt's own options, with Qt's variables.
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "xsession.h"

using namespace Qt::StringLiterals;

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { x.stop(); }

    void noDisplay();
    void platformFromEnvironment();
    void qtOptionsIgnored();
    void scaleFromEnvironment();

private:
    bool start(const QProcessEnvironment &environment, const QStringList &arguments = {});

    XSession x;
    QProcess program;
};

void tst_Startup::initTestCase()
{
    for (const QString &tool : { u"Xvfb"_s, u"xdotool"_s, u"xwininfo"_s }) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(tool + u" is not installed: ./setup.sh test installs it"_s));
    }
    QVERIFY(x.start());
}

void tst_Startup::cleanup()
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
}

bool tst_Startup::start(const QProcessEnvironment &environment, const QStringList &arguments)
{
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZELMORA_EXECUTABLE), arguments);
    return program.waitForStarted();
}

// Without a display the program says so in one line and ends with 1, instead of aborting.
void tst_Startup::noDisplay()
{
    QProcessEnvironment environment = x.environment();
    for (const QString &name : { u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s })
        environment.remove(name);
    QVERIFY(start(environment));
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(said.count(u'\n'), 1);
    QVERIFY2(said.contains(u"нет дисплея"_s), qPrintable(said));
}

// QT_QPA_PLATFORM still chooses Qt's platform: off screen, the program runs without a display.
void tst_Startup::platformFromEnvironment()
{
    QProcessEnvironment environment = x.environment();
    environment.remove(u"DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QVERIFY(start(environment));
    QVERIFY(!program.waitForFinished(2000));
}

// Qt's own command-line options change nothing: the window shows on the X screen, with its
// own title, size and place.
void tst_Startup::qtOptionsIgnored()
{
    QVERIFY(start(x.environment(),
                  { u"-platform"_s, u"offscreen"_s, u"-title"_s, u"Fremd"_s, u"-geometry"_s,
                    u"300x200+5+5"_s, u"-qwindowgeometry"_s, u"300x200+5+5"_s, u"-reverse"_s,
                    u"-style"_s, u"windows"_s, u"-qwindowtitle"_s, u"Fremd"_s }));
    const QString window = x.waitForWindow(u"Zelmora"_s);
    QVERIFY(!window.isEmpty());
    const QRect geometry = x.geometry(window);
    QCOMPARE(geometry.size(), QSize(710, 455));
    QVERIFY2(qAbs(2 * geometry.x() + geometry.width() - 1280) <= 2, "not centred across");
    QVERIFY2(qAbs(2 * geometry.y() + geometry.height() - 1024) <= 2, "not centred down");
}

// QT_SCALE_FACTOR still scales the window, as on a screen of more dots per inch.
void tst_Startup::scaleFromEnvironment()
{
    QProcessEnvironment environment = x.environment();
    environment.insert(u"QT_SCALE_FACTOR"_s, u"1.5"_s);
    QVERIFY(start(environment));
    const QString window = x.waitForWindow(u"Zelmora"_s);
    QVERIFY(!window.isEmpty());
    QCOMPARE(x.geometry(window).size(), QSize(1065, 683));
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
