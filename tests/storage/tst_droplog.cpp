// SPDX-License-Identifier: MIT
// What the session folder's load leaves out is logged in quillset.storage, file by file, with the
// reason; nothing logged holds a recorded value, and logged addresses lose their query.
#include "records/Logging.h"
#include "storage/SessionFolder.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString kSecret = QStringLiteral("s3cr3t-Pa55");

QStringList g_lines;

void keepLine(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrncmp(context.category, "quillset.", 9) == 0)
        g_lines << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray recordBytes(const QString &url, const QString &postData)
{
    const RecordSession record{RecordType::Form, QStringLiteral("Sign-in"), url, url, postData, QString(), QString()};
    return buildSessionXml(record).toUtf8() + "\r\n";
}

}  // namespace

class tst_DropLog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addressesLoseWhatAFormSent_data();
    void addressesLoseWhatAFormSent();
    void skippedFilesAreNamedWithTheirReason();
};

void tst_DropLog::init()
{
    g_lines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("quillset.*=true"));
    qInstallMessageHandler(keepLine);
}

void tst_DropLog::cleanup()
{
    qInstallMessageHandler(nullptr);
    QLoggingCategory::setFilterRules(QString());
}

void tst_DropLog::addressesLoseWhatAFormSent_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("logged");
    QTest::newRow("query") << "http://host/check.asp?user=ann&pass=" + kSecret << "http://host/check.asp";
    QTest::newRow("user info") << "https://ann:" + kSecret + "@host:8443/login"
                               << "https://host:8443/login";
    QTest::newRow("fragment") << "http://host/page#token=" + kSecret << "http://host/page";
    QTest::newRow("plain address kept") << "http://host/dir/page.html"
                                        << "http://host/dir/page.html";
    QTest::newRow("local file") << "file:///tmp/form.html?x=" + kSecret << "file:///tmp/form.html";
}

void tst_DropLog::addressesLoseWhatAFormSent()
{
    QFETCH(QString, address);
    QFETCH(QString, logged);
    QCOMPARE(loggedAddress(address), logged);
}

void tst_DropLog::skippedFilesAreNamedWithTheirReason()
{
    QTemporaryDir data;
    const QDir session(data.filePath(QStringLiteral("session")));
    SessionFolder folder;
    QVERIFY(folder.open(session.path()).ok);
    const QString url = QStringLiteral("http://host/login.asp?next=") + kSecret;
    writeBytes(session.filePath(QStringLiteral("kept.xml")), recordBytes(url, QStringLiteral("pass=") + kSecret));
    writeBytes(session.filePath(QStringLiteral("again.xml")), recordBytes(url, QStringLiteral("pass=") + kSecret));
    writeBytes(session.filePath(QStringLiteral("empty.xml")), {});
    writeBytes(session.filePath(QStringLiteral("notes.txt")), "pass=" + kSecret.toUtf8());
    QVERIFY(session.mkdir(QStringLiteral("folder.xml")));
#ifdef Q_OS_UNIX
    QVERIFY(QFile::link(session.filePath(QStringLiteral("kept.xml")), session.filePath(QStringLiteral("link.xml"))));
#endif

    const SessionFolder::LoadResult loaded = folder.load();
    QCOMPARE(loaded.records.size(), 2);

    const auto loggedFor = [](const QString &name, const QString &reason) {
        return std::any_of(g_lines.cbegin(), g_lines.cend(), [&](const QString &line) {
            return line.startsWith(QStringLiteral("quillset.storage: ")) && line.contains(name) && line.contains(reason);
        });
    };
    QVERIFY2(loggedFor(QStringLiteral("empty.xml"), QStringLiteral("empty")), qPrintable(g_lines.join(u'\n')));
    QVERIFY2(loggedFor(QStringLiteral("notes.txt"), QStringLiteral("not a session file")), qPrintable(g_lines.join(u'\n')));
    QVERIFY2(loggedFor(QStringLiteral("folder.xml"), QStringLiteral("not a plain file")), qPrintable(g_lines.join(u'\n')));
#ifdef Q_OS_UNIX
    QVERIFY2(loggedFor(QStringLiteral("link.xml"), QStringLiteral("not a plain file")), qPrintable(g_lines.join(u'\n')));
#endif
    QVERIFY2(std::any_of(g_lines.cbegin(), g_lines.cend(),
                         [](const QString &line) { return line.contains(QStringLiteral("second file of an address")); }),
             qPrintable(g_lines.join(u'\n')));
    for (const QString &line : std::as_const(g_lines))
        QVERIFY2(!line.contains(kSecret), qPrintable(line));
}

QTEST_GUILESS_MAIN(tst_DropLog)

#include "tst_droplog.moc"
