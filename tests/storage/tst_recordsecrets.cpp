// SPDX-License-Identifier: MIT
#include "MemorySecretStore.h"
#include "records/SecretFields.h"
#include "storage/RecordSecrets.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

using Kind = FieldDescription::Kind;

namespace {

const QString kFile = QStringLiteral("/data/session/host_login.xml");

RecordSession signIn(const QString &postData = QStringLiteral("user=ann&pass=s%40cret&pin=1234&go=Sign+in"))
{
    RecordSession record{RecordType::Form,
                         QStringLiteral("Daily sign-in"),
                         QStringLiteral("http://host/login"),
                         QStringLiteral("http://host/check"),
                         postData,
                         {},
                         {}};
    record.fields = encodeFieldDescriptions({FieldDescription{Kind::Text}, FieldDescription{Kind::Password},
                                             FieldDescription{Kind::Password}, FieldDescription{Kind::Button}});
    return record;
}

// Runs one operation of RecordSecrets to its answer.
std::optional<RecordSecrets::Outcome> outcomeOf(const std::function<void(QObject *, RecordSecrets::Done)> &operation)
{
    QObject context;
    std::optional<RecordSecrets::Outcome> outcome;
    operation(&context, [&outcome](const RecordSecrets::Outcome &o) { outcome = o; });
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 5000))
        return std::nullopt;
    return outcome;
}

}  // namespace

class tst_RecordSecrets : public QObject {
    Q_OBJECT
private slots:
    void storedAndFetchedBack();
    void storeRefusedLeavesTheRecord_data();
    void storeRefusedLeavesTheRecord();
    void fetchTellsAMissingEntry();
    void forgetRemovesTheEntries();
    void noAnswerAfterItsContextIsGone();
};

void tst_RecordSecrets::storedAndFetchedBack()
{
    MemorySecretStore store;
    RecordSecrets secrets(store);
    const RecordSession record = signIn();
    const auto stored =
        outcomeOf([&](QObject *context, RecordSecrets::Done done) { secrets.store(record, kFile, context, done); });
    QVERIFY(stored && stored->ok);
    QCOMPARE(stored->record.postData, QStringLiteral("user=ann&pass=&pin=&go=Sign+in"));
    QCOMPARE(keyringFieldsOf(stored->record), (QList<int>{1, 2}));
    QCOMPARE(store.entries, (QHash<QString, QString>{{RecordSecrets::keyOf(kFile, 1), QStringLiteral("s%40cret")},
                                                     {RecordSecrets::keyOf(kFile, 2), QStringLiteral("1234")}}));
    // The key names the data folder, the file and the field.
    QCOMPARE(RecordSecrets::keyOf(kFile, 1), QStringLiteral("/data/session/host_login.xml#1"));

    // Stored again, a record whose values the keyring holds stays as it is.
    const auto again =
        outcomeOf([&](QObject *context, RecordSecrets::Done done) { secrets.store(stored->record, kFile, context, done); });
    QVERIFY(again && again->ok);
    QCOMPARE(again->record, stored->record);

    const auto fetched =
        outcomeOf([&](QObject *context, RecordSecrets::Done done) { secrets.fetch(stored->record, kFile, context, done); });
    QVERIFY(fetched && fetched->ok);
    QCOMPARE(fetched->record, record);

    // A value typed over a kept one is not read over.
    RecordSession retyped = stored->record;
    retyped.postData = QStringLiteral("user=ann&pass=new&pin=&go=Sign+in");
    const auto merged =
        outcomeOf([&](QObject *context, RecordSecrets::Done done) { secrets.fetch(retyped, kFile, context, done); });
    QVERIFY(merged && merged->ok);
    QCOMPARE(merged->record.postData, QStringLiteral("user=ann&pass=new&pin=1234&go=Sign+in"));
    QVERIFY(keyringFieldsOf(merged->record).isEmpty());
}

void tst_RecordSecrets::storeRefusedLeavesTheRecord_data()
{
    QTest::addColumn<int>("writesTaken");
    QTest::newRow("from the first") << 0;
    QTest::newRow("halfway") << 1;
}

void tst_RecordSecrets::storeRefusedLeavesTheRecord()
{
    QFETCH(int, writesTaken);
    MemorySecretStore store;
    store.writesBeforeRefusal = writesTaken;
    RecordSecrets secrets(store);
    const RecordSession record = signIn();
    const auto stored =
        outcomeOf([&](QObject *context, RecordSecrets::Done done) { secrets.store(record, kFile, context, done); });
    QVERIFY(stored);
    QVERIFY(!stored->ok);
    QVERIFY(!stored->missing);
    QCOMPARE(stored->record, record);
    QVERIFY2(stored->reason.contains(QStringLiteral("the test keyring refuses")), qPrintable(stored->reason));
}

void tst_RecordSecrets::fetchTellsAMissingEntry()
{
    MemorySecretStore store;
    RecordSecrets secrets(store);
    const RecordSession kept = withKeyringMarks(signIn(QStringLiteral("user=ann&pass=&pin=&go=Sign+in")), {1, 2}, true);
    store.entries.insert(RecordSecrets::keyOf(kFile, 1), QStringLiteral("x"));
    const auto fetched =
        outcomeOf([&](QObject *context, RecordSecrets::Done done) { secrets.fetch(kept, kFile, context, done); });
    QVERIFY(fetched);
    QVERIFY(!fetched->ok);
    QVERIFY(fetched->missing);
    QCOMPARE(fetched->record, kept);

    store.writesBeforeRefusal = 0;
    const auto refused =
        outcomeOf([&](QObject *context, RecordSecrets::Done done) { secrets.fetch(kept, kFile, context, done); });
    QVERIFY(refused);
    QVERIFY(!refused->ok);
    QVERIFY(!refused->missing);
}

void tst_RecordSecrets::forgetRemovesTheEntries()
{
    MemorySecretStore store;
    RecordSecrets secrets(store);
    const auto stored =
        outcomeOf([&](QObject *context, RecordSecrets::Done done) { secrets.store(signIn(), kFile, context, done); });
    QVERIFY(stored && stored->ok);
    store.entries.insert(QStringLiteral("another record's"), QStringLiteral("y"));
    const auto forgotten =
        outcomeOf([&](QObject *context, RecordSecrets::Done done) { secrets.forget(stored->record, kFile, context, done); });
    QVERIFY(forgotten && forgotten->ok);
    QCOMPARE(store.entries.keys(), QList<QString>{QStringLiteral("another record's")});
}

void tst_RecordSecrets::noAnswerAfterItsContextIsGone()
{
    MemorySecretStore store;
    RecordSecrets secrets(store);
    bool answered = false;
    {
        QObject context;
        secrets.store(signIn(), kFile, &context, [&answered](const RecordSecrets::Outcome &) { answered = true; });
    }
    // The store answers in turn: once a later operation has its answer, the first had its own.
    const auto later =
        outcomeOf([&](QObject *context, RecordSecrets::Done done) { secrets.forget(signIn(), kFile, context, done); });
    QVERIFY(later);
    QVERIFY(!answered);
}

QTEST_GUILESS_MAIN(tst_RecordSecrets)

#include "tst_recordsecrets.moc"
