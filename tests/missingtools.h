// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The tools a test needs: which one is missing, and a test that skips for it, or fails under CI.
#pragma once

#include <QHash>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

// The first of the tools that is not installed, with the package that brings it; empty when all
// are there.
inline QString missingTool(const QStringList &tools)
{
    static const QHash<QString, QString> packages{
        { QStringLiteral("Xvfb"), QStringLiteral("xvfb") },
        { QStringLiteral("xwininfo"), QStringLiteral("x11-utils") },
        { QStringLiteral("xprop"), QStringLiteral("x11-utils") },
        { QStringLiteral("import"), QStringLiteral("imagemagick") },
        { QStringLiteral("pdftotext"), QStringLiteral("poppler-utils") },
    };
    for (const QString &tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("%1 is not installed (package %2; ./setup.sh test installs it)")
                    .arg(tool, packages.value(tool, tool));
    }
    return QString();
}

// Where a tool is missing the test skips, saying which; under CI=true, where every tool must be
// installed, it fails.
#define SKIP_WITHOUT_TOOLS(...)                                                            \
    do {                                                                                   \
        const QString missing = missingTool(__VA_ARGS__);                                  \
        if (!missing.isEmpty() && qEnvironmentVariable("CI") == QLatin1StringView("true")) \
            QFAIL(qPrintable(missing));                                                    \
        if (!missing.isEmpty())                                                            \
            QSKIP(qPrintable(missing));                                                    \
    } while (false)
