// SPDX-License-Identifier: MIT
#include "window/StatusAnimation.h"

#include <QTest>

class tst_StatusAnimation : public QObject {
    Q_OBJECT
private slots:
    void tick_data();
    void tick();
    void slowPageCyclesItsDots();
};

void tst_StatusAnimation::tick_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("next");

    QTest::newRow("empty") << ""
                           << "..";
    QTest::newRow("dots only count as none") << QString(25, QLatin1Char('.')) << QString(27, QLatin1Char('.'));
    QTest::newRow("no dots") << "Going"
                             << "Going..";
    QTest::newRow("three") << "Going to x..."
                           << "Going to x.....";
    QTest::newRow("nineteen") << "a" + QString(19, QLatin1Char('.')) << "a" + QString(21, QLatin1Char('.'));
    QTest::newRow("twenty") << "a" + QString(20, QLatin1Char('.')) << "a.";
    QTest::newRow("twenty-one") << "a" + QString(21, QLatin1Char('.')) << "a.";
    QTest::newRow("dots inside stay") << "a.b.c" + QString(22, QLatin1Char('.')) << "a.b.c.";
}

void tst_StatusAnimation::tick()
{
    QFETCH(QString, text);
    QFETCH(QString, next);
    QCOMPARE(animateStatusText(text), next);
}

void tst_StatusAnimation::slowPageCyclesItsDots()
{
    const QString body = QStringLiteral("Going to http://host/page");
    QString text = body + QStringLiteral("...");
    QList<int> dots;
    for (int tick = 0; tick < 13; ++tick) {
        text = animateStatusText(text);
        QVERIFY(text.startsWith(body));
        dots << int(text.size() - body.size());
    }
    QCOMPARE(dots, (QList<int>{5, 7, 9, 11, 13, 15, 17, 19, 21, 1, 3, 5, 7}));
}

QTEST_APPLESS_MAIN(tst_StatusAnimation)
#include "tst_status_animation.moc"
