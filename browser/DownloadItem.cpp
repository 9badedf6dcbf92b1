// SPDX-License-Identifier: MIT
#include "browser/DownloadItem.h"

#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QWebEngineDownloadRequest>

DownloadItem::DownloadItem(QWebEngineDownloadRequest &download, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("downloadItem"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);

    m_name = new QLabel(download.downloadFileName(), this);
    m_name->setObjectName(QStringLiteral("downloadName"));
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    m_name->setTextFormat(Qt::PlainText);
    m_name->setToolTip(download.url().toDisplayString());
    m_progressText = new QLabel(this);
    m_progressText->setObjectName(QStringLiteral("downloadProgressText"));
    m_path = new QLabel(this);
    m_path->setObjectName(QStringLiteral("downloadPath"));
    m_path->setTextFormat(Qt::PlainText);
    m_path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_path->setWordWrap(true);
    m_path->hide();
    // It shows the engine's reason for a failure.
    m_progressText->setTextFormat(Qt::PlainText);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("downloadProgress"));
    m_progress->setRange(0, 100);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("downloadCancel"));
    m_openFolder = new QPushButton(tr("Open Folder"), this);
    m_openFolder->setObjectName(QStringLiteral("downloadOpenFolder"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_name, 0, 0, 1, 2);
    grid->addWidget(m_progress, 1, 0);
    grid->addWidget(m_cancel, 1, 1);
    grid->addWidget(m_progressText, 2, 0);
    grid->addWidget(m_openFolder, 2, 1);
    grid->addWidget(m_path, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_download)
            m_download->cancel();
    });
    connect(m_openFolder, &QPushButton::clicked, this, [this] {
        if (m_download)
            QDesktopServices::openUrl(QUrl::fromLocalFile(m_download->downloadDirectory()));
    });
    follow(download);
}

void DownloadItem::follow(QWebEngineDownloadRequest &download)
{
    if (m_download)
        m_download->disconnect(this);
    m_download = &download;
    m_id = download.id();
    connect(&download, &QWebEngineDownloadRequest::receivedBytesChanged, this, &DownloadItem::update);
    connect(&download, &QWebEngineDownloadRequest::totalBytesChanged, this, &DownloadItem::update);
    connect(&download, &QWebEngineDownloadRequest::stateChanged, this, &DownloadItem::update);
    update();
}

QString DownloadItem::progressText(const QWebEngineDownloadRequest &download)
{
    const QLocale locale;
    switch (download.state()) {
    case QWebEngineDownloadRequest::DownloadRequested: return tr("Starting");
    case QWebEngineDownloadRequest::DownloadInProgress:
        if (download.totalBytes() > 0)
            return tr("%1 of %2")
                .arg(locale.formattedDataSize(download.receivedBytes()), locale.formattedDataSize(download.totalBytes()));
        return locale.formattedDataSize(download.receivedBytes());
    case QWebEngineDownloadRequest::DownloadCompleted:
        return tr("Completed: %1").arg(locale.formattedDataSize(download.receivedBytes()));
    case QWebEngineDownloadRequest::DownloadCancelled: return tr("Cancelled");
    case QWebEngineDownloadRequest::DownloadInterrupted: return tr("Failed: %1").arg(download.interruptReasonString());
    }
    return {};
}

void DownloadItem::update()
{
    const QWebEngineDownloadRequest &download = *m_download;
    const bool running = download.state() == QWebEngineDownloadRequest::DownloadRequested
                         || download.state() == QWebEngineDownloadRequest::DownloadInProgress;
    const qint64 total = download.totalBytes();
    if (download.state() == QWebEngineDownloadRequest::DownloadCompleted)
        m_progress->setValue(100);
    else if (running && total > 0)
        m_progress->setValue(int(download.receivedBytes() * 100 / total));
    // An unknown size shows a busy bar while it runs.
    m_progress->setMaximum(running && total <= 0 ? 0 : 100);
    m_progressText->setText(progressText(download));
    m_cancel->setEnabled(running);
    const bool completed = download.state() == QWebEngineDownloadRequest::DownloadCompleted;
    if (completed)
        m_path->setText(QDir::toNativeSeparators(QDir(download.downloadDirectory()).filePath(download.downloadFileName())));
    m_path->setVisible(completed);
}
