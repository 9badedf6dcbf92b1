// SPDX-License-Identifier: MIT
#pragma once

#include "playback/DomModel.h"
#include "playback/FormWait.h"
#include "playback/WalkContext.h"
#include "storage/RecordSecrets.h"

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
// submitted; only on the record's own site, and only when the form still sends to where it was
// recorded to. A form the page builds later is waited for a while. Go to takes the user to the page
// of the selected record.
class Player : public QObject {
    Q_OBJECT
public:
    enum class FillMode { AutoClick, ManualClick, NoFill };

    // Plays the first form record of `permanent` whose page has completed.
    Player(const RecordList &permanent, Recorder &recorder, WebView &view, MessageSeam &messages, QObject *parent = nullptr);

    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode) { m_fillMode = mode; }
    bool promptsBeforeFill() const { return m_promptBeforeFill; }
    void setPromptBeforeFill(bool on) { m_promptBeforeFill = on; }
    // Fills and clicks nothing: formChecked tells how the page's form fits the record.
    void setCheckOnly(bool on) { m_checkOnly = on; }
    // Fills, and stops before the click: formReadyToSend tells what would be clicked.
    void setStopBeforeClick(bool on) { m_stopBeforeClick = on; }
    // Clicks even when a field the user gave found no control on the page, for a user who knows.
    void setSendAnyway(bool on) { m_sendAnyway = on; }

    // Reads the passwords that the desktop keyring keeps for a record; a record that has some is
    // filled only once they are back.
    using SecretFetch = std::function<void(const RecordSession &record, QObject *context, RecordSecrets::Done done)>;
    void setSecretFetch(SecretFetch fetch) { m_fetchSecrets = std::move(fetch); }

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
    // A filled form was not sent, or is not to be: it would have gone to `url`.
    void onSendRefused(const QString &url);
    // Go to: asks, then asks the window to go to the page of the list's selected record.
    void goToSelectedRecord(const RecordList &list);

    // "Not sent: this page no longer has the recorded field pw.", for these names.
    static QString notSentText(const QStringList &missing);

signals:
    void goToRequested(const QString &url);
    void statusMessage(const QString &text);
    // How a fill ended: the form was filled (and, in auto-click mode, its click made); nothing
    // could be clicked; the form never came.
    void formFilled();
    void autoClickFailed();
    void formNotFound();
    // The recorded form was found, but it now sends to another origin than the record's Action:
    // nothing was filled or clicked.
    void sendsElsewhere(const QString &origin);
    // The form was filled, but the fields the user gave of these names found no control on the
    // page: nothing was clicked.
    void recordDoesNotFit(const QStringList &missing);
    void formChecked(const FormFit &fit, const QString &destination);
    // A fill found the record's fields on the page: some under new names (`renamed`), or every one
    // by its name in a record that kept no descriptions. `fields` is what each is on the page now
    // (encoded descriptions), for the record to take, with the new names, if the user wants it.
    void fieldsFound(const RecordSession &record, const QList<RenamedField> &renamed, const QString &fields);
    // `clickTarget` is -1 for a recorded click found by its description: the form of index `form`
    // is what it sends.
    void formReadyToSend(const QList<int> &framePath, int clickTarget, int form, const QString &destination);
    // The keyring did not give the record's passwords (absent, refused, or no entry): nothing filled.
    void secretsUnavailable(const QString &text);

private:
    // Whether a document completing at this address is filled.
    bool fillsAt(const QString &url) const;
    // Asks the user about the first record of the document read, if its site may have it.
    void offer(const dom::Window &window);
    void read(const QList<int> &framePath, std::function<void(const dom::Window &)> done);
    // Reads the waited-on document again.
    void readAgain(const QList<int> &framePath, const RecordSession &record);
    // False for a site whose certificate the user passed over: it never gets recorded values.
    bool isTrusted(const QString &url) const;
    // Whether the trust check lets the page be filled; says so in the status bar when it does not.
    bool mayFill(const QString &url);
    // Plays the record on the window once its passwords are back from the keyring.
    void playWithSecrets(const dom::Window &window, const RecordSession &record);
    // Whether a form found for the record may be filled, as it would be sent to `destination`;
    // says so in the status bar when it may not.
    bool maySendTo(const QString &destination, const RecordSession &record);
    // From here on the filled documents' forms are sent only where the record was sent; in a dry
    // run, nowhere.
    void guardSending(const dom::EditList &edits, const RecordSession &record);

    // A read of the window for the record: filled, or waited on when `waitForForm`.
    void onRead(const dom::Window &window, const RecordSession &record, bool waitForForm);
    // Fills the window's form from the record, in documents of the record page's origin only, and
    // only when the form is sent to the origin of the record's Action; false when the window
    // holds none of it.
    bool fill(const dom::Window &window, const RecordSession &record, bool secondTry);
    // The walk of a check; false when the window holds none of the record's form.
    bool check(const dom::Window &window, const RecordSession &record);
    // Tells of the fields a fill found under new names, or described for the first time.
    void tellFieldsFound(const RecordSession &record, const WalkContext &context);
    void stopWaiting();

    const RecordList &m_permanent;
    Recorder &m_recorder;
    WebView &m_view;
    MessageSeam &m_messages;
    FormWait m_wait;
    FillMode m_fillMode = FillMode::AutoClick;
    bool m_promptBeforeFill = true;
    bool m_checkOnly = false;
    bool m_stopBeforeClick = false;
    bool m_sendAnyway = false;
    bool m_active = false;
    bool m_reading = false;  // a read of the waited-on document is on its way
    bool m_changedMeanwhile = false;
    QString m_lastCompletedUrl;
    QString m_guardedAction;  // the Action of the record filled last
    SecretFetch m_fetchSecrets;
    int m_pageSerial = 0;  // a new page makes an answer of the keyring about the old one late
};

// Shown through Player::tr(), with the names of the fields missing.
inline constexpr char kNotSentText[] =
    QT_TRANSLATE_NOOP("Player", "Not sent: this page no longer has the recorded field %1.");
inline constexpr char kNotSentManyText[] =
    QT_TRANSLATE_NOOP("Player", "Not sent: this page no longer has the recorded fields %1.");
// Shown through Player::tr().
inline constexpr char kFormNotFoundText[] = QT_TRANSLATE_NOOP("Player", "The recorded form was not found on this page.");
inline constexpr char kUntrustedPageText[] =
    QT_TRANSLATE_NOOP("Player", "This site's certificate is not trusted: Quillset fills no form from a record here.");
