// SPDX-License-Identifier: MIT
#include "PlaybackTests.h"

#include "playback/PlaybackTrigger.h"

#include <QTest>

class TestPlaybackTrigger : public QObject {
    Q_OBJECT
private slots:
    void candidateRows_data();
    void candidateRows();
};

void TestPlaybackTrigger::candidateRows_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("letter case ignored, list order") << "http://127.0.0.1/Login.asp" << QList<int>{0, 2};
    QTest::newRow("query is part of the address") << "http://127.0.0.1/find.asp?q=1" << QList<int>{4};
    QTest::newRow("address without its query") << "http://127.0.0.1/find.asp" << QList<int>{};
    QTest::newRow("no record") << "http://127.0.0.1/other.asp" << QList<int>{};
}

void TestPlaybackTrigger::candidateRows()
{
    QFETCH(QString, url);
    QFETCH(QList<int>, rows);
    RecordList permanent;
    const QString login = QStringLiteral("http://127.0.0.1/login.asp");
    permanent.addRecordItem({RecordType::Form, "first", login, login, "user=a", "", ""});
    permanent.addRecordItem({RecordType::Bookmark, "mark", login, "", "", "", ""});
    permanent.addRecordItem({RecordType::Form, "second", "HTTP://127.0.0.1/LOGIN.ASP", login, "user=b", "", ""});
    permanent.addRecordItem({RecordType::fromName("form"), "lower-case type", login, login, "user=c", "", ""});
    permanent.addRecordItem({RecordType::Form, "query", "http://127.0.0.1/find.asp?q=1", "", "q=1", "", ""});
    QCOMPARE(permanent.count(), 5);
    QCOMPARE(playbackCandidateRows(permanent, url), rows);
}

int runPlaybackTriggerTests(int argc, char **argv)
{
    TestPlaybackTrigger test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PlaybackTrigger.moc"
