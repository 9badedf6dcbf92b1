// SPDX-License-Identifier: MIT
#include "records/FieldDescription.h"

#include <QTest>

using Kind = FieldDescription::Kind;

class tst_FieldDescription : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void readsWhatItCan_data();
    void readsWhatItCan();
    void noDescriptionWritesNothing();
};

void tst_FieldDescription::roundTrip_data()
{
    QTest::addColumn<QList<FieldDescription>>("descriptions");
    FieldDescription password{Kind::Password};
    password.id = QStringLiteral("pw");
    password.label = QStringLiteral("Pass & word = \"secret\"");
    password.autocomplete = QStringLiteral("current-password");
    password.place = 0;
    FieldDescription list{Kind::List, QStringLiteral("B")};
    list.placeholder = QString::fromUtf8("Wählen 漢字 %20");
    FieldDescription kept{Kind::Text};
    kept.inKeyring = true;
    kept.ariaLabel = QStringLiteral("  spaced  ");
    QTest::newRow("one of each key") << QList<FieldDescription>{password, list, kept};
    QTest::newRow("an unknown field keeps the places after it")
        << QList<FieldDescription>{FieldDescription{Kind::Text}, FieldDescription(), FieldDescription{Kind::Hidden}};
    QTest::newRow("every kind") << QList<FieldDescription>{{Kind::Text},     {Kind::Password},     {Kind::TextArea},
                                                           {Kind::List},     {Kind::MultipleList}, {Kind::Radio},
                                                           {Kind::CheckBox}, {Kind::Hidden},       {Kind::Button}};
}

void tst_FieldDescription::roundTrip()
{
    QFETCH(QList<FieldDescription>, descriptions);
    const QString text = encodeFieldDescriptions(descriptions);
    QVERIFY(!text.contains(u'<'));
    QCOMPARE(decodeFieldDescriptions(text), descriptions);
}

void tst_FieldDescription::readsWhatItCan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<int>("firstPlace");
    QTest::newRow("a key of a later version") << "kind%3Dpassword%26shape%3Dround" << 1 << int(Kind::Password) << -1;
    QTest::newRow("an unknown kind") << "kind%3Dcolour" << 1 << int(Kind::Unknown) << -1;
    QTest::newRow("a place that is no number") << "kind%3Dtext%26place%3Dx" << 1 << int(Kind::Text) << -1;
    QTest::newRow("a negative place") << "kind%3Dtext%26place%3D-3" << 1 << int(Kind::Text) << -1;
    QTest::newRow("broken percent escapes") << "kind%3Dtext%26id%3D%ZZ%&%%" << 2 << int(Kind::Text) << -1;
    QTest::newRow("nothing") << "" << 0 << 0 << -1;
}

void tst_FieldDescription::readsWhatItCan()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(int, firstKind);
    QFETCH(int, firstPlace);
    const QList<FieldDescription> read = decodeFieldDescriptions(text);
    QCOMPARE(read.size(), count);
    if (count > 0) {
        QCOMPARE(int(read.first().kind), firstKind);
        QCOMPARE(read.first().place, firstPlace);
    }
}

// A record whose fields no control could be found for keeps no element at all in its file.
void tst_FieldDescription::noDescriptionWritesNothing()
{
    QCOMPARE(encodeFieldDescriptions({}), QString());
    QCOMPARE(encodeFieldDescriptions({FieldDescription(), FieldDescription()}), QString());
}

QTEST_APPLESS_MAIN(tst_FieldDescription)
#include "tst_fielddescription.moc"
