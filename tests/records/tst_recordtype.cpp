// SPDX-License-Identifier: MIT
// A record's type and the name the session file stores it by.
#include "records/RecordType.h"

#include <QTest>

class tst_RecordType : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void unknownNameKept_data();
    void unknownNameKept();
};

void tst_RecordType::names_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("form") << int(RecordType::Form) << "Form";
    QTest::newRow("bookmark") << int(RecordType::Bookmark) << "Bookmark";
    QTest::newRow("home") << int(RecordType::Home) << "Home";
}

void tst_RecordType::names()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    const RecordType type{RecordType::Kind(kind)};
    QCOMPARE(type.name(), name);
    QCOMPARE(RecordType::fromName(name).kind(), type.kind());
    QVERIFY(RecordType::fromName(name) == type);
}

void tst_RecordType::unknownNameKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("small letters") << "form";
    QTest::newRow("a space before") << " Home";
    QTest::newRow("another program's") << "Note";
    QTest::newRow("empty") << "";
}

void tst_RecordType::unknownNameKept()
{
    QFETCH(QString, name);
    const RecordType type = RecordType::fromName(name);
    QCOMPARE(type.kind(), RecordType::Unknown);
    QCOMPARE(type.name(), name);
    QVERIFY(type != RecordType::Form);
    QVERIFY(RecordType::fromName(name) == type);
    QVERIFY(RecordType::fromName(name + u'x') != type);
}

QTEST_GUILESS_MAIN(tst_RecordType)
#include "tst_recordtype.moc"
