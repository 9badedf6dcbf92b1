// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QPointer>
#include <QWebEngineDownloadRequest>

class QLabel;
class QProgressBar;
class QPushButton;

// One download in the downloads window: its file, how far it is, and Cancel and Open Folder;
// once complete, the file's full path.
class DownloadItem : public QFrame {
    Q_OBJECT
public:
    explicit DownloadItem(QWebEngineDownloadRequest &download, QWidget *parent = nullptr);

    quint32 downloadId() const { return m_id; }
    // The engine hands a download it resumes over in a request of its own: the item follows it.
    void follow(QWebEngineDownloadRequest &download);

    // How far the download is, in words: "1.2 MB of 4 MB", "Completed", "Cancelled", "Failed: …".
    static QString progressText(const QWebEngineDownloadRequest &download);

private:
    void update();

    QPointer<QWebEngineDownloadRequest> m_download;
    quint32 m_id = 0;
    QLabel *m_name = nullptr;
    QLabel *m_progressText = nullptr;
    QLabel *m_path = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_openFolder = nullptr;
};
