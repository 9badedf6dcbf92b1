// SPDX-License-Identifier: MIT
#include "browser/DownloadManager.h"

#include "browser/DownloadsWindow.h"
#include "dialogs/MessageSeam.h"
#include "records/Logging.h"
#include "storage/ProgramSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace {

const QString kLastFolderKey = QStringLiteral("Downloads/LastFolder");
// Told when the user chose no file, and when the engine ends a download unfinished.
const char *const kDownloadCancelled = QT_TRANSLATE_NOOP("DownloadManager", "Download cancelled: %1");

// The desktop's download folder. A new account may not have it yet, and a file dialog opened on a
// folder that is not there opens in the working folder instead.
QString downloadFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!folder.isEmpty() && QDir().mkpath(folder))
        return folder;
    qCWarning(lcStorage) << "the download folder" << folder << "cannot be made: downloads start in the home folder";
    return QDir::homePath();
}

}  // namespace

DownloadManager::DownloadManager(QWebEngineProfile &profile, QWidget &window, MessageSeam &messages,
                                 ProgramSettings &settings)
    : QObject(&window), m_window(window), m_messages(messages), m_settings(settings),
      m_lastFolder(settings.value(kLastFolderKey).toString()), m_downloadsWindow(new DownloadsWindow(&window))
{
    connect(&profile, &QWebEngineProfile::downloadRequested, this, &DownloadManager::onRequested);
}

DownloadManager::~DownloadManager()
{
    // Its items show downloads of the profile, which may go first.
    delete m_downloadsWindow;
}

void DownloadManager::showDownloadsWindow()
{
    m_downloadsWindow->show();
    m_downloadsWindow->raise();
    m_downloadsWindow->activateWindow();
}

QString DownloadManager::startFolder() const
{
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    return downloadFolder();
}

void DownloadManager::rememberFolder(const QString &folder)
{
    m_lastFolder = folder;
    if (!m_settings.write({{kLastFolderKey, folder}}))
        qCWarning(lcStorage) << "the last download folder is kept for this run only";
}

QString DownloadManager::askForFile(const QWebEngineDownloadRequest &download)
{
    const QString title = tr("Save File");
    QString file = QDir(startFolder()).filePath(download.suggestedFileName());
    for (;;) {
        QFileDialog dialog(&m_window, title, file);
        dialog.setObjectName(QStringLiteral("saveDownloadDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The question goes through the message seam like every other.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        file = dialog.selectedFiles().constFirst();
        if (!QFileInfo::exists(file)
            || m_messages.ask(tr("%1 already exists. Do you want to replace it?").arg(QFileInfo(file).fileName()), title,
                              MessageSeam::Buttons::YesNo, MessageSeam::Icon::Exclamation)
                   == MessageSeam::Answer::Yes) {
            rememberFolder(QFileInfo(file).absolutePath());
            return file;
        }
    }
}

void DownloadManager::onRequested(QWebEngineDownloadRequest *download)
{
    // The engine hands a download it resumes after a broken connection over once more.
    const bool resumed = m_chosenFiles.contains(download->id());
    const QString file = resumed ? m_chosenFiles.value(download->id()) : askForFile(*download);
    if (file.isEmpty()) {
        download->cancel();
        emit statusMessage(tr(kDownloadCancelled).arg(download->suggestedFileName()));
        return;
    }
    const QFileInfo chosen(file);
    download->setDownloadDirectory(chosen.absolutePath());
    download->setDownloadFileName(chosen.fileName());
    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this, &DownloadManager::onProgress);
    connect(download, &QWebEngineDownloadRequest::totalBytesChanged, this, &DownloadManager::onProgress);
    connect(download, &QWebEngineDownloadRequest::stateChanged, this, [this, download] { onFinished(download); });
    download->accept();
    m_chosenFiles.insert(download->id(), file);
    m_running.removeIf([download](const QPointer<QWebEngineDownloadRequest> &running) {
        return !running || running->id() == download->id();
    });
    m_running.append(download);
    m_downloadsWindow->add(*download);
    // Shown, not made active: the user may be typing in the page.
    if (!resumed) {
        m_downloadsWindow->show();
        m_downloadsWindow->raise();
    }
    onProgress();
}

void DownloadManager::onProgress()
{
    m_running.removeAll(nullptr);
    if (m_running.isEmpty())
        return;  // a finished download's last figures: its end was told
    qint64 received = 0;
    qint64 total = 0;
    for (const QPointer<QWebEngineDownloadRequest> &download : std::as_const(m_running)) {
        received += download->receivedBytes();
        total += qMax<qint64>(download->totalBytes(), 0);
    }
    const QString what =
        m_running.size() == 1 ? m_running.constFirst()->downloadFileName() : tr("%n files", nullptr, int(m_running.size()));
    if (total > 0)
        emit statusMessage(tr("Downloading %1: %2%").arg(what).arg(received * 100 / total));
    else
        emit statusMessage(tr("Downloading %1…").arg(what));
}

void DownloadManager::onFinished(QWebEngineDownloadRequest *download)
{
    // An interrupted download is not finished for the engine, which could resume it; here it is.
    if (download->state() == QWebEngineDownloadRequest::DownloadRequested
        || download->state() == QWebEngineDownloadRequest::DownloadInProgress)
        return;
    if (!m_running.removeAll(download))
        return;  // its end was told already
    m_chosenFiles.remove(download->id());
    const QString name = download->downloadFileName();
    switch (download->state()) {
    case QWebEngineDownloadRequest::DownloadCompleted: emit statusMessage(tr("Download complete: %1").arg(name)); break;
    case QWebEngineDownloadRequest::DownloadInterrupted:
        emit statusMessage(tr("Download failed: %1 (%2)").arg(name, download->interruptReasonString()));
        break;
    default: emit statusMessage(tr(kDownloadCancelled).arg(name)); break;
    }
    onProgress();
}
