#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;
class QPushButton;
class QWebEngineDownloadRequest;

// One download in the downloads window: its file, how far it is, and Cancel and Open Folder.
class DownloadItem : public QFrame {
    Q_OBJECT
public:
    explicit DownloadItem(QWebEngineDownloadRequest &download, QWidget *parent = nullptr);

    // How far the download is, in words: "1.2 MB of 4 MB", "Completed", "Cancelled", "Failed: …".
    static QString progressText(const QWebEngineDownloadRequest &download);

private:
    void update();

    QWebEngineDownloadRequest &m_download;
    QLabel *m_name = nullptr;
    QLabel *m_progressText = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_openFolder = nullptr;
};
