// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The start-up floor: a bare Qt Widgets window of the main window's size with the same kinds of
// controls and captions, built in code, with no form, icon, font choice, translation or bindings.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// main builds a fixed-size window from the small add helpers, shows it and stays in the event loop
// until it is closed. Each helper creates a control with its parent, which owns and deletes it, so
// no pointer is kept. The buttons are connected to nothing. Children are all added before show,
// because one added to a visible window stays hidden until shown itself.
void addLabel(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
}

void addButton(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(geometry);
}

void addMemo(QWidget *parent, const QRect &geometry)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setGeometry(geometry);
}

void addInputs(QWidget *window)
{
    auto *field = new QLineEdit(window);
    // Each 0 allows a digit without requiring it, so up to six can be typed; the character after
    // the semicolon makes unfilled places blank.
    field->setInputMask(u"000000; "_s);
    field->setGeometry(1, 24, 48, 21);
    auto *list = new QComboBox(window);
    // Gives the 15 multiples of 4 from 4 to 60.
    for (int size = 4; size <= 60; size += 4)
        list->addItem(QString::number(size));
    list->setGeometry(1, 72, 40, 21);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(710, 455);
    addLabel(&window, u"Введите количество страниц:"_s, { 0, 8, 150, 13 });
    addLabel(&window, QString(), { 1, 96, 224, 13 });
    addLabel(&window, QString(), { 1, 112, 224, 13 });
    addLabel(&window, u"Выберите количество страниц в буклете"_s, { 0, 56, 207, 13 });
    addLabel(&window, QString(), { 1, 128, 224, 13 });
    addInputs(&window);
    addButton(&window, u"Разложить всю книгу"_s, { 96, 208, 131, 25 });
    addButton(&window, u"Очистить"_s, { 8, 424, 75, 25 });
    addButton(&window, u"Выход"_s, { 152, 424, 75, 25 });
    addButton(&window, u"Разложить по буклетам"_s, { 96, 240, 131, 25 });
    auto *group = new QGroupBox(&window);
    group->setGeometry(232, 8, 473, 441);
    // From here positions are relative to the group box at 232, 8: the first memo's 8, 24 is 240,
    // 32 in the window.
    addLabel(group, u"1-я сторона листов"_s, { 8, 8, 97, 13 });
    addLabel(group, u"2-я сторона листов"_s, { 8, 224, 97, 13 });
    addMemo(group, { 8, 24, 457, 193 });
    addMemo(group, { 8, 240, 457, 193 });
    window.show();
    return application.exec();
}
