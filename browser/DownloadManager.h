// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class DownloadsWindow;
class MessageSeam;
class ProgramSettings;
class QWebEngineDownloadRequest;
class QWebEngineProfile;
class QWidget;

// The profile's downloads: each asks where to save, in a file dialog opened in the folder last
// saved to (kept between runs in the settings file), else in the user's download folder, made
// when missing, with the name the site suggests; then it shows in the downloads window and,
// while it runs, in the status bar. The engine writes to a file of its own beside the chosen one
// (name.download), gives it the chosen name only when the download is complete, and removes it
// when the download is cancelled or fails.
class DownloadManager : public QObject {
    Q_OBJECT
public:
    // settings: where the last folder is kept.
    DownloadManager(QWebEngineProfile &profile, QWidget &window, MessageSeam &messages, ProgramSettings &settings);
    ~DownloadManager() override;

    DownloadsWindow &downloadsWindow() const { return *m_downloadsWindow; }
    // The window again, once closed: the downloads of this run stay in it.
    void showDownloadsWindow();

signals:
    void statusMessage(const QString &text);

private:
    void onRequested(QWebEngineDownloadRequest *download);
    // The file the user chooses for the download (replacing one only after a yes); empty when
    // the user cancels.
    QString askForFile(const QWebEngineDownloadRequest &download);
    // Where the save dialog opens: the folder last saved to while it is there.
    QString startFolder() const;
    void rememberFolder(const QString &folder);
    void onProgress();
    void onFinished(QWebEngineDownloadRequest *download);

    QWidget &m_window;
    MessageSeam &m_messages;
    ProgramSettings &m_settings;
    QString m_lastFolder;  // held here too: a settings file that cannot be written keeps it for the run
    DownloadsWindow *m_downloadsWindow = nullptr;
    QList<QPointer<QWebEngineDownloadRequest>> m_running;
    QHash<quint32, QString> m_chosenFiles;  // by download id: a resumed download asks nothing again
};
