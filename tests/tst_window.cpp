#include <QTest>
#include "windowfixture.h"
class tst_Window : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(tst_Window)
#include "tst_window.moc"
