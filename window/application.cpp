// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// What the application sets up before its window is created.
#include "window/application.h"

#include <QApplication>
#include <QTranslator>

#include "window/faces.h"
#include "window/windowicon.h"

using namespace Qt::StringLiterals;

void initializeApplication()
{
    // A field lays out its empty text in the default face before it takes the window's: with the
    // window's face as the default too, only one face is loaded.
    QApplication::setFont(windowFace());
    // The toolkit's own words (the fields' context menus, the box's button) in the user's language,
    // from the program's resources: not every system has Qt's catalogues, and Qt reads this
    // uncompressed copy in place.
    auto *translator = new QTranslator(qApp);
    if (translator->load(u":/qtbase_ru.qm"_s))
        QCoreApplication::installTranslator(translator);
    useProgramIcon();
}
