#pragma once

#include "records/RecordList.h"
#include "records/RecordSession.h"

#include <QObject>
#include <QTimer>

#include <memory>

class MessageSeam;
class Player;
class QWebEngineLoadingInfo;
class QWebEngineProfile;
class Recorder;
class WebView;

// Plays one record without a window: its page is loaded in the program's own web profile, filled
// as playback fills it in auto-click mode, and the replay ends at the page the submission
// reaches. Recording stays off.
class Replay : public QObject {
    Q_OBJECT
public:
    // How a replay ended; the values are the command line's exit codes.
    enum Outcome {
        Sent = 0,
        NoSuchRecord = 2,
        PageNotLoaded = 3,
        FormNotFound = 4,
        NothingToClick = 5,
        TimedOut = 6,
        HttpError = 7,
        PageCrashed = 10,
    };
    Q_ENUM(Outcome)

    Replay(const QString &dataDir, MessageSeam &messages, QObject *parent = nullptr);
    ~Replay() override;

    void start(const RecordSession &record, int timeoutSeconds);

signals:
    // What happened, in a line for the user: the reached address and its HTTP status when sent.
    void finished(Replay::Outcome outcome, const QString &line);

private:
    void onLoadingChanged(const QWebEngineLoadingInfo &loading);
    void finish(Outcome outcome, const QString &line);

    QWebEngineProfile *m_profile = nullptr;
    WebView *m_view = nullptr;
    RecordList m_permanent;
    RecordList m_temporary;
    Recorder *m_recorder = nullptr;
    Player *m_player = nullptr;
    QTimer m_timeout;
    RecordSession m_record;
    bool m_submitted = false;
    bool m_finished = false;
};
