// SPDX-License-Identifier: MIT
#include "PlaybackTests.h"

#include "playback/FormCheck.h"

#include <QJsonArray>
#include <QTest>

namespace {

const QString kAction = QStringLiteral("http://127.0.0.1:8080/check");

FormCheck checked(const QStringList &missing, const QStringList &newFields, int clickTarget, const QString &destination)
{
    FormCheck check;
    check.result = FormCheck::Result::Checked;
    check.fit.missingFields = missing;
    check.fit.newFields = newFields;
    check.fit.clicks = clickTarget >= 0;
    check.fit.clickTarget = clickTarget;
    check.destination = destination;
    return check;
}

}  // namespace

Q_DECLARE_METATYPE(FormCheck)

class TestFormCheck : public QObject {
    Q_OBJECT
private slots:
    void summary_data();
    void summary();
    void json();
};

void TestFormCheck::summary_data()
{
    QTest::addColumn<FormCheck>("check");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<bool>("fits");

    QTest::newRow("fits") << checked({}, {}, 4, kAction) << "ok" << true;
    QTest::newRow("the port left out is the scheme's own")
        << checked({}, {}, 4, QStringLiteral("http://127.0.0.1/check")) << "sends elsewhere 127.0.0.1" << false;
    QTest::newRow("everything at once")
        << checked({"user", "Card No"}, {"email"}, -1, QStringLiteral("https://login.example.org:8443/in"))
        << "missing user Card No; new email; nothing to click; sends elsewhere login.example.org:8443" << false;
    QTest::newRow("another scheme, its own port")
        << checked({}, {}, 4, QStringLiteral("https://127.0.0.1:443/check")) << "sends elsewhere 127.0.0.1" << false;
    QTest::newRow("nowhere known") << checked({}, {}, 4, {}) << "sends elsewhere " << false;
    FormCheck renamed = checked({}, {}, 4, kAction);
    renamed.fit.renamed = {{QStringLiteral("pw"), QStringLiteral("passwd")},
                           {QStringLiteral("user"), QStringLiteral("login")}};
    QTest::newRow("fields found under new names still fit")
        << renamed << QStringLiteral("ok; renamed pw \u2192 passwd, user \u2192 login") << true;
    renamed.fit.missingFields = {QStringLiteral("pin")};
    QTest::newRow("one renamed, one missing")
        << renamed << QStringLiteral("missing pin; renamed pw \u2192 passwd, user \u2192 login") << false;

    FormCheck http;
    http.result = FormCheck::Result::HttpError;
    http.httpStatus = 404;
    QTest::newRow("HTTP error") << http << "HTTP 404" << false;
    FormCheck noAnswer;
    noAnswer.error = QStringLiteral("Connection refused");
    QTest::newRow("no answer") << noAnswer << "no answer" << false;
    FormCheck untrusted;
    untrusted.result = FormCheck::Result::Untrusted;
    untrusted.error = QStringLiteral("net::ERR_CERT_AUTHORITY_INVALID");
    QTest::newRow("certificate not trusted") << untrusted << "certificate not trusted" << false;
    FormCheck noForm;
    noForm.result = FormCheck::Result::NoForm;
    QTest::newRow("no form") << noForm << "no form" << false;
    noForm.reached = QStringLiteral("http://127.0.0.1:8080/sign-in");
    QTest::newRow("went elsewhere") << noForm << "no form (went to http://127.0.0.1:8080/sign-in)" << false;
    FormCheck noSecrets;
    noSecrets.result = FormCheck::Result::NoSecrets;
    noSecrets.error = QStringLiteral("The desktop keyring is not available");
    QTest::newRow("no password from the keyring") << noSecrets << "keyring: no password" << false;
}

void TestFormCheck::summary()
{
    QFETCH(FormCheck, check);
    QFETCH(QString, summary);
    QFETCH(bool, fits);
    QCOMPARE(check.summary(kAction), summary);
    QCOMPARE(check.fits(kAction), fits);
    QCOMPARE(check.toJson(kAction).value(QLatin1String("summary")).toString(), summary);
    QCOMPARE(check.toJson(kAction).value(QLatin1String("ok")).toBool(), fits);
}

void TestFormCheck::json()
{
    FormCheck check = checked({"pass"}, {}, 3, QStringLiteral("http://127.0.0.1:9090/check"));
    check.elapsedMs = 412;
    const QJsonObject facts = check.toJson(kAction);
    QCOMPARE(facts.value(QLatin1String("form")).toBool(), true);
    QCOMPARE(facts.value(QLatin1String("missing")).toArray(), QJsonArray{QStringLiteral("pass")});
    QCOMPARE(facts.value(QLatin1String("new")).toArray(), QJsonArray{});
    QCOMPARE(facts.value(QLatin1String("click")).toBool(), true);
    QCOMPARE(facts.value(QLatin1String("destination")).toString(), QStringLiteral("http://127.0.0.1:9090/check"));
    QCOMPARE(facts.value(QLatin1String("sendsElsewhere")).toBool(), true);
    QCOMPARE(facts.value(QLatin1String("ms")).toInteger(), 412);
    QCOMPARE(facts.value(QLatin1String("renamed")).toArray(), QJsonArray{});
    check.fit.renamed = {{QStringLiteral("pw"), QStringLiteral("passwd")}};
    const QJsonArray renamed{
        QJsonObject{{QStringLiteral("field"), QStringLiteral("pw")}, {QStringLiteral("now"), QStringLiteral("passwd")}}};
    QCOMPARE(check.toJson(kAction).value(QLatin1String("renamed")).toArray(), renamed);

    // A page that gave no form tells no facts of one.
    FormCheck http;
    http.result = FormCheck::Result::HttpError;
    http.httpStatus = 500;
    const QJsonObject failed = http.toJson(kAction);
    QCOMPARE(failed.value(QLatin1String("http")).toInt(), 500);
    QCOMPARE(failed.value(QLatin1String("form")).toBool(), false);
    QVERIFY(!failed.contains(QLatin1String("missing")) && !failed.contains(QLatin1String("destination")));
}

int runFormCheckTests(int argc, char **argv)
{
    TestFormCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FormCheck.moc"
