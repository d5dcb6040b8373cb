// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// A long seeded session of random user actions against the real window, checked after every step.
// Replay a failure with ZELMORA_SEED=<seed printed on failure>.
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include "errorboxanswer.h"
#include "layoutmodel.h"
#include "windowfixture.h"

using namespace Qt::StringLiterals;

// Plays one long user session against a single window and compares it with LayoutModel after each
// layout command. randomActions seeds the generator, makes the window and calls act in a loop; act
// picks one action by weight and ends by checking the page-count field, and pressLayoutButton
// works out the expected result before it clicks. The window is not reset between steps, so an
// action starts from whatever the earlier ones left behind. A failed check only returns from the
// helper it stands in, so the loop asks Qt Test after each step whether to stop.
class tst_Session : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initializeApplication(); }
    void randomActions();

private:
    void act();
    void pressLayoutButton(QPushButton *button);
    bool fieldIsSound() const;

    std::unique_ptr<WindowFixture> window;
    // Supplies every random choice of the session, so one more or one fewer draw anywhere changes
    // all the steps after it for the same seed.
    QRandomGenerator random;
    int commands = 0, errorBoxes = 0, listings = 0;
};

static const Qt::Key fieldKeys[] = {
    Qt::Key_0,      Qt::Key_1,     Qt::Key_2,     Qt::Key_5,      Qt::Key_9,      Qt::Key_A,
    Qt::Key_Z,      Qt::Key_Space, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Delete, Qt::Key_Backspace,
    Qt::Key_Escape, Qt::Key_Left,  Qt::Key_Right, Qt::Key_Home,   Qt::Key_End
};

bool tst_Session::fieldIsSound() const
{
    const QString shown = window->pageCountField()->displayText();
    // Compares with the ASCII digits themselves: QChar::isDigit would also accept digits of other
    // scripts.
    return shown.size() <= 6 && std::all_of(shown.begin(), shown.end(), [](QChar c) {
               return c == u' ' || (c >= u'0' && c <= u'9');
           });
}

void tst_Session::pressLayoutButton(QPushButton *button)
{
    const WindowFixture &controls = *window;
    // Read before the click, so that the model judges the same inputs as the command.
    const QString pages = controls.pageCountField()->maskedText(),
                  size = controls.bookletSizeList()->currentText();
    // No value means that the page count does not convert and an error box is due.
    const auto expected = LayoutModel::checkMessages(pages, size);
    const ErrorBoxAnswer answer = clickAnsweringErrorBox(button);
    ++commands;

    QCOMPARE(answer.shown, !expected.has_value());
    const auto messages = expected.value_or(LayoutModel::Messages{});
    QCOMPARE(controls.messageLine1()->text(), messages.line1);
    QCOMPARE(controls.messageLine2()->text(), messages.line2);
    QCOMPARE(controls.messageLine3()->text(), messages.line3);
    QVERIFY(controls.messageLine1()->text().isEmpty() || controls.messageLine3()->text().isEmpty());

    // Stays empty unless the request passes, so a refusal or an error box must also have wiped a
    // listing from an earlier step.
    LayoutModel::Listing listing;
    if (expected && LayoutModel::passes(*expected)) {
        const int count = pages.trimmed().toInt();
        listing = button == controls.byBookletsButton()
                ? LayoutModel::byBooklets(count, size.toInt())
                : LayoutModel::wholeBook(count, size.toInt());
        ++listings;
    }
    errorBoxes += answer.shown;
    QCOMPARE(WindowFixture::lines(controls.side1List()), listing.side1);
    QCOMPARE(WindowFixture::lines(controls.side2List()), listing.side2);
}

void tst_Session::act()
{
    const WindowFixture &controls = *window;
    // Out of 100: 50 single keys, 10 whole counts, 5 pastes, 10 size choices, 5 Tabs, 4 clears and
    // 8 for each layout button.
    const int choice = random.bounded(100);
    if (choice < 50) {
        QTest::keyClick(controls.pageCountField(),
                        fieldKeys[random.bounded(int(std::size(fieldKeys)))]);
    } else if (choice < 60) {
        // A count that often makes a passing request, typed over the field, the rest deleted.
        const int size = 4 * (1 + random.bounded(15));
        // The factor reaches 12 so that some counts exceed ten booklets; the largest is 60 * 12 =
        // 720. The list keeps its own size, which need not match.
        const QString count = QString::number(size * (1 + random.bounded(12)));
        controls.pageCountField()->home(false);
        QTest::keyClicks(controls.pageCountField(), count);
        for (qsizetype rest = count.size(); rest < 6; ++rest)
            QTest::keyClick(controls.pageCountField(), Qt::Key_Delete);
    } else if (choice < 65) {
        static const QString pastes[] = {
            u"16"_s, u"1a2"_s, u" 8"_s, u"1234567"_s, u"-4"_s, u"x"_s
        };
        QApplication::clipboard()->setText(pastes[random.bounded(int(std::size(pastes)))]);
        QTest::keyClick(controls.pageCountField(), Qt::Key_V, Qt::ControlModifier);
    } else if (choice < 75) {
        // Never draws -1, so the list is without a choice only until this branch first runs.
        controls.bookletSizeList()->setCurrentIndex(
                random.bounded(controls.bookletSizeList()->count()));
    } else if (choice < 80) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : controls.get(),
                        Qt::Key_Tab);
    } else if (choice < 84) {
        QTest::mouseClick(controls.clearButton(), Qt::LeftButton);
        QVERIFY(controls.pageCountField()->maskedText().isEmpty());
    } else {
        pressLayoutButton(choice < 92 ? controls.byBookletsButton() : controls.wholeBookButton());
    }
    QVERIFY(fieldIsSound());
}

void tst_Session::randomActions()
{
    // A value that does not read as an int gives the seed 0.
    const quint32 seed = qEnvironmentVariableIsSet("ZELMORA_SEED")
            ? quint32(qEnvironmentVariableIntValue("ZELMORA_SEED"))
            : 20261215;
    random.seed(seed);
    window = std::make_unique<WindowFixture>();
    QVERIFY(window->ok);

    for (int step = 0; step < 20000; ++step) {
        act();
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(u"step %1 of the session with ZELMORA_SEED=%2"_s.arg(step).arg(seed)));
    }
    qInfo("%d layout commands: %d listings, %d error boxes", commands, listings, errorBoxes);
    // About 16 steps in 100 press a layout button, some 3200 in a session, which leaves these
    // floors a wide margin.
    QVERIFY(listings > 100 && errorBoxes > 10); // the session reached every kind of outcome
    window.reset();
}

QTEST_MAIN(tst_Session)
#include "tst_session.moc"
