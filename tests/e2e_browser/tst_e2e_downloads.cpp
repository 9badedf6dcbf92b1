// SPDX-License-Identifier: MIT
// Downloads through the real window: the save dialog in the download folder (made on an account
// that has none yet) or the folder last saved to, progress in the downloads window and the status
// bar, the whole file under its name only when complete.
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "Screenshot.h"
#include "browser/DownloadManager.h"
#include "browser/DownloadsWindow.h"

#include <QAction>

#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// Serves one attachment in two halves: the first at once, the second when the test says; or the
// connection is cut after the first, and the server takes no more (the engine tries to resume).
class TwoPartFileServer : public QObject {
public:
    explicit TwoPartFileServer(QByteArray content) : m_content(std::move(content))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRequest(socket); });
            }
        });
    }
    bool start() { return m_server.listen(QHostAddress::LocalHost); }
    // The name the attachment suggests.
    void setFileName(const QByteArray &name) { m_fileName = name; }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/report.bin").arg(m_server.serverPort())); }
    int requests() const { return m_requests; }
    bool isHalfSent() const { return m_socket != nullptr; }
    void sendRest()
    {
        m_socket->write(m_content.mid(half()));
        m_socket->flush();
    }
    void cutOff()
    {
        m_cutOff = true;
        m_socket->abort();
    }

private:
    qsizetype half() const { return m_content.size() / 2; }
    void onRequest(QTcpSocket *socket)
    {
        m_buffer += socket->readAll();
        if (!m_buffer.contains("\r\n\r\n"))
            return;
        m_buffer.clear();
        ++m_requests;
        if (m_cutOff) {
            socket->abort();
            return;
        }
        m_socket = socket;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                      "Content-Disposition: attachment; filename=\""
                      + m_fileName + "\"\r\nContent-Length: " + QByteArray::number(m_content.size()) + "\r\n\r\n");
        socket->write(m_content.left(half()));
    }

    QTcpServer m_server;
    QByteArray m_content;
    QByteArray m_buffer;
    QByteArray m_fileName = "report.bin";
    QPointer<QTcpSocket> m_socket;
    int m_requests = 0;
    bool m_cutOff = false;
};

QByteArray fileContent()
{
    QByteArray content;
    for (int i = 0; content.size() < 400000; ++i)
        content += QByteArray::number(i) + ' ';
    return content;
}

}  // namespace

class tst_E2eDownloads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_pages.start()); }
    void init();
    void cleanup();
    void wholeFileArrivesUnderItsNameWhenComplete();
    void unfinishedDownloadLeavesNothing_data();
    void unfinishedDownloadLeavesNothing();
    void cancelledSaveDialogDownloadsNothing();
    void existingFileIsReplacedOnlyAfterYes();
    void missingDownloadFolderIsMade();
    void lastFolderIsKeptBetweenRuns_data();
    void lastFolderIsKeptBetweenRuns();
    void downloadsWindowOpensAgainFromTheMenu();
    void siteNamesShownAsTheyAre_data();
    void siteNamesShownAsTheyAre();

private:
    BrowserWindow &window() { return m_harness->browser(); }
    // Clicks the link to the file and answers the save dialog with this file, or cancels it; the
    // dialog opens in offeredFolder (the download folder when not given).
    void startDownload(const QString &saveAs, const QString &offeredFolder = {});
    // Downloads the whole file into this one.
    void download(const QString &target);
    static QString downloadFolder() { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); }
    QWidget *downloadItem() const;
    QStringList chosenFolderFiles() const { return QDir(m_chosen.path()).entryList(QDir::Files | QDir::Hidden); }

    LocalHttpServer m_pages;
    std::unique_ptr<TwoPartFileServer> m_file;
    std::unique_ptr<BrowserHarness> m_harness;
    QTemporaryDir m_chosen;
    QString m_offeredFolder;
    QString m_offeredName;
    const QByteArray m_content = fileContent();
};

void tst_E2eDownloads::init()
{
    // An account as new as can be: no download folder yet.
    QVERIFY(QDir(downloadFolder()).removeRecursively());
    m_file = std::make_unique<TwoPartFileServer>(m_content);
    QVERIFY(m_file->start());
    m_pages.page("/files.html", "<html><body><a id='get' href='" + m_file->url().toEncoded() + "'>Report</a></body></html>");
    m_harness = std::make_unique<BrowserHarness>();
    const QString page = m_pages.url("/files.html").toString();
    m_harness->start(page);
    QVERIFY(m_harness->waitForDocument(page));
}

void tst_E2eDownloads::cleanup()
{
    m_harness.reset();
    m_file.reset();
    for (const QString &name : chosenFolderFiles())
        QFile::remove(QDir(m_chosen.path()).filePath(name));
}

void tst_E2eDownloads::startDownload(const QString &saveAs, const QString &offeredFolder)
{
    bool asked = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        QVERIFY(files);
        asked = true;
        m_offeredFolder = files->directory().absolutePath();
        m_offeredName = findNamed<QLineEdit>(dialog, QStringLiteral("fileNameEdit"))->text();
        auto *buttons = findNamed<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"));
        if (saveAs.isEmpty()) {
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            return;
        }
        findNamed<QLineEdit>(dialog, QStringLiteral("fileNameEdit"))->setText(saveAs);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    });
    QVERIFY(m_harness->clickElement(QStringLiteral("#get")));
    QVERIFY(BrowserHarness::waitUntil([&] { return asked; }));
    QCOMPARE(m_offeredFolder, offeredFolder.isEmpty() ? downloadFolder() : offeredFolder);
    QCOMPARE(m_offeredName, QStringLiteral("report.bin"));
}

void tst_E2eDownloads::download(const QString &target)
{
    startDownload(target);
    QVERIFY(BrowserHarness::waitUntil([&] { return downloadItem(); }));
    auto *progress = findNamed<QProgressBar>(*downloadItem(), QStringLiteral("downloadProgress"));
    QVERIFY(BrowserHarness::waitUntil([&] { return progress->value() == 50; }));
    m_file->sendRest();
    QVERIFY(BrowserHarness::waitUntil([&] { return window().statusText().startsWith("Download complete"); }));
}

QWidget *tst_E2eDownloads::downloadItem() const
{
    return m_harness->browser().downloads().downloadsWindow().findChild<QWidget *>(QStringLiteral("downloadItem"));
}

void tst_E2eDownloads::wholeFileArrivesUnderItsNameWhenComplete()
{
    const QString target = QDir(m_chosen.path()).filePath(QStringLiteral("saved report.bin"));
    startDownload(target);
    DownloadsWindow &downloads = window().downloads().downloadsWindow();
    QVERIFY(BrowserHarness::waitUntil([&] { return downloads.isVisible() && downloadItem(); }));
    auto *progress = findNamed<QProgressBar>(*downloadItem(), QStringLiteral("downloadProgress"));
    auto *text = findNamed<QLabel>(*downloadItem(), QStringLiteral("downloadProgressText"));
    // Half of it is there: the figures say so, and the file has no name of its own yet.
    QVERIFY(BrowserHarness::waitUntil([&] { return progress->value() == 50; }));
    QVERIFY2(text->text().contains(QStringLiteral(" of ")), qPrintable(text->text()));
    QCOMPARE(window().statusText(), QStringLiteral("Downloading saved report.bin: 50%"));
    QVERIFY(!QFile::exists(target));
    QVERIFY(findNamed<QPushButton>(*downloadItem(), QStringLiteral("downloadCancel"))->isEnabled());
    saveScreenshot(downloads, QStringLiteral("downloads-running"));
    saveScreenshot(window(), QStringLiteral("window-downloading"));

    m_file->sendRest();
    QVERIFY(BrowserHarness::waitUntil([&] { return text->text().startsWith(QStringLiteral("Completed")); }));
    QCOMPARE(progress->value(), 100);
    QVERIFY(!findNamed<QPushButton>(*downloadItem(), QStringLiteral("downloadCancel"))->isEnabled());
    QVERIFY(findNamed<QPushButton>(*downloadItem(), QStringLiteral("downloadOpenFolder"))->isEnabled());
    QCOMPARE(window().statusText(), QStringLiteral("Download complete: saved report.bin"));
    QCOMPARE(chosenFolderFiles(), QStringList{QStringLiteral("saved report.bin")});
    auto *path = findNamed<QLabel>(*downloadItem(), QStringLiteral("downloadPath"));
    QVERIFY(path->isVisible());
    QCOMPARE(path->text(), QDir::toNativeSeparators(target));
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() == m_content);
    QCOMPARE(m_file->requests(), 1);
    saveScreenshot(downloads, QStringLiteral("downloads-complete"));
}

void tst_E2eDownloads::unfinishedDownloadLeavesNothing_data()
{
    QTest::addColumn<bool>("cancelled");  // by the user; else the connection breaks off
    QTest::addColumn<QString>("status");
    QTest::newRow("cancelled") << true << "Download cancelled: report.bin";
    QTest::newRow("broken off") << false << "Download failed: report.bin";
}

void tst_E2eDownloads::unfinishedDownloadLeavesNothing()
{
    QFETCH(bool, cancelled);
    QFETCH(QString, status);
    startDownload(QDir(m_chosen.path()).filePath(QStringLiteral("report.bin")));
    QVERIFY(BrowserHarness::waitUntil([&] { return downloadItem(); }));
    auto *progress = findNamed<QProgressBar>(*downloadItem(), QStringLiteral("downloadProgress"));
    QVERIFY(BrowserHarness::waitUntil([&] { return progress->value() == 50; }));
    if (cancelled)
        QTest::mouseClick(findNamed<QPushButton>(*downloadItem(), QStringLiteral("downloadCancel")), Qt::LeftButton);
    else
        m_file->cutOff();
    auto *text = findNamed<QLabel>(*downloadItem(), QStringLiteral("downloadProgressText"));
    QVERIFY(BrowserHarness::waitUntil([&] { return text->text().startsWith(cancelled ? "Cancelled" : "Failed"); }));
    QVERIFY2(window().statusText().startsWith(status), qPrintable(window().statusText()));
    // Neither the chosen name nor the engine's part of it stays.
    QVERIFY2(BrowserHarness::waitUntil([&] { return chosenFolderFiles().isEmpty(); }),
             qPrintable(chosenFolderFiles().join(u',')));
}

void tst_E2eDownloads::cancelledSaveDialogDownloadsNothing()
{
    startDownload({});
    QVERIFY(BrowserHarness::waitUntil([&] { return window().statusText() == "Download cancelled: report.bin"; }));
    QVERIFY(!window().downloads().downloadsWindow().isVisible());
    QVERIFY(chosenFolderFiles().isEmpty());
    // The status bar's animation stopped with the download's answer.
    BrowserHarness::runEventsFor(1200);
    QCOMPARE(window().statusText(), QStringLiteral("Download cancelled: report.bin"));
}

// No keeps the old file and offers the dialog again; Yes replaces it once the download is complete.
void tst_E2eDownloads::existingFileIsReplacedOnlyAfterYes()
{
    const QString target = QDir(m_chosen.path()).filePath(QStringLiteral("report.bin"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old report");
    old.close();
    m_harness->messages.script({MessageSeam::Answer::No, MessageSeam::Answer::Yes});
    int dialogs = 0;
    std::function<void(QDialog &)> answer = [&](QDialog &dialog) {
        ++dialogs;
        findNamed<QLineEdit>(dialog, QStringLiteral("fileNameEdit"))->setText(target);
        QTest::mouseClick(findNamed<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save),
                          Qt::LeftButton);
        if (dialogs == 1)
            BrowserHarness::onNextModal(answer);
    };
    BrowserHarness::onNextModal(answer);
    QVERIFY(m_harness->clickElement(QStringLiteral("#get")));
    QVERIFY(BrowserHarness::waitUntil([&] { return downloadItem(); }));
    QCOMPARE(dialogs, 2);
    QCOMPARE(m_harness->messages.texts(),
             QStringList(2, QStringLiteral("report.bin already exists. Do you want to replace it?")));
    auto *progress = findNamed<QProgressBar>(*downloadItem(), QStringLiteral("downloadProgress"));
    QVERIFY(BrowserHarness::waitUntil([&] { return progress->value() == 50; }));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old report"));  // until the new one is whole
    old.close();
    m_file->sendRest();
    QVERIFY(BrowserHarness::waitUntil([&] { return progress->value() == 100; }));
    QVERIFY(BrowserHarness::waitUntil([&] { return window().statusText().startsWith("Download complete"); }));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.readAll() == m_content);
}

// The dialog opens in the download folder, which is there afterwards, never in the working folder.
void tst_E2eDownloads::missingDownloadFolderIsMade()
{
    QVERIFY(!QFileInfo::exists(downloadFolder()));
    startDownload({});
    QVERIFY(QFileInfo(downloadFolder()).isDir());
    QVERIFY(m_offeredFolder != QDir::currentPath());
    QVERIFY(BrowserHarness::waitUntil([&] { return window().statusText() == "Download cancelled: report.bin"; }));
}

// A settings file that cannot be read keeps the folder for the run only, and is left as it is.
void tst_E2eDownloads::lastFolderIsKeptBetweenRuns_data()
{
    QTest::addColumn<QByteArray>("broken");  // the settings file at start, none when empty

    QTest::newRow("a first start") << QByteArray();
    QTest::newRow("a settings file that cannot be read")
        << QByteArray("[Downloads]\nLastFolder=/home/ann/Downloads\n[Modes\nAutoHide=false\n");
}

void tst_E2eDownloads::lastFolderIsKeptBetweenRuns()
{
    QFETCH(QByteArray, broken);
    const QString page = m_pages.url("/files.html").toString();
    const QString settingsFile = QDir(m_harness->dataDir()).filePath(QStringLiteral("quillset.ini"));
    const auto settingsBytes = [&settingsFile] {
        QFile file(settingsFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    if (!broken.isEmpty()) {
        m_harness->writeDataFile(QStringLiteral("quillset.ini"), broken);
        m_harness->restart(page);
        QVERIFY(m_harness->waitForDocument(page));
    }
    download(QDir(m_chosen.path()).filePath(QStringLiteral("report.bin")));
    QFile::remove(QDir(m_chosen.path()).filePath(QStringLiteral("report.bin")));
    startDownload({}, m_chosen.path());

    m_harness->restart(page);
    QVERIFY(m_harness->waitForDocument(page));
    if (!broken.isEmpty()) {
        startDownload({});
        QCOMPARE(settingsBytes(), broken);
        return;
    }
    startDownload({}, m_chosen.path());
    // Kept in the program's settings, beside the records and in none of them.
    QSettings settings(QDir(m_harness->dataDir()).filePath(QStringLiteral("quillset.ini")), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Downloads/LastFolder")).toString(), m_chosen.path());
    QDirIterator sessionFiles(m_harness->sessionDir(), QDir::Files);
    while (sessionFiles.hasNext()) {
        QFile file(sessionFiles.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(m_chosen.path().toUtf8()), qPrintable(file.fileName()));
    }
}

void tst_E2eDownloads::downloadsWindowOpensAgainFromTheMenu()
{
    const QString target = QDir(m_chosen.path()).filePath(QStringLiteral("report.bin"));
    download(target);
    DownloadsWindow &downloads = window().downloads().downloadsWindow();
    QVERIFY(downloads.isVisible());
    downloads.close();
    QVERIFY(!downloads.isVisible());
    m_harness->menuItem(QStringLiteral("downloadsAction"))->trigger();
    QVERIFY(downloads.isVisible());
    QCOMPARE(findNamed<QLabel>(*downloadItem(), QStringLiteral("downloadPath"))->text(), QDir::toNativeSeparators(target));
}

void tst_E2eDownloads::siteNamesShownAsTheyAre_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("bold and italic") << QByteArray("<b>Bold<i>x.bin");
    QTest::newRow("a picture") << QByteArray("<img src=x>.bin");
    QTest::newRow("an entity") << QByteArray("fish &amp; chips.bin");
}

// The name a site suggests is shown as it is: in the question whether to replace a file of that
// name (a plain-text message box) and in the downloads window.
void tst_E2eDownloads::siteNamesShownAsTheyAre()
{
    QFETCH(QByteArray, name);
    m_file->setFileName(name);
    QString offered;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        offered = findNamed<QLineEdit>(dialog, QStringLiteral("fileNameEdit"))->text();
        const QString target = QDir(m_chosen.path()).filePath(offered);
        QFile old(target);
        if (old.open(QIODevice::WriteOnly))
            old.write("the old file");
        old.close();
        findNamed<QLineEdit>(dialog, QStringLiteral("fileNameEdit"))->setText(target);
        QTest::mouseClick(findNamed<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save),
                          Qt::LeftButton);
    });
    m_harness->messages.script({MessageSeam::Answer::Yes});
    QVERIFY(m_harness->clickElement(QStringLiteral("#get")));
    QVERIFY(BrowserHarness::waitUntil([&] { return downloadItem(); }));
    QCOMPARE(offered, QString::fromUtf8(name));
    QCOMPARE(m_harness->messages.texts(),
             QStringList(offered + QStringLiteral(" already exists. Do you want to replace it?")));
    const auto *shown = findNamed<QLabel>(*downloadItem(), QStringLiteral("downloadName"));
    QCOMPARE(shown->textFormat(), Qt::PlainText);
    QCOMPARE(shown->text(), offered);
    QCOMPARE(findNamed<QLabel>(*downloadItem(), QStringLiteral("downloadProgressText"))->textFormat(), Qt::PlainText);
    m_file->sendRest();
    QVERIFY(BrowserHarness::waitUntil([&] { return window().statusText().startsWith("Download complete"); }));
}

int main(int argc, char *argv[])
{
    // The user's home, for this test: a folder of its own, with no download folder and no
    // settings naming one, as a new account has.
    QTemporaryDir home;
    QTemporaryDir config;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    prepareWebEngine();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    tst_E2eDownloads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_downloads.moc"
