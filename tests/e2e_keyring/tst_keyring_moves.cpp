// SPDX-License-Identifier: MIT
// Moving the passwords of the kept records into a keyring and back, with the real window and a
// keyring in memory that can refuse halfway.
#include "BrowserHarness.h"
#include "MemorySecretStore.h"
#include "PageSteps.h"
#include "records/SecretFields.h"
#include "storage/RecordSecrets.h"
#include "window/RecordPanel.h"

#include <QAction>
#include <QFile>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

RecordSession signIn(const QString &name, const QString &page, const QString &password)
{
    const QString url = QStringLiteral("http://127.0.0.1:9/") + page;
    RecordSession record = formRecord(name, url, url, QStringLiteral("user=ann&pass=%1").arg(password));
    record.fields = encodeFieldDescriptions(
        {FieldDescription{FieldDescription::Kind::Text}, FieldDescription{FieldDescription::Kind::Password}});
    return record;
}

}  // namespace

class tst_KeyringMoves : public QObject {
    Q_OBJECT
private slots:
    void refusedHalfwayLeavesEveryRecordWhole();
    void unreadableSettingsFileKeepsTheChoiceForTheRun();
};

void tst_KeyringMoves::refusedHalfwayLeavesEveryRecordWhole()
{
    MemorySecretStore store;
    store.writesBeforeRefusal = 1;
    BrowserHarness harness;
    harness.secretStore = &store;
    const QList<RecordSession> records{signIn(QStringLiteral("A sign-in"), QStringLiteral("a"), QStringLiteral("pa")),
                                       signIn(QStringLiteral("B sign-in"), QStringLiteral("b"), QStringLiteral("pb")),
                                       signIn(QStringLiteral("C sign-in"), QStringLiteral("c"), QStringLiteral("pc"))};
    QList<QByteArray> before;
    for (const RecordSession &record : records) {
        placeRecord(harness, record.name.first(1) + QStringLiteral(".xml"), record);
        before.append(bytesOf(harness.sessionDir() + u'/' + record.name.first(1) + QStringLiteral(".xml")));
    }
    BrowserWindow &browser = harness.start(QStringLiteral("about:blank"));

    // The keyring takes the first record's password, then refuses.
    harness.menuItem(QStringLiteral("keyringAction"))->trigger();
    QVERIFY(BrowserHarness::waitUntil([&] { return !harness.messages.texts().isEmpty(); }));
    const QString told = harness.messages.texts().constLast();
    QVERIFY2(told.contains(QStringLiteral("B sign-in")) && told.contains(QStringLiteral("C sign-in"))
                 && !told.contains(QStringLiteral("A sign-in")),
             qPrintable(told));
    const QString fileA = harness.sessionDir() + QStringLiteral("/A.xml");
    QCOMPARE(store.entries, (QHash<QString, QString>{{RecordSecrets::keyOf(fileA, 1), QStringLiteral("pa")}}));
    QVERIFY(bytesOf(fileA).contains("<Postdata>user=ann&pass=</Postdata>"));
    QCOMPARE(bytesOf(harness.sessionDir() + QStringLiteral("/B.xml")), before.at(1));
    QCOMPARE(bytesOf(harness.sessionDir() + QStringLiteral("/C.xml")), before.at(2));
    QCOMPARE(browser.recordPanel().permanentList().count(), 3);
    QVERIFY(harness.menuItem(QStringLiteral("keyringAction"))->isEnabled());

    // Off again, with the keyring answering: the first record's file is what it was.
    store.writesBeforeRefusal = -1;
    harness.messages.clear();
    harness.menuItem(QStringLiteral("keyringAction"))->trigger();
    QVERIFY(BrowserHarness::waitUntil(
        [&] { return browser.statusText() == QStringLiteral("The passwords of the records are kept in their files."); }));
    QVERIFY(harness.messages.texts().isEmpty());
    QCOMPARE(bytesOf(fileA), before.at(0));
    QVERIFY(store.entries.isEmpty());
    QCOMPARE(keyringFieldsOf(browser.recordPanel().permanentList().readRecordItem(0)), QList<int>());
}

// The choice is not written into a settings file that cannot be read, and nothing is said of it
// but what start-up said of the file.
void tst_KeyringMoves::unreadableSettingsFileKeepsTheChoiceForTheRun()
{
    MemorySecretStore store;
    BrowserHarness harness;
    harness.secretStore = &store;
    const RecordSession record = signIn(QStringLiteral("A sign-in"), QStringLiteral("a"), QStringLiteral("pa"));
    placeRecord(harness, QStringLiteral("A.xml"), record);
    const QByteArray broken = "[Keyring]\nKeepPasswords=true\n[Modes\nAutoHide=false\n";
    harness.writeDataFile(QStringLiteral("quillset.ini"), broken);
    harness.start(QStringLiteral("about:blank"));
    QAction *keyring = harness.menuItem(QStringLiteral("keyringAction"));
    QVERIFY(!keyring->isChecked());
    QCOMPARE(harness.messages.texts().size(), 1);

    keyring->trigger();
    QVERIFY(BrowserHarness::waitUntil([&] {
        return harness.browser().statusText()
               == QStringLiteral("The passwords of the records are kept in the desktop keyring.");
    }));
    QVERIFY(keyring->isChecked());
    QCOMPARE(store.entries.size(), 1);
    QCOMPARE(harness.messages.texts().size(), 1);
    QCOMPARE(bytesOf(harness.dataDir() + QStringLiteral("/quillset.ini")), broken);
}

QUILLSET_E2E_MAIN(tst_KeyringMoves)

#include "tst_keyring_moves.moc"
