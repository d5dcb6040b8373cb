// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The small platform layer: what the program expects of its application framework and Qt lacks.
#include "window/platform.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTranslator>

using namespace Qt::StringLiterals;

QFont availableFace(const QFont &requested)
{
    // Asking for a face that is not installed sets the font system searching its fallbacks, which
    // costs more than all the rest of the program's start-up: the stand-in is chosen here instead.
    // Only the one family is looked up: the list of all families would read every installed face.
    if (!QFontDatabase::styles(requested.family()).isEmpty())
        return requested;
    QFont standIn = requested;
    standIn.setFamily(u"Liberation Sans"_s);
    return standIn;
}

void initializeApplication()
{
    // A field lays out its empty text in the default face before it takes the window's: with the
    // window's face as the default too, only one face is loaded.
    QApplication::setFont(availableFace(QFont(u"MS Sans Serif"_s, 8)));
    // The toolkit's own words (the fields' context menus, the box's button) in the user's language.
    auto *translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Russian), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    QApplication::setWindowIcon(QIcon(u":/zelmora.png"_s));
}

QString titleFromFileName(const QString &fileName)
{
    const QString title = fileName.section(u'.', 0, 0);
    return title.left(1) + title.mid(1).toLower();
}

QString applicationTitle()
{
    return titleFromFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void showErrorBox(QWidget *window, const std::exception &error)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(),
                    QString::fromUtf8(error.what()) + u'.', QMessageBox::Ok, window);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void runHandler(QWidget *window, const std::function<void()> &handler)
{
    // Qt is built without exception support: nothing may unwind through its event code.
    try {
        handler();
    } catch (const std::exception &error) {
        showErrorBox(window, error);
    }
}

namespace {

class FirstActivationFilter : public QObject
{
    Q_OBJECT

public:
    FirstActivationFilter(QWidget *window, std::function<void()> handler)
        : QObject(window), handler(std::move(handler))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Later activations only return the focus to the control that had it; Qt does that itself.
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            deleteLater();
            handler();
        }
        return false;
    }

private:
    std::function<void()> handler;
};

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

void onFirstActivation(QWidget *window, const std::function<void()> &handler)
{
    new FirstActivationFilter(window, handler);
}

void applyAutoSize(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->property("autoSize").toBool())
            label->resize(label->sizeHint().width(), label->height());
    }
}

void showCentered(QWidget *window)
{
    const QRect screen = window->screen()->availableGeometry();
    window->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen));
    window->show();
}

#include "platform.moc"
