// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The built program's start: without a display, with Qt's own options, with Qt's variables.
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

    void noDisplay();
    void platformFromEnvironment();
    void qtOptionsIgnored();
    void scaleFromEnvironment();

private:
    XSession x;
    ProgramOnScreen shown{ x };
};

void tst_Startup::initTestCase()
{
    const QString missing = missingTool({ u"Xvfb"_s, u"xdotool"_s, u"xwininfo"_s });
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY2(x.start(), "Xvfb named no display");
}

// Without a display the program says so in one line and ends with 1, instead of aborting.
void tst_Startup::noDisplay()
{
    QProcessEnvironment environment = x.environment();
    for (const QString &name : { u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s })
        environment.remove(name);
    QProcess started;
    started.setProcessEnvironment(environment);
    started.start(program, {});
    QVERIFY2(started.waitForStarted(), qPrintable(started.errorString()));
    QVERIFY2(started.waitForFinished(30000), "the program did not end");
    QCOMPARE(started.exitStatus(), QProcess::NormalExit);
    QCOMPARE(started.exitCode(), 1);
    const QString said = QString::fromUtf8(started.readAllStandardError());
    QCOMPARE(said.count(u'\n'), 1);
    QVERIFY2(said.contains(u"нет дисплея"_s), qPrintable(said));
}

// QT_QPA_PLATFORM still chooses Qt's platform: on one that needs no display the window shows.
// Qt's minimal platform is such a one that can be watched: asked by QT_DEBUG_BACKINGSTORE, it
// writes each painting of a window into a picture file in the working folder.
void tst_Startup::platformFromEnvironment()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = x.environment();
    environment.remove(u"DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"minimal"_s);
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
