// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// A virtual X screen of its own for the end-to-end tests, and the X tools that click, type and read.
#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

class XSession
{
public:
    XSession() = default;
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;
    ~XSession() { stop(); }

    static constexpr QSize screenSize{ 1280, 1024 };

    // Starts Xvfb on the first free display; it names the display once it accepts connections.
    // Without -noreset it would start afresh whenever its last client leaves, refusing
    // connections meanwhile: between two runs of the program that is often.
    bool start()
    {
        server.setProgram(QStringLiteral("Xvfb"));
        server.setArguments(
                { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"),
                  QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
                  QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-noreset"),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start();
        if (!server.waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(10000);
        while (!server.canReadLine() && server.state() == QProcess::Running
               && !deadline.hasExpired())
            server.waitForReadyRead(100);
        const QByteArray number = server.readLine().trimmed();
        if (number.isEmpty())
            return false;
        displayName = u':' + QString::fromLatin1(number);
        return true;
    }

    void stop()
    {
        if (server.state() == QProcess::NotRunning)
            return;
        server.terminate();
        if (!server.waitForFinished(5000)) {
            server.kill();
            server.waitForFinished(5000);
        }
    }

    // The environment for a program shown on this screen: the X platform, whatever the caller has.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("DISPLAY"), displayName);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        return env;
    }

    // Runs one X tool to its end: its output, or nothing when it failed or did not end in time.
    std::optional<QString> run(const QString &program, const QStringList &arguments,
                               int timeout = 10000) const
    {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start(program, arguments);
        if (!tool.waitForFinished(timeout)) {
            qWarning("%s did not end", qPrintable(program));
            tool.kill();
            tool.waitForFinished();
            return std::nullopt;
        }
        // A search that finds nothing fails without a word; that is no fault to report.
        const QByteArray error = tool.readAllStandardError().trimmed();
        if (!error.isEmpty())
            qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                     error.constData());
        if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

    bool xdotool(const QStringList &arguments) const
    {
        return run(QStringLiteral("xdotool"), arguments).has_value();
    }

    bool key(const QStringList &keys) const
    {
        return xdotool(QStringList{ QStringLiteral("key") } + keys);
    }

    bool type(const QString &text) const { return xdotool({ QStringLiteral("type"), text }); }

    // Moves the pointer to a point of the window's client area and clicks the left button there.
    bool click(const QString &window, QPoint at) const
    {
        return xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                         QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                         QStringLiteral("1") });
    }

    // Gives the window the input focus, as a window manager would on activation.
    bool focus(const QString &window) const
    {
        return xdotool({ QStringLiteral("windowfocus"), QStringLiteral("--sync"), window });
    }

    // The shown top-level windows titled exactly so. A search by name reads only the old name
    // property, which Qt leaves empty on a list's popup, so every shown window is asked for its
    // title; xdotool's own match would also ignore case.
    QStringList visibleWindows(const QString &name) const
    {
        const auto shown = run(QStringLiteral("xdotool"),
                               { QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--class"), QStringLiteral(".") });
        QStringList windows;
        for (const QString &window : shown.value_or(QString()).split(u'\n', Qt::SkipEmptyParts)) {
            if (run(QStringLiteral("xdotool"), { QStringLiteral("getwindowname"), window })
                == name + u'\n')
                windows += window;
        }
        return windows;
    }

    bool waitUntilGone(const QString &name, const QString &window) const
    {
        return QTest::qWaitFor([&] { return !visibleWindows(name).contains(window); }, 10000);
    }

    // Waits until exactly one such window is shown and returns it; none after ten seconds.
    QString waitForWindow(const QString &name) const
    {
        QStringList shown;
        if (!QTest::qWaitFor([&] { return (shown = visibleWindows(name)).size() == 1; }, 10000))
            return QString();
        return shown.first();
    }

    // What xwininfo tells of the window, by the words before each colon ("Map State", "Width").
    QHash<QString, QString> windowInfo(const QString &window) const
    {
        QHash<QString, QString> info;
        const auto text = run(QStringLiteral("xwininfo"), { QStringLiteral("-id"), window });
        for (const QString &line : text.value_or(QString()).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.contains(u':'))
                info.insert(line.section(u':', 0, 0).trimmed(), line.section(u':', 1).trimmed());
        }
        return info;
    }

    // The client area's place on the screen and size (xdotool's own answer counts a window
    // manager's frame twice).
    QRect geometry(const QString &window) const
    {
        const QHash<QString, QString> info = windowInfo(window);
        return QRect(info.value(QStringLiteral("Absolute upper-left X")).toInt(),
                     info.value(QStringLiteral("Absolute upper-left Y")).toInt(),
                     info.value(QStringLiteral("Width")).toInt(),
                     info.value(QStringLiteral("Height")).toInt());
    }

    std::optional<QString> clipboard() const
    {
        return run(QStringLiteral("xclip"),
                   { QStringLiteral("-selection"), QStringLiteral("clipboard"),
                     QStringLiteral("-o") });
    }

    // Runs the steps that copy, and returns what they put into the clipboard. A placeholder is
    // put there first, so that the text read is known to come from these steps; it is what comes
    // back when they copied nothing.
    QString copied(const std::function<bool()> &steps) const
    {
        const QString placeholder = QStringLiteral("(nothing copied)");
        if (!setClipboard(placeholder)
            || !QTest::qWaitFor([&] { return clipboard() == placeholder; }, 5000) || !steps())
            return placeholder;
        QString text;
        if (!QTest::qWaitFor(
                    [&] { return (text = clipboard().value_or(placeholder)) != placeholder; },
                    5000))
            return placeholder;
        return text;
    }

    // xclip stays behind to hand the text out until another program takes the selection.
    bool setClipboard(const QString &text,
                      const QString &selection = QStringLiteral("clipboard")) const
    {
        QProcess xclip;
        xclip.setProcessEnvironment(environment());
        xclip.setStandardOutputFile(QProcess::nullDevice());
        xclip.setStandardErrorFile(QProcess::nullDevice());
        xclip.start(QStringLiteral("xclip"),
                    { QStringLiteral("-selection"), selection, QStringLiteral("-i") });
        xclip.write(text.toUtf8());
        xclip.closeWriteChannel();
        return xclip.waitForFinished(5000) && xclip.exitCode() == 0;
    }

private:
    QProcess server;
    QString displayName;
    QTemporaryDir runtimeDir;
};
