// SPDX-License-Identifier: MIT
#include "records/SecretFields.h"

#include <QTest>

using Kind = FieldDescription::Kind;

namespace {

RecordSession withKinds(const QString &postData, const QList<Kind> &kinds)
{
    QList<FieldDescription> descriptions;
    for (Kind kind : kinds)
        descriptions.append(FieldDescription{kind});
    RecordSession record{RecordType::Form, QStringLiteral("n"), {}, {}, postData, {}, {}};
    record.fields = encodeFieldDescriptions(descriptions);
    return record;
}

}  // namespace

class tst_SecretFields : public QObject {
    Q_OBJECT
private slots:
    void secretsAreThePasswordBoxes_data();
    void secretsAreThePasswordBoxes();
    void replacesOnlyTheValuesGiven_data();
    void replacesOnlyTheValuesGiven();
    void keyringMarksComeAndGo();
    void playedFromItsKeptRecord();
};

void tst_SecretFields::secretsAreThePasswordBoxes_data()
{
    QTest::addColumn<QList<Kind>>("kinds");
    QTest::addColumn<QList<int>>("secrets");
    QTest::newRow("a record of before kinds were kept") << QList<Kind>{} << QList<int>{};
    QTest::newRow("user and password") << QList<Kind>{Kind::Text, Kind::Password} << QList<int>{1};
    QTest::newRow("two passwords and a button")
        << QList<Kind>{Kind::Password, Kind::Password, Kind::Button} << QList<int>{0, 1};
    QTest::newRow("an unknown field is no secret") << QList<Kind>{Kind::Unknown, Kind::Hidden} << QList<int>{};
}

void tst_SecretFields::secretsAreThePasswordBoxes()
{
    QFETCH(QList<Kind>, kinds);
    QFETCH(QList<int>, secrets);
    const RecordSession record = withKinds(QStringLiteral("a=1&b=2&c=3"), kinds);
    QCOMPARE(secretFieldsOf(record), secrets);
    QVERIFY(keyringFieldsOf(record).isEmpty());
    for (int field = -1; field < 4; ++field)
        QCOMPARE(isSecretField(decodeFieldDescriptions(record.fields), field), secrets.contains(field));
}

void tst_SecretFields::replacesOnlyTheValuesGiven_data()
{
    QTest::addColumn<QString>("postData");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("emptied") << QStringLiteral("user=ann&pass=s%40cret&go=Sign+in") << 1 << QString()
                             << QStringLiteral("user=ann&pass=&go=Sign+in")
                             << QStringList{QStringLiteral("ann"), QStringLiteral("s%40cret"), QStringLiteral("Sign+in")};
    QTest::newRow("given back") << QStringLiteral("user=ann&pass=&go=Sign+in") << 1 << QStringLiteral("s%40cret")
                                << QStringLiteral("user=ann&pass=s%40cret&go=Sign+in")
                                << QStringList{QStringLiteral("ann"), QString(), QStringLiteral("Sign+in")};
    // A piece without "=" is no field and stays where it was; a value may hold "=".
    QTest::newRow("pieces that are no field stay")
        << QStringLiteral("flag&&user=a=b&pass=x&") << 1 << QStringLiteral("y") << QStringLiteral("flag&&user=a=b&pass=y&")
        << QStringList{QStringLiteral("a=b"), QStringLiteral("x")};
    QTest::newRow("the last field") << QStringLiteral("pass=x") << 0 << QStringLiteral("yz") << QStringLiteral("pass=yz")
                                    << QStringList{QStringLiteral("x")};
    QTest::newRow("no such field") << QStringLiteral("pass=x") << 3 << QStringLiteral("y") << QStringLiteral("pass=x")
                                   << QStringList{QStringLiteral("x")};
}

void tst_SecretFields::replacesOnlyTheValuesGiven()
{
    QFETCH(QString, postData);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QFETCH(QStringList, values);
    QCOMPARE(postDataValues(postData), values);
    QCOMPARE(withFieldValues(postData, {{field, value}}), expected);
}

void tst_SecretFields::keyringMarksComeAndGo()
{
    const RecordSession record = withKinds(QStringLiteral("user=ann&pass=x"), {Kind::Text, Kind::Password});
    const RecordSession marked = withKeyringMarks(record, {1}, true);
    QCOMPARE(keyringFieldsOf(marked), QList<int>{1});
    QCOMPARE(secretFieldsOf(marked), QList<int>{1});
    // Unmarked again, the record is what it was, to the byte.
    QCOMPARE(withKeyringMarks(marked, {1}, false), record);
    // A text that this version would write otherwise (a key it does not know) stays as stored
    // while no mark changes.
    RecordSession later = record;
    later.fields = QStringLiteral("kind%3Dtext%26future%3D1&kind%3Dpassword");
    QCOMPARE(withKeyringMarks(later, {1}, false), later);
    QCOMPARE(withKeyringMarks(later, {}, true), later);
}

void tst_SecretFields::playedFromItsKeptRecord()
{
    const RecordSession clear = withKinds(QStringLiteral("user=ann&pass=x"), {Kind::Text, Kind::Password});
    RecordSession kept = withKeyringMarks(clear, {1}, true);
    kept.postData = QStringLiteral("user=ann&pass=");
    QVERIFY(isPlayedFrom(clear, kept));
    QVERIFY(isPlayedFrom(clear, clear));
    RecordSession other = clear;
    other.postData = QStringLiteral("user=bob&pass=x");
    QVERIFY(!isPlayedFrom(other, kept));
    other = clear;
    other.name = QStringLiteral("another");
    QVERIFY(!isPlayedFrom(other, kept));
}

QTEST_APPLESS_MAIN(tst_SecretFields)

#include "tst_secretfields.moc"
