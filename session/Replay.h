// SPDX-License-Identifier: MIT
#pragma once

#include "playback/FormCheck.h"
#include "records/RecordSession.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

class MessageSeam;
class Player;
class QWebEngineLoadingInfo;
class QWebEngineNewWindowRequest;
class QWebEngineProfile;
class RecordSecrets;
class RecordStore;
class WebPage;
class WebView;

// Plays one record without a window: its page is loaded in the program's own web profile, filled
// as playback fills it in auto-click mode, and the replay ends at the page the submission
// reaches. Recording stays off. A dry run fills and stops before the click; a check fills
// nothing and can be started again, record after record, in the one engine.
class Replay : public QObject {
    Q_OBJECT
public:
    enum class Mode { Send, DryRun, Check };

    // How a replay ended; the values are the command line's exit codes.
    enum Outcome {
        Sent = 0,  // in a dry run: filled, and ready to send
        NoSuchRecord = 2,
        PageNotLoaded = 3,
        FormNotFound = 4,
        NothingToClick = 5,
        TimedOut = 6,
        HttpError = 7,
        SendsElsewhere = 8,
        PageElsewhere = 9,
        FolderInUse = 10,
        DoesNotFit = 11,  // a field the user gave found no control on the page: nothing was sent
        PageCrashed = 12,
        KeyringUnavailable = 13,  // the desktop keyring did not give the record's passwords
    };
    Q_ENUM(Outcome)

    // The records' passwords that the desktop keyring keeps come from it.
    Replay(const QString &dataDir, MessageSeam &messages, QObject *parent = nullptr);
    ~Replay() override;  // out of line: WebView is complete there

    // Before the first start. A dry run shows the values of password boxes only when asked.
    void setMode(Mode mode, bool showValues = false);
    // Sends (or, in a dry run, tells) all the same when the record no longer fits its page.
    void setSendAnyway(bool on);
    // `sessionFile` is the record's file, under whose name the keyring keeps its passwords.
    void start(const RecordSession &record, int timeoutSeconds, const QString &sessionFile = {});

signals:
    // What happened, in a line for the user: the reached address and its HTTP status when sent;
    // in a dry run, the method and destination, then the entries that would be sent, a line each.
    // The control characters of what these lines show are escaped (escapeControls).
    void finished(Replay::Outcome outcome, const QString &line);
    // A check ended (instead of finished).
    void checked(const FormCheck &check);
    // The fill found recorded fields under new names: a line for the user that says which.
    void fieldsRenamed(const QString &line);

private:
    void onLoadingChanged(const QWebEngineLoadingInfo &loading);
    // The outcome of a sent form, told by the load of its answer, in the page or a window of its own.
    void onAnswerLoaded(const QWebEngineLoadingInfo &loading);
    // A form sent to a new window: its answer loads in a page of its own that no one sees.
    void openAnswerWindow(QWebEngineNewWindowRequest &request);
    // A form sent to a frame: its answer is the frame's next document (the engine tells no
    // frame's HTTP status).
    void onFrameAnswer(const dom::Window &frame);
    // Whether the answer came from the site the record was made on or sent to.
    bool answeredHome(const QUrl &url) const;
    void onDocumentComplete(const dom::Window &window, const QString &url);
    void onReadyToSend(const QList<int> &framePath, int clickTarget, int form, const QString &destination);
    void finish(Outcome outcome, const QString &line);
    void finishCheck(FormCheck::Result result);

    // The view, and its page, go before their profile.
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<WebView> m_view;
    std::unique_ptr<WebPage> m_answerWindow;
    RecordStore *m_records = nullptr;  // its permanent list holds the record played
    Player *m_player = nullptr;
    QTimer m_timeout;
    RecordSession m_record;
    QString m_sessionFile;
    std::unique_ptr<RecordSecrets> m_secrets;
    Mode m_mode = Mode::Send;
    bool m_showValues = false;
    bool m_submitted = false;
    bool m_finished = false;
    bool m_played = false;        // a document of the record's page completed
    bool m_topNavigated = false;  // the top window went on since then: its frames tell no answer
    bool m_loadFinished = false;
    bool m_checkPending = false;  // the check ended before its page's load told its status
    FormCheck m_check;
    QElapsedTimer m_clock;
};
