// SPDX-License-Identifier: MIT
#include "records/FieldList.h"

#include <QTest>

class tst_PostDataCodec : public QObject {
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void everyFieldKept_data();
    void everyFieldKept();
    void lookUpsOfRepeatedName();
    void lookUpByName_data();
    void lookUpByName();
    void namesMatchDecodedAndLowerCased_data();
    void namesMatchDecodedAndLowerCased();
    void valuesStoredEncodedReturnedDecoded();
    void join();
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void roundTrip_data();
    void roundTrip();
    void hexDigitValue_data();
    void hexDigitValue();
};

void tst_PostDataCodec::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("two fields") << "a=1&b=2" << QStringList{"a", "b"} << QStringList{"1", "2"};
    QTest::newRow("empty") << "" << QStringList{} << QStringList{};
    QTest::newRow("no equals") << "abc" << QStringList{} << QStringList{};
    QTest::newRow("only ampersands") << "&&" << QStringList{} << QStringList{};
    QTest::newRow("empty piece and bare name skipped") << "a=1&&b=2&c" << QStringList{"a", "b"} << QStringList{"1", "2"};
    QTest::newRow("empty name") << "=x" << QStringList{""} << QStringList{"x"};
    QTest::newRow("empty value") << "a=" << QStringList{"a"} << QStringList{""};
    QTest::newRow("equals inside value") << "a=1=2" << QStringList{"a"} << QStringList{"1=2"};
    QTest::newRow("kept encoded") << "First%20Name=A+b%2B" << QStringList{"First%20Name"} << QStringList{"A+b%2B"};
    QTest::newRow("repeated names kept apart") << "c=1&c=2" << QStringList{"c", "c"} << QStringList{"1", "2"};
}

void tst_PostDataCodec::split()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);
    FieldList list;
    list.splitPostData(QStringLiteral("old=1&older=2"));
    list.splitPostData(text);
    QCOMPARE(list.names(), names);
    QCOMPARE(list.values(), values);
}

namespace {

QString numberedFields(int n)
{
    QStringList pieces;
    for (int i = 1; i <= n; ++i)
        pieces << QStringLiteral("f%1=%1").arg(i);
    return pieces.join(QLatin1Char('&'));
}

}  // namespace

void tst_PostDataCodec::everyFieldKept_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("60 fields") << numberedFields(60) << 60;
    QTest::newRow("61 fields") << numberedFields(61) << 61;
    QTest::newRow("99 fields") << numberedFields(99) << 99;
    QTest::newRow("60, junk and a field") << numberedFields(60) + "&junk&f61=61" << 61;
}

void tst_PostDataCodec::everyFieldKept()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    FieldList list;
    list.splitPostData(text);
    QCOMPARE(list.count(), count);
    QCOMPARE(list.values().size(), count);
    QCOMPARE(list.names().first(), QStringLiteral("f1"));
    QCOMPARE(list.names().last(), QStringLiteral("f%1").arg(count));
    bool found = false;
    QCOMPARE(list.getFieldValue(QStringLiteral("f%1").arg(count), found), QString::number(count));
    QVERIFY(found);
}

void tst_PostDataCodec::lookUpsOfRepeatedName()
{
    FieldList list;
    list.splitPostData(QStringLiteral("c=1&d=9&c=2"));

    bool found = false;
    QCOMPARE(list.getFieldValue(QStringLiteral("c"), found), QStringLiteral("1"));
    QVERIFY(found);
    QCOMPARE(list.getFieldValue(QStringLiteral("missing"), found), QString());
    QVERIFY(!found);

    QStringList values;
    QVERIFY(list.getFieldValues(QStringLiteral("c"), values));
    QCOMPARE(values, (QStringList{"1", "2"}));
    QStringList none;
    QVERIFY(!list.getFieldValues(QStringLiteral("missing"), none));

    QVERIFY(!list.setFieldValue(QStringLiteral("c"), QStringLiteral("x"), 3));
    QCOMPARE(list.values(), (QStringList{"1", "9", "2"}));
    QVERIFY(list.setFieldValue(QStringLiteral("c"), QStringLiteral("x"), 2));
    QCOMPARE(list.values(), (QStringList{"1", "9", "x"}));
    QVERIFY(list.setFieldValue(QStringLiteral("c"), QStringLiteral("y"), 0));
    QCOMPARE(list.values(), (QStringList{"y", "9", "x"}));

    FieldList empty;
    QCOMPARE(empty.getFieldValue(QStringLiteral("c"), found), QString());
    QVERIFY(!found);
    QVERIFY(!empty.setFieldValue(QStringLiteral("c"), QStringLiteral("x"), 0));
}

void tst_PostDataCodec::lookUpByName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("values");  // of the fields of that name, in text order
    QTest::newRow("spellings of one name") << "First%20Name=1&d=9&first+name=2&FIRST%20NAME=3"
                                           << "first name" << QStringList{"1", "2", "3"};
    QTest::newRow("name given with capitals") << "C=1"
                                              << "C" << QStringList{};
    QTest::newRow("empty name") << "=x&a=1"
                                << "" << QStringList{"x"};
    QTest::newRow("field past the 60th") << numberedFields(60) + "&x=1"
                                         << "x" << QStringList{"1"};
    QTest::newRow("60th field") << numberedFields(60) + "&x=1"
                                << "f60" << QStringList{"60"};
    QTest::newRow("field of the previous split") << "y=1"
                                                 << "stale" << QStringList{};
}

// Every look-up finds the fields of the last split, by decoded and lower-cased name, in text order.
void tst_PostDataCodec::lookUpByName()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QStringList, values);
    FieldList list;
    list.splitPostData(QStringLiteral("stale=1&x=old&c=2"));
    list.splitPostData(text);

    bool found = values.isEmpty();
    QCOMPARE(list.getFieldValue(name, found), values.value(0));
    QCOMPARE(found, !values.isEmpty());
    QStringList all;
    QCOMPARE(list.getFieldValues(name, all), !values.isEmpty());
    QCOMPARE(all, values);

    // The last field of the name is the one its count names; the names stay as they were.
    const QStringList names = list.names();
    QCOMPARE(list.setFieldValue(name, QStringLiteral("new"), int(values.size())), !values.isEmpty());
    QCOMPARE(list.setFieldValue(name, QStringLiteral("past"), int(values.size()) + 1), false);
    if (!values.isEmpty()) {
        all.clear();
        list.getFieldValues(name, all);
        QCOMPARE(all.last(), QStringLiteral("new"));
        QCOMPARE(all.mid(0, all.size() - 1), values.mid(0, values.size() - 1));
    }
    QCOMPARE(list.names(), names);
}

void tst_PostDataCodec::namesMatchDecodedAndLowerCased_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("decoded, lower case") << "first name" << true;
    QTest::newRow("given with capitals") << "First Name" << false;
    QTest::newRow("given encoded") << "first%20name" << false;
}

void tst_PostDataCodec::namesMatchDecodedAndLowerCased()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    FieldList list;
    list.splitPostData(QStringLiteral("First%20Name=Ann"));
    bool isFound = !found;
    list.getFieldValue(name, isFound);
    QCOMPARE(isFound, found);
}

void tst_PostDataCodec::valuesStoredEncodedReturnedDecoded()
{
    FieldList list;
    list.splitPostData(QStringLiteral("q=old&p=1"));
    QVERIFY(list.setFieldValue(QStringLiteral("q"), QStringLiteral("a b"), 0));
    QCOMPARE(list.values().first(), QStringLiteral("a%20b"));
    bool found = false;
    QCOMPARE(list.getFieldValue(QStringLiteral("q"), found), QStringLiteral("a b"));
    QCOMPARE(list.names(), (QStringList{"q", "p"}));
}

void tst_PostDataCodec::join()
{
    QCOMPARE(joinPostData({"a", "b"}, {"1", "x%20y"}), QStringLiteral("a=1&b=x%20y"));
    QCOMPARE(joinPostData({}, {}), QString());
    FieldList list;
    const QString text = QStringLiteral("=x&a=&b=1=2&c=%2B");
    list.splitPostData(text);
    QCOMPARE(joinPostData(list.names(), list.values()), text);
}

void tst_PostDataCodec::decode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("plus is a space") << "a+b"
                                     << "a b";
    QTest::newRow("escapes") << "%41%42"
                             << "AB";
    QTest::newRow("percent sign") << "100%25"
                                  << "100%";
    QTest::newRow("%2B is a plus") << "a%2Bb"
                                   << "a+b";
    QTest::newRow("%2b is a plus") << "a%2bb"
                                   << "a+b";
    QTest::newRow("lower-case hex") << "%7e"
                                    << "~";
    QTest::newRow("two-byte UTF-8") << "caf%C3%A9" << QString::fromUtf8("café");
    QTest::newRow("three-byte UTF-8") << "%E2%82%AC5" << QString::fromUtf8("€5");
    QTest::newRow("four-byte UTF-8") << "%F0%9F%98%80" << QString::fromUtf8("😀");
    QTest::newRow("byte order mark inside") << "a%EF%BB%BFb" << QStringLiteral("a\uFEFFb");
    QTest::newRow("byte order mark first") << "%EF%BB%BFb" << QStringLiteral("\uFEFFb");
    QTest::newRow("byte order mark alone") << "%EF%BB%BF" << QStringLiteral("\uFEFF");
    QTest::newRow("last characters of each length")
        << "%7F%DF%BF%EF%BF%BF%F4%8F%BF%BF" << QStringLiteral("\u007F\u07FF\uFFFF\U0010FFFF");
    QTest::newRow("stray byte is Latin-1") << "caf%E9" << QString::fromUtf8("café");
    QTest::newRow("cut sequence") << "%C3" << QString::fromUtf8("Ã");
    QTest::newRow("lead byte then ASCII escape") << "%C3%28" << QString::fromUtf8("Ã(");
    QTest::newRow("sequence split by a character") << "%C3x%A9" << QString::fromUtf8("Ãx©");
    QTest::newRow("overlong form") << "%C0%AF" << QString::fromUtf8("À¯");
    QTest::newRow("encoded surrogate") << "%ED%A0%80" << QString::fromUtf8("í\u00A0\u0080");
    QTest::newRow("past U+10FFFF") << "%F4%90%80%80" << QString::fromUtf8("ô\u0090\u0080\u0080");
    QTest::newRow("sequence then stray byte") << "%C3%A9%A9" << QString::fromUtf8("é©");
    QTest::newRow("percent without digits") << "%ZZ"
                                            << "%ZZ";
    QTest::newRow("percent with one digit") << "%4g"
                                            << "%4g";
    QTest::newRow("percent then an escape") << "%%41"
                                            << "%A";
    QTest::newRow("percent near the end") << "5%4"
                                          << "5%4";
    QTest::newRow("percent at the end") << "100%"
                                        << "100%";
    QTest::newRow("character kept as it is") << QString::fromUtf8("é=ü") << QString::fromUtf8("é=ü");
    QTest::newRow("empty") << ""
                           << "";
}

void tst_PostDataCodec::decode()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(decodeUrlText(text), decoded);
}

void tst_PostDataCodec::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("spaces trimmed, inner kept") << "  a b  "
                                                << "a%20b";
    QTest::newRow("plus") << "x+y"
                          << "x%2By";
    QTest::newRow("punctuation") << "a.b-c_d"
                                 << "a%2Eb%2Dc%5Fd";
    QTest::newRow("letters and digits") << "Az09"
                                        << "Az09";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only spaces") << "   "
                                 << "";
    QTest::newRow("tab is not trimmed") << "\ta\t"
                                        << "%09a%09";
    QTest::newRow("line break") << "a\r\nb"
                                << "a%0D%0Ab";
    QTest::newRow("accented letter") << QString::fromUtf8("é") << "%C3%A9";
    QTest::newRow("euro sign") << QString::fromUtf8("€") << "%E2%82%AC";
    QTest::newRow("outside the BMP") << QString::fromUtf8("😀") << "%F0%9F%98%80";
}

void tst_PostDataCodec::encode()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(encodeUrlText(text), encoded);
}

void tst_PostDataCodec::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("typed plus survives") << "x+y";
    QTest::newRow("password") << "p@ss+w0rd%20&=?";
    QTest::newRow("accents and symbols") << QString::fromUtf8("Ünïcödé € 😀 漢字");
    QTest::newRow("line breaks") << "one\r\ntwo\nthree";
    QTest::newRow("byte order mark") << QStringLiteral("\uFEFFlead and in\uFEFFside");
}

void tst_PostDataCodec::roundTrip()
{
    QFETCH(QString, text);
    QCOMPARE(decodeUrlText(encodeUrlText(text)), text);
}

void tst_PostDataCodec::hexDigitValue_data()
{
    QTest::addColumn<QChar>("digit");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << QChar('0') << 0;
    QTest::newRow("9") << QChar('9') << 9;
    QTest::newRow("A") << QChar('A') << 10;
    QTest::newRow("F") << QChar('F') << 15;
    QTest::newRow("a") << QChar('a') << 10;
    QTest::newRow("f") << QChar('f') << 15;
    QTest::newRow("G counts from 0") << QChar('G') << int('G' - '0');
    QTest::newRow("space counts from 0") << QChar(' ') << int(' ' - '0');
}

void tst_PostDataCodec::hexDigitValue()
{
    QFETCH(QChar, digit);
    QFETCH(int, value);
    QCOMPARE(getHexDigitValue(digit), value);
}

QTEST_GUILESS_MAIN(tst_PostDataCodec)
#include "tst_postdatacodec.moc"
