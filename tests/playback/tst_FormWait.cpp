// SPDX-License-Identifier: MIT
#include "PlaybackTests.h"

#include "playback/FormWait.h"

#include <QSignalSpy>
#include <QTest>

// The bounded wait for a form a page builds late: each outcome, without a browser.
class TestFormWait : public QObject {
    Q_OBJECT
private slots:
    void formCameInTime();
    void noFormCame();
    void userWentElsewhere();
    void anotherDocumentIsNotTheOneWaitedOn();
    void newWaitReplacesTheOld();
};

namespace {

const RecordSession kRecord{RecordType::Form,
                            QStringLiteral("Login"),
                            QStringLiteral("http://h/app"),
                            QStringLiteral("http://h/session"),
                            QStringLiteral("user=ann"),
                            {},
                            {}};

}  // namespace

void TestFormWait::formCameInTime()
{
    FormWait wait;
    QSignalSpy timedOut(&wait, &FormWait::timedOut);
    wait.start(kRecord, {}, 50);
    QVERIFY(wait.isWaiting());
    QCOMPARE(wait.record(), kRecord);
    wait.stop();  // filled
    QVERIFY(!wait.isWaiting());
    QTest::qWait(120);
    QCOMPARE(timedOut.count(), 0);
}

void TestFormWait::noFormCame()
{
    FormWait wait;
    QSignalSpy timedOut(&wait, &FormWait::timedOut);
    wait.start(kRecord, {1}, 30);
    QVERIFY(timedOut.wait(2000));
    QVERIFY(!wait.isWaiting());
    QVERIFY(!wait.isWaitingOn({1}));
    QTest::qWait(60);
    QCOMPARE(timedOut.count(), 1);  // said once
}

void TestFormWait::userWentElsewhere()
{
    FormWait wait;
    QSignalSpy timedOut(&wait, &FormWait::timedOut);
    wait.start(kRecord, {}, 30);
    wait.stop();  // a navigation, Go, Go to or the window closing
    QTest::qWait(90);
    QCOMPARE(timedOut.count(), 0);
    QVERIFY(!wait.isWaiting());
}

void TestFormWait::anotherDocumentIsNotTheOneWaitedOn()
{
    FormWait wait;
    wait.start(kRecord, {0, 1});
    QVERIFY(wait.isWaitingOn({0, 1}));
    QVERIFY(!wait.isWaitingOn({}));
    QVERIFY(!wait.isWaitingOn({0}));
}

void TestFormWait::newWaitReplacesTheOld()
{
    FormWait wait;
    QSignalSpy timedOut(&wait, &FormWait::timedOut);
    wait.start(kRecord, {}, 40);
    RecordSession other = kRecord;
    other.name = QStringLiteral("Other");
    wait.start(other, {2}, 200);
    QTest::qWait(80);
    QCOMPARE(timedOut.count(), 0);  // the first wait's time no longer counts
    QCOMPARE(wait.record().name, QStringLiteral("Other"));
    QVERIFY(wait.isWaitingOn({2}));
}

int runFormWaitTests(int argc, char **argv)
{
    TestFormWait test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FormWait.moc"
