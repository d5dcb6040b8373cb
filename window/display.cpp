// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Where the window is shown, on Linux: on an X display where one answers, even in a Wayland session
// (which serves X programs through Xwayland), otherwise on Wayland; QT_QPA_PLATFORM as given.
#include "window/display.h"

#include <QDir>
#include <QList>
#include <QMessageLogContext>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// A message Qt gave while it searched, kept to be written once the search is over.
struct HeldMessage
{
    QtMsgType type;
    const char *file, *function, *category;
    int line;
    QString text;
};

QList<HeldMessage> heldMessages;
// The platforms asked for, as named to Qt or by QT_QPA_PLATFORM; those Qt tries, in their order;
// those it has no plugin for.
QStringList askedPlatforms, triedPlatforms, platformsWithoutPlugin;
bool askedByUser = false;
qsizetype failedPlatforms = 0;

QString platformName(const QString &entry)
{
    return entry.section(u':', 0, 0).trimmed().toLower();
}

// Whether the Wayland library would look for a compositor at all: where it would not, it says so
// on stderr itself, past Qt's messages.
bool waylandLooksSomewhere()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")
            || QDir::isAbsolutePath(qEnvironmentVariable("WAYLAND_DISPLAY"))
            || QDir::isAbsolutePath(qEnvironmentVariable("XDG_RUNTIME_DIR"));
}

QString displayReason(const char *variable, const QString &kind)
{
    if (qEnvironmentVariableIsEmpty(variable))
        return u"не задана переменная %1"_s.arg(QLatin1StringView(variable));
    return u"%1-дисплей %2=%3 не отвечает"_s.arg(kind, QLatin1StringView(variable),
                                                 qEnvironmentVariable(variable));
}

QString reason(const QString &platform)
{
    if (platformsWithoutPlugin.contains(platform))
        return u"модуль Qt для платформы %1 не установлен"_s.arg(platform);
    if (platform == "xcb"_L1)
        return displayReason("DISPLAY", u"X"_s);
    if (platform.startsWith("wayland"_L1))
        return displayReason("WAYLAND_DISPLAY", u"Wayland"_s);
    return u"платформа Qt %1 не запустилась"_s.arg(platform);
}

[[noreturn]] void refuse()
{
    QStringList reasons;
    for (const QString &entry : std::as_const(askedPlatforms))
        reasons << reason(platformName(entry));
    reasons.removeDuplicates();
    const QString why = askedByUser
            ? u"QT_QPA_PLATFORM=%1: %2"_s.arg(askedPlatforms.join(u';'), reasons.join(u", "_s))
            : reasons.join(u"; "_s);
    std::fprintf(stderr, "zelmora: нет дисплея, на котором можно открыть окно (%s)\n",
                 why.toUtf8().constData());
    std::_Exit(1);
}

// Each platform Qt could not start closes its complaints with one message of this category: a
// warning where Qt has no plugin for it, a note where the plugin found no display. Its debugging
// messages, where they are turned on, tell of other plugins.
bool closesFailedPlatform(QtMsgType type, const char *category)
{
    return type != QtDebugMsg && category && qstrcmp(category, "qt.qpa.plugin") == 0;
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt ends the program after a fatal message: here only the search for a platform gives one.
    if (type == QtFatalMsg)
        refuse();
    if (closesFailedPlatform(type, context.category)) {
        const qsizetype failed = failedPlatforms++;
        if (type == QtWarningMsg && failed < triedPlatforms.size())
            platformsWithoutPlugin << platformName(triedPlatforms.at(failed));
    }
    heldMessages.append(
            { type, context.file, context.function, context.category, context.line, text });
}

// Names the platforms for Qt to try, leaving out the Wayland ones where the Wayland library would
// look nowhere; where none is left, the program ends at once.
void nameTriedPlatforms()
{
    askedByUser = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    askedPlatforms = askedByUser
            ? qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts)
            : QStringList{ u"xcb"_s, u"wayland"_s };
    for (const QString &entry : std::as_const(askedPlatforms)) {
        if (!platformName(entry).startsWith("wayland"_L1) || waylandLooksSomewhere())
            triedPlatforms << entry;
    }
    if (triedPlatforms.isEmpty())
        refuse();
    qputenv("QT_QPA_PLATFORM", triedPlatforms.join(u';').toLocal8Bit());
}

// Writes the messages held during the search but those of the platforms that failed before the
// one that works.
void writeHeldMessages()
{
    qsizetype firstKept = 0;
    for (qsizetype i = 0; i < heldMessages.size(); ++i) {
        if (closesFailedPlatform(heldMessages.at(i).type, heldMessages.at(i).category))
            firstKept = i + 1;
    }
    for (const HeldMessage &held : heldMessages.sliced(firstKept)) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}

} // namespace

std::unique_ptr<QApplication> createApplication(int &argc, char **argv)
{
    nameTriedPlatforms();
    const QtMessageHandler previousHandler = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    writeHeldMessages();
    return application;
}
