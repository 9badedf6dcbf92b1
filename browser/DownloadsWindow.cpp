// SPDX-License-Identifier: MIT
#include "browser/DownloadsWindow.h"

#include "browser/DownloadItem.h"

#include <QScrollArea>
#include <QVBoxLayout>

DownloadsWindow::DownloadsWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("downloadsWindow"));
    setWindowTitle(tr("Downloads"));

    auto *list = new QWidget;
    m_items = new QVBoxLayout(list);
    m_items->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);
    resize(460, 300);
}

void DownloadsWindow::add(QWebEngineDownloadRequest &download)
{
    for (DownloadItem *item : findChildren<DownloadItem *>()) {
        if (item->downloadId() == download.id()) {
            item->follow(download);
            return;
        }
    }
    m_items->insertWidget(0, new DownloadItem(download));
}
