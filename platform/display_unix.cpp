// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// Where the window is shown, on Linux: on an X display where one answers, even in a Wayland session
// (which serves X programs through Xwayland), otherwise on Wayland; QT_QPA_PLATFORM as given.
#include "platform/display.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// The connection the choice made to the X server, kept until Qt has one of its own.
xcb_connection_t *heldX = nullptr;

// Whether an X server takes the connection that Qt's X platform would make.
bool xDisplayAnswers()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    releaseDisplay();
    heldX = connection;
    return true;
}

// Where the Wayland library looks for its compositor: WAYLAND_DISPLAY (wayland-0 where unset), a
// path or a name in XDG_RUNTIME_DIR; empty where it would not look at all.
QString waylandSocketPath()
{
    const QString name = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            ? u"wayland-0"_s
            : qEnvironmentVariable("WAYLAND_DISPLAY");
    if (QDir::isAbsolutePath(name))
        return name;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QString();
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + name;
}

// Whether something listens at the local socket.
bool socketAnswers(const QString &socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return false;
    const bool answers =
            ::connect(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(socketFd);
    return answers;
}

QString variableRefusal(const char *variable, const QString &kind)
{
    if (qEnvironmentVariableIsEmpty(variable))
        return u"не задана переменная %1"_s.arg(QLatin1StringView(variable));
    return u"%1-дисплей %2=%3 не отвечает"_s.arg(kind, QLatin1StringView(variable),
                                                 qEnvironmentVariable(variable));
}

// The files in the folders where Qt looks for platform plugins; none for a static Qt, which loads
// no plugin from a folder and warns of every file it is shown.
QStringList pluginFiles()
{
    QStringList files;
#ifndef QT_STATIC
    QStringList folders;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString &path : QCoreApplication::libraryPaths())
        folders << path + u"/platforms"_s;
    for (const QString &folder : folders) {
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
            if (QLibrary::isLibrary(file.fileName()))
                files << file.absoluteFilePath();
        }
    }
#endif
    return files;
}

// Whether a plugin description is a platform plugin's that names the platform among its keys.
bool servesPlatform(const QJsonObject &description, const QString &platform)
{
    if (!description.value("IID"_L1).toString().startsWith(
                "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface"_L1))
        return false;
    const QJsonArray keys = description.value("MetaData"_L1).toObject().value("Keys"_L1).toArray();
    return std::any_of(keys.begin(), keys.end(), [&platform](const QJsonValue &key) {
        return key.toString().compare(platform, Qt::CaseInsensitive) == 0;
    });
}

// Whether Qt can load a plugin for the platform: one linked into the program, as a static Qt's
// are, or one in its plugin folders, known by its description, read without loading it. Qt's
// plugins carry their platform's name in their file's (libqxcb.so, libqwayland-generic.so), so
// those files are read first, and every other only where none of them serves.
bool pluginInstalled(const QString &platform)
{
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins()) {
        if (servesPlatform(plugin.metaData(), platform))
            return true;
    }
    const QString name = platform.section(u'-', 0, 0);
    QStringList named, others;
    for (const QString &file : pluginFiles()) {
        if (QFileInfo(file).fileName().contains(name))
            named << file;
        else
            others << file;
    }
    for (const QStringList &files : { named, others }) {
        for (const QString &file : files) {
            if (servesPlatform(QPluginLoader(file).metaData(), platform))
                return true;
        }
    }
    return false;
}

// Why the platform cannot show the window here; empty where it can.
QString refusal(const QString &platform)
{
    if (platform == "xcb"_L1 && !xDisplayAnswers())
        return variableRefusal("DISPLAY", u"X"_s);
    if (platform.startsWith("wayland"_L1) && !socketAnswers(waylandSocketPath()))
        return variableRefusal("WAYLAND_DISPLAY", u"Wayland"_s);
    if (!pluginInstalled(platform))
        return u"модуль Qt для платформы %1 не установлен"_s.arg(platform);
    // Any other platform finds a screen of its own: offscreen, VNC, a frame buffer.
    return QString();
}

QString noDisplay(const QStringList &reasons)
{
    return u"нет дисплея, на котором можно открыть окно (%1)"_s.arg(reasons.join(u"; "_s));
}

} // namespace

QString chooseDisplay()
{
    QStringList reasons;
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!named.isEmpty()) {
        // Obeyed as given: Qt tries the platforms of a list in turn, so one that works will do.
        for (const QString &entry : named.split(u';', Qt::SkipEmptyParts)) {
            const QString reason = refusal(entry.section(u':', 0, 0).trimmed().toLower());
            if (reason.isEmpty())
                return QString();
            reasons << reason;
        }
        reasons.removeDuplicates();
        return noDisplay({ u"QT_QPA_PLATFORM=%1: %2"_s.arg(named, reasons.join(u", "_s)) });
    }
    // Named to Qt, so that it neither prefers Wayland in a Wayland session nor warns of a
    // Wayland plugin it lacks.
    for (const QString &platform : { u"xcb"_s, u"wayland"_s }) {
        const QString reason = refusal(platform);
        if (reason.isEmpty()) {
            qputenv("QT_QPA_PLATFORM", platform.toLatin1());
            return QString();
        }
        reasons << reason;
    }
    return noDisplay(reasons);
}

void releaseDisplay()
{
    if (heldX)
        xcb_disconnect(std::exchange(heldX, nullptr));
}
