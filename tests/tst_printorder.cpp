// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Zelmora developers
// The window's lists through the README's qpdf recipe: the document made for each side holds the
// book's pages in the listed order, which print dialogs that sort page numbers would lose.
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "missingtools.h"
#include "windowfixture.h"

using namespace Qt::StringLiterals;

class tst_PrintOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recipeKeepsOrder_data();
    void recipeKeepsOrder();

private:
    static bool writeNumberedBook(const QString &path, int pages);
    static QStringList listLines(const QStringList &memoLines);
    static bool run(const QString &tool, const QStringList &arguments, QByteArray *output);

    QTemporaryDir folder;
};

void tst_PrintOrder::initTestCase()
{
    SKIP_WITHOUT_TOOLS({ u"qpdf"_s, u"pdftotext"_s });
    QVERIFY(folder.isValid());
    initializeApplication();
}

// A book whose every page shows nothing but its own number, written out by hand: the static Qts
// are built without Qt's PDF writer. Objects 1 and 2 are the catalogue and the page tree, 3 the
// face, then each page's contents and the page itself; the cross-reference table lists where each
// object begins.
bool tst_PrintOrder::writeNumberedBook(const QString &path, int pages)
{
    QList<QByteArray> objects{ "<< /Type /Catalog /Pages 2 0 R >>", QByteArray(),
                               "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>" };
    QByteArray kids;
    for (int page = 1; page <= pages; ++page) {
        const QByteArray text = "BT /F1 48 Tf 150 400 Td (" + QByteArray::number(page) + ") Tj ET";
        objects << "<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text
                        + "\nendstream";
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 420 595] /Resources << /Font << "
                   "/F1 3 0 R >> >> /Contents "
                        + QByteArray::number(objects.size()) + " 0 R >>";
        kids += QByteArray::number(objects.size()) + " 0 R ";
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>";

    QByteArray document = "%PDF-1.4\n";
    QByteArray table =
            "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < objects.size(); ++i) {
        table += QByteArray::number(document.size()).rightJustified(10, '0') + " 00000 n \n";
        document += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const QByteArray start = QByteArray::number(document.size());
    document += table + "trailer\n<< /Size " + QByteArray::number(objects.size() + 1)
            + " /Root 1 0 R >>\nstartxref\n" + start + "\n%%EOF\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(document) == document.size();
}

QStringList tst_PrintOrder::listLines(const QStringList &memoLines)
{
    QStringList lists;
    for (qsizetype i = 1; i < memoLines.size(); i += 2)
        lists << memoLines.at(i);
    return lists;
}

bool tst_PrintOrder::run(const QString &tool, const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning().noquote() << tool << arguments.join(u' ')
                             << "failed:" << process.readAllStandardError();
        return false;
    }
    *output = process.readAllStandardOutput();
    return true;
}

void tst_PrintOrder::recipeKeepsOrder_data()
{
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("byBooklets");

    QTest::newRow("16/8 by booklets") << u"16"_s << u"8"_s << true;
    QTest::newRow("40/4 by booklets: ten lists") << u"40"_s << u"4"_s << true;
    QTest::newRow("160/16 whole book: two lines") << u"160"_s << u"16"_s << false;
    QTest::newRow("600/60 whole book: five lines") << u"600"_s << u"60"_s << false;
}

// qpdf BOOK --pages BOOK LIST BOOK LIST ... -- SIDE, one BOOK LIST pair per copied list line.
void tst_PrintOrder::recipeKeepsOrder()
{
    QFETCH(QString, pages);
    QFETCH(QString, size);
    QFETCH(bool, byBooklets);

    WindowFixture window;
    QVERIFY(window.ok);
    window.enter(pages, size);
    QTest::mouseClick(byBooklets ? window.byBookletsButton() : window.wholeBookButton(),
                      Qt::LeftButton);

    const QString book = folder.filePath(u"book%1.pdf"_s.arg(pages));
    if (!QFile::exists(book))
        QVERIFY(writeNumberedBook(book, pages.toInt()));
    for (QPlainTextEdit *memo : { window.side1List(), window.side2List() }) {
        const QStringList lists = listLines(window.lines(memo));
        QVERIFY(!lists.isEmpty());
        const QString side = folder.filePath(memo->objectName() + u".pdf"_s);
        QStringList arguments{ book, u"--pages"_s };
        for (const QString &list : lists)
            arguments << book << list;
        arguments << u"--"_s << side;
        QByteArray output;
        QVERIFY(run(u"qpdf"_s, arguments, &output));
        QVERIFY(run(u"pdftotext"_s, { side, u"-"_s }, &output));

        QStringList printed = QString::fromUtf8(output).split(u'\f');
        QCOMPARE(printed.takeLast().trimmed(), QString()); // after the last page's form feed
        for (QString &page : printed)
            page = page.trimmed();
        QCOMPARE(printed, lists.join(u',').split(u','));
    }
}

QTEST_MAIN(tst_PrintOrder)
#include "tst_printorder.moc"
