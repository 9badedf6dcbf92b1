#pragma once

#include "playback/PageFormList.h"
#include "records/FieldList.h"
#include "shell/NavigationEvent.h"

#include <QObject>

class MessageSeam;
class RecordList;

// Recording: while Auto Record is on and recording is armed, a navigation that submits a form
// listed on the page becomes a temporary record. The page form list is filled from every
// completed document; Go arms recording, and every automatic fill disarms it.
class Recorder : public QObject {
    Q_OBJECT
public:
    Recorder(RecordList &temporaryList, MessageSeam &messages, QObject *parent = nullptr);

    bool isAutoRecording() const { return m_autoRecord; }
    void setAutoRecord(bool on) { m_autoRecord = on; }
    bool isArmed() const { return m_armed; }
    // Go: an empty page form list and recording armed.
    void rearm();
    void disarm() { m_armed = false; }
    void forgetPageForms() { m_pageForms.clear(); }
    const PageFormList &pageForms() const { return m_pageForms; }
    // The temporary records made this run; they are named and keyed by this count.
    int temporaryRecordCount() const { return m_temporaryRecordCount; }

    // A completed document: its forms join the page form list.
    void addDocument(const dom::Window &window, const QString &url);
    // A navigation about to leave: recorded when it submits a listed form.
    void onNavigation(const NavigationEvent &navigation);

signals:
    // The user asked to see the temporary record just made, keyed `key`.
    void editRequested(const QString &key);
    void statusMessage(const QString &text);

private:
    void createTemporaryRecord(const NavigationEvent &navigation, const QString &pageUrl, const QString &action,
                               QString postData);
    void offerToEdit(const QString &key);

    RecordList &m_temporaryList;
    MessageSeam &m_messages;
    PageFormList m_pageForms;
    FieldList m_fields;
    bool m_autoRecord = false;
    bool m_armed = false;
    int m_temporaryRecordCount = 0;
};
