// SPDX-License-Identifier: MIT
#include "shell/DownloadManager.h"

#include "dialogs/MessageSeam.h"
#include "shell/DownloadsWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

DownloadManager::DownloadManager(QWebEngineProfile &profile, QWidget &window, MessageSeam &messages)
    : QObject(&window), m_window(window), m_messages(messages), m_downloadsWindow(new DownloadsWindow(&window))
{
    connect(&profile, &QWebEngineProfile::downloadRequested, this, &DownloadManager::onRequested);
}

DownloadManager::~DownloadManager()
{
    // Its items show downloads of the profile, which may go first.
    delete m_downloadsWindow;
}

QString DownloadManager::askForFile(const QWebEngineDownloadRequest &download)
{
    QString file =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).filePath(download.suggestedFileName());
    for (;;) {
        QFileDialog dialog(&m_window, tr("Save File"), file);
        dialog.setObjectName(QStringLiteral("saveDownloadDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The question goes through the message seam like every other.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        file = dialog.selectedFiles().constFirst();
        if (!QFileInfo::exists(file)
            || m_messages.ask(tr("%1 already exists. Do you want to replace it?").arg(QFileInfo(file).fileName()),
                              tr("Save File"), MessageSeam::Buttons::YesNo, MessageSeam::Icon::Exclamation)
                   == MessageSeam::Answer::Yes)
            return file;
    }
}

void DownloadManager::onRequested(QWebEngineDownloadRequest *download)
{
    // The engine hands a download it resumes after a broken connection over once more.
    const bool resumed = m_chosenFiles.contains(download->id());
    const QString file = resumed ? m_chosenFiles.value(download->id()) : askForFile(*download);
    if (file.isEmpty()) {
        download->cancel();
        emit statusMessage(tr("Download cancelled: %1").arg(download->suggestedFileName()));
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
    default: emit statusMessage(tr("Download cancelled: %1").arg(name)); break;
    }
    onProgress();
}
