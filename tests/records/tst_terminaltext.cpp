// SPDX-License-Identifier: MIT
// Text from pages and files on a terminal line: control characters escaped as JSON escapes them,
// everything else as it is.
#include "records/TerminalText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTest>

class tst_TerminalText : public QObject {
    Q_OBJECT
private slots:
    void controlsEscaped_data();
    void controlsEscaped();
    void readsBackAsJson_data() { controlsEscaped_data(); }
    void readsBackAsJson();
};

void tst_TerminalText::controlsEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");
    QTest::newRow("plain text") << "Daily sign-in"
                                << "Daily sign-in";
    QTest::newRow("letters beyond ASCII") << QStringLiteral("Straße • 東京") << QStringLiteral("Straße • 東京");
    QTest::newRow("backslash kept") << "C:\\forms\\n"
                                    << "C:\\forms\\n";
    QTest::newRow("escape sequence") << "\x1b[2J\x1b]0;owned\x07name"
                                     << "\\u001b[2J\\u001b]0;owned\\u0007name";
    QTest::newRow("carriage return") << "ok\rfake"
                                     << "ok\\rfake";
    QTest::newRow("line feed") << "one\ntwo"
                               << "one\\ntwo";
    QTest::newRow("tab") << "a\tb"
                         << "a\\tb";
    QTest::newRow("backspace and form feed") << "a\bb\fc"
                                             << "a\\bb\\fc";
    QTest::newRow("NUL") << QString(QChar(0)) + u'x' << "\\u0000x";
    QTest::newRow("DEL") << "a\x7f"
                         << "a\\u007f";
    QTest::newRow("C1: CSI") << QStringLiteral("a\u009b31mb") << "a\\u009b31mb";
    QTest::newRow("C1: first and last") << QStringLiteral("\u0080\u009f") << "\\u0080\\u009f";
    QTest::newRow("just past C1") << QStringLiteral("\u00a0") << QStringLiteral("\u00a0");
}

void tst_TerminalText::controlsEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, printed);
    QCOMPARE(escapeControls(text), printed);
    for (const QChar c : escapeControls(text))
        QVERIFY2(c.unicode() >= 0x20 && (c.unicode() < 0x7f || c.unicode() > 0x9f), qPrintable(printed));
}

// What is escaped reads back as the text it was, as the string of a JSON document.
void tst_TerminalText::readsBackAsJson()
{
    QFETCH(QString, text);
    if (text.contains(u'\\') || text.contains(u'"'))
        QSKIP("a backslash stays as it is: only control characters are escaped");
    const QByteArray json = "[\"" + escapeControls(text).toUtf8() + "\"]";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document.array().at(0).toString(), text);
}

QTEST_GUILESS_MAIN(tst_TerminalText)
#include "tst_terminaltext.moc"
