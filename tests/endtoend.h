// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// How the end-to-end tests begin and end on their virtual X screen: the tools they need, the
// program started until its window shows and stopped again, a window manager, and whether a
// window is centred. Each step that fails says what it did not see.
#pragma once

#include <QHash>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QTest>

#include "missingtools.h"
#include "xsession.h"

// The program the tests start: the one ZELMORA_PROGRAM names, so that the same tests judge another
// build of it, or else the one built with them.
inline QString programToTest(const QString &built)
{
    const QString named = qEnvironmentVariable("ZELMORA_PROGRAM");
    return named.isEmpty() ? built : named;
}

// Whether the rectangle lies centred on the session's screen, to a pixel either way: empty when
// it does, otherwise where it lies.
inline QString notCentred(const QRect &rect)
{
    const QSize screen = XSession::screenSize;
    if (qAbs(2 * rect.x() + rect.width() - screen.width()) <= 2
        && qAbs(2 * rect.y() + rect.height() - screen.height()) <= 2)
        return QString();
    return QStringLiteral("%1 x %2 at %3, %4 is not centred on the %5 x %6 screen")
            .arg(rect.width())
            .arg(rect.height())
            .arg(rect.x())
            .arg(rect.y())
            .arg(screen.width())
            .arg(screen.height());
}

// One run of the program on the session's screen, ended when the object goes.
class ProgramOnScreen
{
public:
    explicit ProgramOnScreen(const XSession &session) : x(session)
    {
        // The program's warnings, and a sanitizer's reports, go into the test's output.
        running.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ProgramOnScreen(const ProgramOnScreen &) = delete;
    ProgramOnScreen &operator=(const ProgramOnScreen &) = delete;
    ~ProgramOnScreen() { stop(); }

    // Starts the program and waits until its one window titled Zelmora is shown. The limit is
    // generous: it ends a start that hangs, it does not time one.
    bool start(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment, int timeout = 30000)
    {
        stop();
        shownWindow.clear();
        running.setProcessEnvironment(environment);
        running.start(program, arguments);
        if (!running.waitForStarted()) {
            whatFailed = QStringLiteral("%1 did not start: %2").arg(program, running.errorString());
            return false;
        }
        QStringList shown;
        const bool settled = QTest::qWaitFor(
                [&] {
                    shown = x.visibleWindows(QStringLiteral("Zelmora"));
                    return shown.size() == 1 || running.state() == QProcess::NotRunning;
                },
                timeout);
        if (settled && running.state() == QProcess::Running) {
            shownWindow = shown.first();
            return true;
        }
        const QString seen = shown.isEmpty()
                ? QStringLiteral("no window titled Zelmora was shown")
                : QStringLiteral("%1 windows titled Zelmora were shown").arg(shown.size());
        whatFailed = QStringLiteral("%1 within %2 s; %3")
                             .arg(seen)
                             .arg(timeout / 1000)
                             .arg(state(program));
        return false;
    }

    void stop()
    {
        if (running.state() == QProcess::NotRunning)
            return;
        running.kill();
        running.waitForFinished();
    }

    QString window() const { return shownWindow; }
    QProcess &process() { return running; }
    // Why the last start failed.
    QString failure() const { return whatFailed; }

private:
    QString state(const QString &program) const
    {
        if (running.state() != QProcess::NotRunning)
            return program + QStringLiteral(" is still running");
        if (running.exitStatus() == QProcess::CrashExit)
            return program + QStringLiteral(" crashed");
        return QStringLiteral("%1 ended with exit code %2").arg(program).arg(running.exitCode());
    }

    const XSession &x;
    QProcess running;
    QString shownWindow;
    QString whatFailed;
};

// The window manager openbox on the session's screen, with settings of the test's own or its
// defaults; stopped when the object goes.
class WindowManager
{
public:
    WindowManager() = default;
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;
    ~WindowManager() { stop(); }

    // Starts it and waits until it announces itself on the root window, having taken the screen.
    bool start(const XSession &x, const QByteArray &settings = QByteArray())
    {
        QStringList arguments{ QStringLiteral("--sm-disable") };
        if (!settings.isEmpty()) {
            if (!settingsFile.open() || settingsFile.write(settings) != settings.size()
                || !settingsFile.flush())
                return false;
            arguments << QStringLiteral("--config-file") << settingsFile.fileName();
        }
        manager.setProcessEnvironment(x.environment());
        manager.setStandardOutputFile(QProcess::nullDevice());
        manager.setStandardErrorFile(QProcess::nullDevice());
        manager.start(QStringLiteral("openbox"), arguments);
        return manager.waitForStarted()
                && QTest::qWaitFor(
                        [&] {
                            return x.run(QStringLiteral("xprop"),
                                         { QStringLiteral("-root"),
                                           QStringLiteral("_NET_SUPPORTING_WM_CHECK") })
                                    .value_or(QString())
                                    .contains(QStringLiteral("window id"));
                        },
                        10000);
    }

    void stop()
    {
        if (manager.state() == QProcess::NotRunning)
            return;
        manager.terminate();
        if (!manager.waitForFinished(5000)) {
            manager.kill();
            manager.waitForFinished();
        }
    }

private:
    QTemporaryFile settingsFile;
    QProcess manager;
};
