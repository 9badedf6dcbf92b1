// SPDX-License-Identifier: MIT
#pragma once

#include "browser/NavigationEvent.h"
#include "playback/PageFormList.h"

#include <QHash>
#include <QObject>

class MessageSeam;
class RecordList;

// Recording: while Auto Record is on and recording is armed, a navigation that submits a form
// listed on the page becomes a temporary record. The page form list is filled from every
// completed document and from forms that appear later; Go arms recording, and every automatic
// fill disarms it.
class Recorder : public QObject {
    Q_OBJECT
public:
    Recorder(RecordList &temporaryList, MessageSeam &messages, QObject *parent = nullptr);

    bool isAutoRecording() const { return m_autoRecord; }
    void setAutoRecord(bool on);
    bool isArmed() const { return m_armed; }
    // Go: an empty page form list and recording armed.
    void rearm();
    void disarm();
    // Auto Record is on and recording armed: submissions become records.
    bool isRecording() const { return m_autoRecord && m_armed; }
    void forgetPageForms() { m_pageForms.clear(); }
    const PageFormList &pageForms() const { return m_pageForms; }

    // A completed document: its forms join the page form list.
    void addDocument(const dom::Window &window, const QString &url);
    // A completed document listed once recording began on it, with its frames.
    void addListedDocument(const dom::Window &window);
    // Forms that appeared in a document after it completed.
    void addForms(const QString &url, const QList<dom::Form> &forms);
    // A navigation about to leave: recorded when it submits a listed form.
    void onNavigation(const NavigationEvent &navigation);
    // What a submission being recorded sent, and its submitting document, read after its
    // navigation began.
    void onSubmissionRead(int submissionId, const QByteArray &postData, const dom::Window &window);

signals:
    void recordingChanged(bool recording);
    // The user asked to see the temporary record just made, keyed `key`.
    void editRequested(const QString &key);
    void statusMessage(const QString &text);

private:
    // A submission that will be a record once its document is read.
    struct Pending {
        NavigationEvent navigation;
        QString pageUrl;
        QString action;
        QString postData;
    };

    void setState(bool autoRecord, bool armed);
    // The entry of the page form list a submission to `address` belongs to; -1 when none. A
    // page with frames takes a form's submission whose action matches none of its forms.
    int entryFor(const QString &address, bool isFormSubmission) const;
    void record(const Pending &submission, const dom::Window &window);
    void offerToEdit(const QString &key);

    RecordList &m_temporaryList;
    MessageSeam &m_messages;
    PageFormList m_pageForms;
    QHash<int, Pending> m_pending;
    bool m_autoRecord = false;
    bool m_armed = false;
    int m_temporaryRecordCount = 0;  // records made this run: they are named and keyed by it
};
