// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The built program's start: where no platform can show the window, with Qt's own options, with
// Qt's variables.
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "endtoend.h"
#include "xsession.h"

using namespace Qt::StringLiterals;

namespace {

const QString program = programToTest(QStringLiteral(ZELMORA_EXECUTABLE));

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { shown.stop(); }
    void cleanupTestCase() { x.stop(); }

    void noDisplay_data();
    void noDisplay();
    void platformFromEnvironment_data();
    void platformFromEnvironment();
    void platformListToX();
    void qtOptionsIgnored();
    void scaleFromEnvironment();

private:
    QProcessEnvironment environmentWith(const QStringList &settings, bool withX) const;

    XSession x;
    ProgramOnScreen shown{ x };
};

void tst_Startup::initTestCase()
{
    SKIP_WITHOUT_TOOLS({ u"Xvfb"_s, u"xdotool"_s, u"xwininfo"_s });
    QVERIFY2(x.start(), "Xvfb named no display");
}

// The environment of a start on none of the displays, but for the variables given; DISPLAY names
// the test's X screen where withX is set.
QProcessEnvironment tst_Startup::environmentWith(const QStringList &settings, bool withX) const
{
    QProcessEnvironment environment = x.environment();
    for (const QString &name : { u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s })
        environment.remove(name);
    if (withX)
        environment.insert(u"DISPLAY"_s, x.environment().value(u"DISPLAY"_s));
    for (const QString &setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return environment;
}

void tst_Startup::noDisplay_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("withX");
    QTest::addColumn<QStringList>("mentioned");

    QTest::newRow("nothing named")
            << QStringList() << false << QStringList{ u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s };
    QTest::newRow("X display not answering")
            << QStringList{ u"DISPLAY=:4095"_s } << false
            << QStringList{ u"DISPLAY=:4095"_s, u"WAYLAND_DISPLAY"_s };
    QTest::newRow("no Wayland socket")
            << QStringList{ u"WAYLAND_DISPLAY=wayland-none"_s } << false
            << QStringList{ u"DISPLAY"_s, u"WAYLAND_DISPLAY=wayland-none"_s };
    QTest::newRow("wayland named, no Wayland socket, X there")
            << QStringList{ u"QT_QPA_PLATFORM=wayland"_s } << true
            << QStringList{ u"QT_QPA_PLATFORM=wayland"_s, u"WAYLAND_DISPLAY"_s };
    QTest::newRow("a platform Qt lacks")
            << QStringList{ u"QT_QPA_PLATFORM=nosuch"_s } << true << QStringList{ u"nosuch"_s };
    QTest::newRow("a list of which none works")
            << QStringList{ u"QT_QPA_PLATFORM=xcb;wayland"_s } << false
            << QStringList{ u"xcb;wayland"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s };
}

// Where no platform can show the window, the program says why in one line and ends with 1,
// where Qt itself would abort.
void tst_Startup::noDisplay()
{
    QFETCH(QStringList, settings);
    QFETCH(bool, withX);
    QFETCH(QStringList, mentioned);

    QProcess started;
    started.setProcessEnvironment(environmentWith(settings, withX));
    started.start(program, {});
    QVERIFY2(started.waitForStarted(), qPrintable(started.errorString()));
    QVERIFY2(started.waitForFinished(30000), "the program did not end");
    QCOMPARE(started.exitStatus(), QProcess::NormalExit);
    QCOMPARE(started.exitCode(), 1);
    const QString said = QString::fromUtf8(started.readAllStandardError());
    QCOMPARE(said.count(u'\n'), 1);
    QVERIFY2(said.startsWith(u"zelmora: нет дисплея"_s), qPrintable(said));
    // A program built without Qt's Wayland platform (the portable one) says that in place of
    // what it found of a Wayland display.
    const bool withoutWayland = said.contains(u"модуль Qt для платформы wayland не установлен"_s);
    for (const QString &words : mentioned) {
        if (!(withoutWayland && words.startsWith(u"WAYLAND_DISPLAY"_s)))
            QVERIFY2(said.contains(words), qPrintable(said));
    }
}

void tst_Startup::platformFromEnvironment_data()
{
    QTest::addColumn<QString>("platform");

    QTest::newRow("minimal") << u"minimal"_s;
    QTest::newRow("a list that falls back") << u"xcb;minimal"_s;
}

// QT_QPA_PLATFORM still chooses Qt's platform, as given: on one that needs no display the window
// shows, also where Qt comes to it only down a list. Qt's minimal platform is such a one that can
// be watched: asked by QT_DEBUG_BACKINGSTORE, it writes each painting of a window into a picture
// file in the working folder.
void tst_Startup::platformFromEnvironment()
{
    QFETCH(QString, platform);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = environmentWith({ u"QT_QPA_PLATFORM="_s + platform }, false);
    environment.insert(u"QT_DEBUG_BACKINGSTORE"_s, u"1"_s);
    QProcess started;
    started.setProcessEnvironment(environment);
    started.setWorkingDirectory(folder.path());
    started.setStandardOutputFile(QProcess::nullDevice());
    started.setStandardErrorFile(QProcess::nullDevice());
    started.start(program, {});
    QVERIFY2(started.waitForStarted(), qPrintable(started.errorString()));

    // The first painting's size, once its file is there; a generous limit ends a start that
    // hangs, it does not time one.
    QSize painted;
    QVERIFY2(QTest::qWaitFor(
                     [&] {
                         painted = QImageReader(folder.filePath(u"output0000.png"_s)).size();
                         return painted.isValid();
                     },
                     30000),
             started.state() == QProcess::Running
                     ? "the program runs but painted no window on the minimal platform in 30 s"
                     : "the program ended without painting a window on the minimal platform");
    QCOMPARE(painted, QSize(710, 455));
    started.kill();
    started.waitForFinished();
}

// Qt goes down the list to the X platform where there is no Wayland display.
void tst_Startup::platformListToX()
{
    QVERIFY2(shown.start(program, {}, environmentWith({ u"QT_QPA_PLATFORM=wayland;xcb"_s }, true)),
             qPrintable(shown.failure()));
    QCOMPARE(x.geometry(shown.window()).size(), QSize(710, 455));
}

// Qt's own command-line options change nothing: the window shows on the X screen, with its
// own title, size and place.
void tst_Startup::qtOptionsIgnored()
{
    QVERIFY2(shown.start(program,
                         { u"-platform"_s, u"offscreen"_s, u"-title"_s, u"Fremd"_s, u"-geometry"_s,
                           u"300x200+5+5"_s, u"-qwindowgeometry"_s, u"300x200+5+5"_s, u"-reverse"_s,
                           u"-style"_s, u"windows"_s, u"-qwindowtitle"_s, u"Fremd"_s },
                         x.environment()),
             qPrintable(shown.failure()));
    const QRect geometry = x.geometry(shown.window());
    QCOMPARE(geometry.size(), QSize(710, 455));
    QCOMPARE(notCentred(geometry), QString());
}

// QT_SCALE_FACTOR still scales the window, as on a screen of more dots per inch.
void tst_Startup::scaleFromEnvironment()
{
    QProcessEnvironment environment = x.environment();
    environment.insert(u"QT_SCALE_FACTOR"_s, u"1.5"_s);
    QVERIFY2(shown.start(program, {}, environment), qPrintable(shown.failure()));
    QCOMPARE(x.geometry(shown.window()).size(), QSize(1065, 683));
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
