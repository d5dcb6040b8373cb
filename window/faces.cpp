// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The window's face and its stand-in where that face is not installed.
#include "window/faces.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QWidget>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// The installed stand-in's file, where chooseFaceFolder() names one to register.
QString installedStandIn;

// Registers the stand-in, once, the first time it is needed: the installed file chooseFaceFolder()
// found, else the one the program carries, which is read only where it is needed.
void addStandIn()
{
    static std::once_flag added;
    std::call_once(added, [] {
        if (!installedStandIn.isEmpty() && QFontDatabase::addApplicationFont(installedStandIn) >= 0)
            return;
        QFile face(u":/faces/LiberationSans-Regular.ttf"_s);
        if (face.open(QIODevice::ReadOnly))
            QFontDatabase::addApplicationFontFromData(face.readAll());
    });
}

} // namespace

QFont availableFace(const QFont &requested)
{
    // Asking for a face that is not installed sets the font system searching its fallbacks, which
    // costs more than all the rest of the program's start-up: the face is chosen here instead.
    // Only the few families named are looked up: the list of all families would read every
    // installed face. A face with bitmaps only (Windows' "MS Sans Serif" has 13, 16 and 20 pixel
    // strikes) cuts the captions at the sizes between: it counts as missing.
    QFont available = requested;
    for (const QString &family : { requested.family(), scalableFaceFamily, standInFaceFamily }) {
        if (QFontDatabase::isSmoothlyScalable(family)) {
            available.setFamily(family);
            return available;
        }
    }
    addStandIn();
    available.setFamily(standInFaceFamily);
    return available;
}

void chooseFaceFolder()
{
#ifdef ZELMORA_FACES_IN_ONE_FOLDER
    if (qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
        return;
    qputenv("QT_QPA_FONTDIR", ":/");
    // Where the distributions install Liberation Sans: Debian and Ubuntu (2.x and 1.x), Fedora
    // (before and since 40), Arch and Alpine, Gentoo, openSUSE.
    static const char *const folders[] = {
        "/usr/share/fonts/truetype/liberation2",
        "/usr/share/fonts/truetype/liberation",
        "/usr/share/fonts/liberation-sans",
        "/usr/share/fonts/liberation-sans-fonts",
        "/usr/share/fonts/liberation",
        "/usr/share/fonts/liberation-fonts",
        "/usr/share/fonts/truetype",
    };
    for (const char *folder : folders) {
        const QString file = QLatin1StringView(folder) + "/LiberationSans-Regular.ttf"_L1;
        if (QFileInfo::exists(file)) {
            installedStandIn = file;
            return;
        }
    }
#endif
}

QFont windowFace()
{
    return availableFace(QFont(windowFaceFamily, windowFaceSize));
}

namespace {

// Puts the available face in place of a missing one as soon as the window is given it.
class FaceFilter : public QObject
{
    Q_OBJECT

public:
    explicit FaceFilter(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange) {
            auto *window = static_cast<QWidget *>(watched);
            const QFont available = availableFace(window->font());
            if (available != window->font())
                window->setFont(available);
        }
        return false;
    }
};

} // namespace

void useAvailableFaces(QWidget *window)
{
    new FaceFilter(window);
}

#include "faces.moc"
