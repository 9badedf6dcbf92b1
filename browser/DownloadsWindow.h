// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QVBoxLayout;
class QWebEngineDownloadRequest;

// The downloads of this run, newest first, each with its progress, Cancel and Open Folder.
class DownloadsWindow : public QWidget {
    Q_OBJECT
public:
    explicit DownloadsWindow(QWidget *parent = nullptr);

    // Shows a new download, or the engine's resumption of one already shown.
    void add(QWebEngineDownloadRequest &download);

private:
    QVBoxLayout *m_items = nullptr;
};
