// SPDX-License-Identifier: MIT
#include "storage/SessionFile.h"

#include "FileSizeLimit.h"
#include "records/FieldDescription.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(QUILLSET_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The record that fixtures/form_record.xml holds.
const RecordSession kFixtureRecord{RecordType::Form,
                                   QString::fromUtf8("Café login"),
                                   QStringLiteral("http://host/login.asp?x=1"),
                                   QStringLiteral("http://host/check.asp"),
                                   QStringLiteral("user=ann&pass=a%2Bb"),
                                   QString(),
                                   QStringLiteral("main")};

// The record that fixtures/windows1252_record.xml holds.
const RecordSession kWindows1252Record{RecordType::Form,
                                       QString::fromUtf8("Café “Anmeldung” – 5 €"),
                                       QString::fromUtf8("http://host/é?x=1"),
                                       QStringLiteral("http://host/check.asp"),
                                       QStringLiteral("user=ann&pass=a%2Bb"),
                                       QString::fromUtf8("Referer: http://host/\r\nX-Note: Größe"),
                                       QString::fromUtf8("Œuvre")};

const QStringList kFieldTags{"Type", "Session", "Url", "Action", "Postdata", "Header", "Frame"};

// The fields in the order of kFieldTags, the type by its name.
QString fieldText(const RecordSession &record, int index)
{
    const QString fields[] = {record.type.name(), record.name,   record.url,  record.action,
                              record.postData,    record.header, record.frame};
    return fields[index];
}

void setField(RecordSession &record, int index, const QString &value)
{
    if (index == 0) {
        record.type = RecordType::fromName(value);
        return;
    }
    QString *fields[] = {&record.name, &record.url, &record.action, &record.postData, &record.header, &record.frame};
    *fields[index - 1] = value;
}

// A record with something in every field, so that a value that leaks into another field shows.
RecordSession fullRecord()
{
    return {RecordType::Form,
            "Login",
            "http://host/login.asp?x=1&y=2",
            "http://host/check.asp",
            "user=ann&pass=a%2Bb",
            "Referer: http://host/\r\nAccept: */*",
            "main"};
}

// The session file as the program has always written it: values inserted as they are.
QString plainSessionXml(const RecordSession &record)
{
    QStringList lines{"<?xml version=\"1.0\"?>", "<Quillset>"};
    for (int i = 0; i < kFieldTags.size(); ++i)
        lines << QStringLiteral("    <%1>%2</%1>").arg(kFieldTags.at(i), fieldText(record, i));
    lines << "</Quillset>";
    return lines.join("\r\n");
}

}  // namespace

class tst_SessionFile : public QObject {
    Q_OBJECT
private slots:
    void sessionFileIsByteExact();
    void settingsFileIsByteExact();
    void roundTrip_data();
    void roundTrip();
    void valueChangesNoOtherField_data();
    void valueChangesNoOtherField();
    void plainValuesKeepTheFormat_data();
    void plainValuesKeepTheFormat();
    void homeAddressRoundTrips_data();
    void homeAddressRoundTrips();
    void tagValue_data();
    void tagValue();
    void parse_data();
    void parse();
    void homeLeavesOtherFieldsAsTheyWere();
    void fileName_data();
    void fileName();
    void readDecodes_data();
    void readDecodes();
    void windows1252FileReadsWithItsAccents();
    void readFailsWithoutTouchingContent_data();
    void readFailsWithoutTouchingContent();
    void writeReplacesFileForOwnerOnly();
    void writeFailures_data();
    void writeFailures();
    void failedReplaceKeepsOldFile();
};

void tst_SessionFile::sessionFileIsByteExact()
{
    const QByteArray expected = fixture(QStringLiteral("form_record.xml"));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(buildSessionXml(kFixtureRecord).toUtf8() + "\r\n", expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.xml"));
    QVERIFY(writeTextFile(path, buildSessionXml(kFixtureRecord)).ok);
    QCOMPARE(bytesOf(path), expected);

    RecordSession read;
    parseSessionXml(QString::fromUtf8(expected), read);
    QCOMPARE(read, kFixtureRecord);
}

void tst_SessionFile::settingsFileIsByteExact()
{
    const QByteArray expected = fixture(QStringLiteral("Quillset.xml"));
    QVERIFY(!expected.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quillset.xml"));
    QVERIFY(writeTextFile(path, buildHomeXml(QStringLiteral("http://example.com/start"))).ok);
    QCOMPARE(bytesOf(path), expected);
    QCOMPARE(getTagValue(QString::fromUtf8(expected), QStringLiteral("Home")), QStringLiteral("http://example.com/start"));
}

void tst_SessionFile::roundTrip_data()
{
    QTest::addColumn<RecordSession>("record");
    QTest::newRow("header over two lines") << RecordSession{
        RecordType::Form, "Two lines", "http://h/a", "http://h/b", "a=1", "Referer: http://h/a\r\nX-Two: 2", ""};
    QTest::newRow("markup characters in post data")
        << RecordSession{RecordType::Form, "A & B", "http://h/a?x=1&y=2", "/post", "q=<b>&r=&amp;&s=>", "", "_top"};
    QTest::newRow("all empty but the type") << RecordSession{RecordType::Bookmark, "", "", "", "", "", ""};
    QTest::newRow("spaces and line ends kept")
        << RecordSession{RecordType::Form, "  padded  ", "http://h/", "http://h/", "a=1\n", "\r\nX: y\r\n", " f "};
    QTest::newRow("non-ASCII text") << RecordSession{
        RecordType::Form, QString::fromUtf8("Ünïcödé 漢字 😀"), "http://h/ü", "", "", "", ""};
    QTest::newRow("the element the user clicked") << RecordSession{RecordType::Form,
                                                                   "Script sent",
                                                                   "http://h/a",
                                                                   "http://h/b",
                                                                   "a=1",
                                                                   "",
                                                                   "",
                                                                   "tag=a&id=&name=&text=Continue+%3E&index=2"};
    QTest::newRow("what each field came from") << RecordSession{RecordType::Form,
                                                                "Described",
                                                                "http://h/a",
                                                                "http://h/b",
                                                                "u=1&p=2",
                                                                "",
                                                                "",
                                                                "",
                                                                "kind%3Dtext&kind%3Dpassword%26id%3D%253C"};
    {
        FieldDescription password{FieldDescription::Kind::Password};
        password.id = QStringLiteral("pw");
        password.label = QStringLiteral("<b>Pass & word</b>");
        password.ariaLabel = QStringLiteral("Your &lt;password");
        password.placeholder = QString::fromUtf8("Mot de passe \u2026");
        password.autocomplete = QStringLiteral("current-password");
        password.place = 0;
        QTest::newRow("labels with markup, ids, tokens")
            << RecordSession{RecordType::Form,
                             "Labelled",
                             "http://h/a",
                             "http://h/b",
                             "u=1&p=2",
                             "",
                             "",
                             "tag=button&id=&name=&text=&index=0&img=%2Fgo.svg",
                             encodeFieldDescriptions({FieldDescription{FieldDescription::Kind::Text}, password})};
    }
}

void tst_SessionFile::roundTrip()
{
    QFETCH(RecordSession, record);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.xml"));
    QVERIFY(writeTextFile(path, buildSessionXml(record)).ok);
    QString content;
    QVERIFY(readTextFile(path, content));
    RecordSession read;
    parseSessionXml(content, read);
    QCOMPARE(read, record);
}

void tst_SessionFile::valueChangesNoOtherField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QStringList hostile{"x</Frame>",
                        "a</Session>b",
                        "<Header>evil</Header>",
                        "<Type>Home</Type>",
                        "<",
                        "<<>>",
                        "&",
                        "a&b",
                        "&&",
                        "&lt;",
                        "&amp;",
                        "&amp;lt;",
                        "&#72;",
                        "&#x48;",
                        "&#0072;",
                        "&#x10FFFF;",
                        "&lt",
                        "&#;",
                        "&#x;",
                        "&#1114112;",
                        "&#xD800;",
                        "&gt;",
                        "a&lt;b&#38;c",
                        "\r",
                        "\n",
                        "\r\n",
                        "\r\n<Url>u</Url>\r\n",
                        QString::fromUtf8("Café € 漢字 😀"),
                        QStringLiteral("\uFEFF"),
                        QStringLiteral("\uFEFFlead"),
                        "Home",
                        "home",
                        " Home",
                        "Form",
                        "</Quillset>"};
    QString everyTag;
    for (const QString &tag : kFieldTags + QStringList{RecordType::Home, "Quillset"})
        everyTag += QStringLiteral("<%1>in %1</%1></%1>").arg(tag);
    hostile << everyTag;
    for (int field = 0; field < kFieldTags.size(); ++field) {
        for (const QString &value : hostile)
            QTest::addRow("%s: %s", qPrintable(kFieldTags.at(field)), qPrintable(value.toUtf8().toPercentEncoding("<>/&;#")))
                << field << value;
    }
}

// A mend: values were written as they stood and the reader took the first matching tag, so a
// value could end its element, fill another field or make a record the settings file.
void tst_SessionFile::valueChangesNoOtherField()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    RecordSession record = fullRecord();
    setField(record, field, value);

    RecordSession read{RecordType::fromName("x"), "x", "x", "x", "x", "x", "x"};
    parseSessionXml(buildSessionXml(record), read);
    QCOMPARE(read, record);

    // Through the file as well.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.xml"));
    QVERIFY(writeTextFile(path, buildSessionXml(record)).ok);
    QString content;
    QVERIFY(readTextFile(path, content));
    RecordSession fromFile;
    parseSessionXml(content, fromFile);
    QCOMPARE(fromFile, record);
}

void tst_SessionFile::plainValuesKeepTheFormat_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    // No "<" and no "&" that begins a reference: such values are written as they always were.
    const QStringList plain{"a=1&b=2",
                            "&",
                            "&&",
                            "a&",
                            "&lt",
                            "&amp",
                            "&gt;",
                            "&quot;",
                            "&#",
                            "&#;",
                            "&#x;",
                            "&#12",
                            "&#xZZ;",
                            "&#X41;",
                            "&#1114112;",
                            "&#xD800;",
                            "&LT;",
                            ">",
                            "a>b",
                            "\r\n",
                            "Home ",
                            QString::fromUtf8("Café"),
                            QStringLiteral("\uFEFF")};
    for (int field = 0; field < kFieldTags.size(); ++field) {
        for (const QString &value : plain)
            QTest::addRow("%s: %s", qPrintable(kFieldTags.at(field)), qPrintable(value.toUtf8().toPercentEncoding("&;#")))
                << field << value;
    }
}

void tst_SessionFile::plainValuesKeepTheFormat()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    RecordSession record = fullRecord();
    setField(record, field, value);
    QCOMPARE(buildSessionXml(record), plainSessionXml(record));
    RecordSession read;
    parseSessionXml(plainSessionXml(record), read);
    QCOMPARE(read, record);
}

void tst_SessionFile::homeAddressRoundTrips_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("plain");  // written as it stands
    QTest::newRow("query with fields") << "http://start.example/?a=1&b=2" << true;
    QTest::newRow("its own end tag") << "http://x/</Home>y" << false;
    QTest::newRow("a type element") << "<Type>Form</Type>" << false;
    QTest::newRow("a reference") << "http://x/?q=&lt;&amp;" << false;
}

void tst_SessionFile::homeAddressRoundTrips()
{
    QFETCH(QString, address);
    QFETCH(bool, plain);
    const QString content = buildHomeXml(address);
    QCOMPARE(getTagValue(content, "Home"), address);
    QCOMPARE(content.contains("    <Home>" + address + "</Home>"), plain);
    RecordSession read;
    parseSessionXml(content, read);
    QCOMPARE(read.type, RecordType::Home);
}

void tst_SessionFile::tagValue_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "<a><Url>x</Url></a>"
                           << "Url"
                           << "x";
    QTest::newRow("tags in capitals") << "<URL>x</URL>"
                                      << "Url"
                                      << "x";
    QTest::newRow("mixed-case end tag") << "<url>x</uRL>"
                                        << "Url"
                                        << "x";
    QTest::newRow("first element wins") << "<Url>1</Url><Url>2</Url>"
                                        << "Url"
                                        << "1";
    QTest::newRow("value kept whole") << "<Url> a\r\n b </Url>"
                                      << "Url"
                                      << " a\r\n b ";
    QTest::newRow("empty element") << "<Url></Url>"
                                   << "Url"
                                   << "";
    QTest::newRow("cut at its own end tag") << "<Postdata>a=</Postdata>b</Postdata>"
                                            << "Postdata"
                                            << "a=";
    QTest::newRow("start tag inside an earlier value") << "<Session><Url>in</Url></Session><Url>out</Url>"
                                                       << "Url"
                                                       << "in";
    QTest::newRow("end tag before start tag") << "</Url><Url>v</Url>"
                                              << "Url"
                                              << "v";
    QTest::newRow("no start tag") << "x</Url>"
                                  << "Url"
                                  << "";
    QTest::newRow("no end tag") << "<Url>x"
                                << "Url"
                                << "";
    QTest::newRow("empty content") << ""
                                   << "Url"
                                   << "";
    QTest::newRow("references decoded") << "<Url>a&lt;b&amp;c&#72;&#x48;&#x1F600;</Url>"
                                        << "Url"
                                        << "a<b&cHH😀";
    QTest::newRow("other references kept") << "<Url>&gt;&quot;&#;&#xD800;&#1114112;&lt</Url>"
                                           << "Url"
                                           << "&gt;&quot;&#;&#xD800;&#1114112;&lt";
    QTest::newRow("decoded once") << "<Url>&amp;lt;</Url>"
                                  << "Url"
                                  << "&lt;";
}

void tst_SessionFile::tagValue()
{
    QFETCH(QString, content);
    QFETCH(QString, tag);
    QFETCH(QString, value);
    QCOMPARE(getTagValue(content, tag), value);
}

void tst_SessionFile::parse_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<RecordSession>("record");
    QTest::newRow("tags in capitals, any order")
        << "<QUILLSET><FRAME>f</FRAME><TYPE>Bookmark</TYPE><SESSION>n</SESSION><URL>u</URL>"
           "<ACTION>a</ACTION><POSTDATA>p</POSTDATA><HEADER>h</HEADER></QUILLSET>"
        << RecordSession{RecordType::Bookmark, "n", "u", "a", "p", "h", "f"};
    QTest::newRow("missing type reads as Form")
        << "<Session>n</Session><Url>u</Url>" << RecordSession{RecordType::Form, "n", "u", "", "", "", ""};
    QTest::newRow("empty type reads as Form")
        << "<Type></Type><Url>u</Url>" << RecordSession{RecordType::Form, "", "u", "", "", "", ""};
    QTest::newRow("home in small letters is a record")
        << "<Type>home</Type><Url>u</Url>" << RecordSession{RecordType::fromName("home"), "", "u", "", "", "", ""};
    QTest::newRow("not a session file at all") << "plain text" << RecordSession{RecordType::Form, "", "", "", "", "", ""};
    QTest::newRow("escaped Home is a record")
        << "<Type>&#72;ome</Type><Url>u</Url>" << RecordSession{RecordType::Home, "", "u", "", "", "", ""};
    QTest::newRow("tag in a value of a file made by hand")
        << "<Type>Form</Type><Session>a</Session>b</Session>" << RecordSession{RecordType::Form, "a", "", "", "", "", ""};
}

void tst_SessionFile::parse()
{
    QFETCH(QString, content);
    QFETCH(RecordSession, record);
    RecordSession read{RecordType::fromName("x"), "x", "x", "x", "x", "x", "x"};
    parseSessionXml(content, read);
    QCOMPARE(read, record);
}

void tst_SessionFile::homeLeavesOtherFieldsAsTheyWere()
{
    RecordSession read{RecordType::fromName("x"), "name", "url", "action", "post", "header", "frame"};
    parseSessionXml(QString::fromUtf8(fixture(QStringLiteral("Quillset.xml"))), read);
    QCOMPARE(read, (RecordSession{RecordType::Home, "name", "url", "action", "post", "header", "frame"}));
}

void tst_SessionFile::fileName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("stem");
    QTest::newRow("http address") << "http://host/a/form.asp?x=1"
                                  << "host_a_form_asp_x_1";
    QTest::newRow("https keeps the eighth character") << "https://host/a"
                                                      << "_host_a";
    QTest::newRow("letter case kept") << "http://Host/Login.ASP"
                                      << "Host_Login_ASP";
    QTest::newRow("first seven dropped whatever they are") << "abcdefgXY"
                                                           << "XY";
    QTest::newRow("accented letters are not letters") << QString::fromUtf8("http://hé/ö") << "h___";
    const QString longPath = QString(193, QLatin1Char('p'));
    QTest::newRow("stem of 200 kept whole") << "http://" + longPath + "1234567" << longPath + "1234567";
    QTest::newRow("settings stem in other letter case is free") << "http://Quillsets"
                                                                << "Quillsets";
    // A mend: these gave a hidden name, a name past 255 bytes, or the settings file's name.
    QTest::newRow("seven characters") << "http://"
                                      << "_";
    QTest::newRow("shorter") << "abc"
                             << "_";
    QTest::newRow("empty") << ""
                           << "_";
    const QString tooLong = "http://host/" + QString(247, QLatin1Char('p'));
    QTest::newRow("259 characters")
        << tooLong
        << "host_" + QString(195, QLatin1Char('p')) + "_"
               + QCryptographicHash::hash(tooLong.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    QTest::newRow("stem of 201 cut") << "http://" + longPath + "12345678"
                                     << longPath + "1234567_"
                                            + QCryptographicHash::hash(("http://" + longPath + "12345678").toUtf8(),
                                                                       QCryptographicHash::Sha1)
                                                  .toHex()
                                                  .left(8);
    QTest::newRow("settings stem") << "http://Quillset"
                                   << "Quillset_";
    QTest::newRow("settings stem, other letter case") << "https:/qUILLSET"
                                                      << "qUILLSET_";
}

void tst_SessionFile::fileName()
{
    QFETCH(QString, url);
    QFETCH(QString, stem);
    QCOMPARE(makeSessionFileName(url), stem);
    // Visible, within the file name limit with its extension and a collision number, and never
    // the settings file's.
    const QByteArray name = (stem + "_99.xml").toUtf8();
    QVERIFY(!stem.startsWith(QLatin1Char('.')));
    QVERIFY(name.size() <= 255);
    QVERIFY(stem.compare(kSettingsFileStem, Qt::CaseInsensitive) != 0);
}

void tst_SessionFile::readDecodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("a&b\r\n") << "a&b\r\n";
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80") << QString::fromUtf8("café € 😀");
    QTest::newRow("UTF-8 byte order mark first is skipped") << QByteArray("\xEF\xBB\xBF<a>") << "<a>";
    QTest::newRow("UTF-8 byte order mark inside") << QByteArray("a\xEF\xBB\xBF") << QStringLiteral("a\uFEFF");
    QTest::newRow("Windows-1252 letters") << QByteArray("caf\xE9 \xFC\xDF") << QString::fromUtf8("café üß");
    QTest::newRow("Windows-1252 0x80-0x9F")
        << QByteArray("\x80\x85\x8A\x93\x94\x96\x99\x9F") << QString::fromUtf8("€…Š“”–™Ÿ");
    QTest::newRow("bytes Windows-1252 leaves out")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    // One byte that is no UTF-8 makes the whole file Windows-1252.
    QTest::newRow("UTF-8-like text with a stray byte") << QByteArray("\xC3\xA9\xE9") << QString::fromUtf8("Ã©é");
    QTest::newRow("cut UTF-8 sequence at the end") << QByteArray("ab\xC3") << QString::fromUtf8("abÃ");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QString::fromUtf8("í\u00A0€");
}

void tst_SessionFile::readDecodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QString content;
    QVERIFY(readTextFile(path, content));
    QCOMPARE(content, text);
}

// A mend: files of earlier versions, written in Windows-1252, read their accents as U+FFFD.
void tst_SessionFile::windows1252FileReadsWithItsAccents()
{
    QString content;
    QVERIFY(readTextFile(QStringLiteral(QUILLSET_FIXTURES "/windows1252_record.xml"), content));
    RecordSession read;
    parseSessionXml(content, read);
    QCOMPARE(read, kWindows1252Record);

    QVERIFY(readTextFile(QStringLiteral(QUILLSET_FIXTURES "/windows1252_settings.xml"), content));
    QCOMPARE(getTagValue(content, "Home"), QString::fromUtf8("http://example.com/café"));
}

void tst_SessionFile::readFailsWithoutTouchingContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "missing.xml";
    QTest::newRow("empty") << "empty.xml";
    QTest::newRow("a folder") << "folder.xml";
    QTest::newRow("a link to a file") << "link.xml";
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe") << "pipe.xml";
#endif
}

void tst_SessionFile::readFailsWithoutTouchingContent()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QFile empty(dir.filePath(QStringLiteral("empty.xml")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.xml")));
    QFile target(dir.filePath(QStringLiteral("target.xml")));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("<Url>u</Url>");
    target.close();
    QVERIFY(QFile::link(target.fileName(), dir.filePath(QStringLiteral("link.xml"))));
#ifdef Q_OS_UNIX
    // Read, a pipe without a writer would block for good.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.xml"))).constData(), 0600), 0);
#endif

    QString content = QStringLiteral("before");
    QVERIFY(!readTextFile(dir.filePath(name), content));
    QCOMPARE(content, QStringLiteral("before"));
}

void tst_SessionFile::writeReplacesFileForOwnerOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.xml"));
    QVERIFY(writeTextFile(path, QStringLiteral("a long first text")).ok);
    const FileResult result = writeTextFile(path, QStringLiteral("new"));
    QVERIFY(result.ok);
    QCOMPARE(result.path, path);
    QCOMPARE(bytesOf(path), QByteArray("new\r\n"));
#ifdef Q_OS_UNIX
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
    QVERIFY(QFile::permissions(path) & QFile::ReadOwner);
#endif
}

void tst_SessionFile::writeFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("folder missing") << "missing/r.xml";
    QTest::newRow("path is a folder") << "folder.xml";
    QTest::newRow("name too long") << QString(300, QLatin1Char('n')) + ".xml";
}

void tst_SessionFile::writeFailures()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.xml")));
    const QString path = dir.filePath(name);
    const FileResult result = writeTextFile(path, QStringLiteral("text"));
    QVERIFY(!result.ok);
    QCOMPARE(result.path, path);
    QVERIFY(!result.error.isEmpty());
}

void tst_SessionFile::failedReplaceKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.xml"));
    QVERIFY(writeTextFile(path, QStringLiteral("old text")).ok);
    FileResult result;
    {
        FileSizeLimit limit(64);
        if (!limit.active())
            QSKIP("no way to make a write fail here");
        result = writeTextFile(path, QString(1000, QLatin1Char('x')));
    }
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(bytesOf(path), QByteArray("old text\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"r.xml"});
}

QTEST_GUILESS_MAIN(tst_SessionFile)
#include "tst_sessionfile.moc"
