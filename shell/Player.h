#pragma once

#include "playback/DomModel.h"
#include "playback/FormWait.h"
#include "records/FieldList.h"

#include <QObject>
#include <QString>

#include <functional>

class MessageSeam;
class RecordList;
class Recorder;
class WebView;
struct NavigationEvent;
struct RecordSession;

// Playback: when a document completes at the address of a permanent form record, the form is
// filled from the record (after a question, when the prompt is on) and, in auto-click mode,
// submitted. A form the page builds later is waited for a while. Go to takes the user to the page
// of the selected record.
class Player : public QObject {
    Q_OBJECT
public:
    enum class FillMode { AutoClick, ManualClick, NoFill };

    // Plays the first form record of `permanent` whose page has completed.
    Player(const RecordList &permanent, Recorder &recorder, WebView &view, MessageSeam &messages,
           QObject *parent = nullptr);

    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode) { m_fillMode = mode; }
    bool promptsBeforeFill() const { return m_promptBeforeFill; }
    void setPromptBeforeFill(bool on) { m_promptBeforeFill = on; }

    // Tells whether a page may get recorded values at all; a page it refuses is never filled.
    void setTrustCheck(std::function<bool(const QString &url)> isTrusted) { m_isTrusted = std::move(isTrusted); }

    // Go: playback is on from the first Go, and the next document may be filled whatever came before.
    void restart();
    bool isActive() const { return m_active; }
    // The document that completed last; a document at the same address is not filled again.
    QString lastCompletedUrl() const { return m_lastCompletedUrl; }
    // A recorded form is being waited for.
    bool isWaitingForForm() const { return m_wait.isWaiting(); }

    void onDocumentComplete(const dom::Window &window, const QString &url);
    void onDocumentChanged(const QList<int> &framePath);
    // A navigation of the whole page ends a wait for a form.
    void onNavigation(const NavigationEvent &navigation);
    // Go to: asks, then asks the window to go to the page of the list's selected record.
    void goToSelectedRecord(const RecordList &list);

signals:
    void goToRequested(const QString &url);
    void statusMessage(const QString &text);
    // How a fill ended: the form was filled (and, in auto-click mode, its click made); nothing
    // could be clicked; the form never came.
    void formFilled();
    void autoClickFailed();
    void formNotFound();

private:
    // Whether a document completing at this address is filled.
    bool fillsAt(const QString &url) const;
    // Whether the trust check lets the page be filled; says so in the status bar when it does not.
    bool mayFill(const QString &url);
    void read(const QList<int> &framePath, const RecordSession &record, bool waitForForm);
    // A read of the window for the record: filled, or waited on when `waitForForm`.
    void onRead(const dom::Window &window, const RecordSession &record, bool waitForForm);
    // Fills the window's form from the record; false when the window holds none of it.
    bool fill(const dom::Window &window, const RecordSession &record, bool secondTry);
    void stopWaiting();

    const RecordList &m_permanent;
    Recorder &m_recorder;
    WebView &m_view;
    MessageSeam &m_messages;
    FieldList m_fields;
    FormWait m_wait;
    FillMode m_fillMode = FillMode::AutoClick;
    bool m_promptBeforeFill = true;
    bool m_active = false;
    bool m_reading = false;         // a read of the waited-on document is on its way
    bool m_changedMeanwhile = false;
    QString m_lastCompletedUrl;
    std::function<bool(const QString &url)> m_isTrusted;
};

inline const QString kUntrustedPageText =
    QStringLiteral("This site's certificate is not trusted: Quillset fills no form from a record here.");
inline const QString kFormNotFoundText = QStringLiteral("The recorded form was not found on this page.");
