// SPDX-License-Identifier: MIT
#pragma once

#include "storage/SessionFolder.h"

#include <QObject>
#include <QString>

class MessageSeam;
class RecordPanel;

// Keeps the permanent records in the session folder, one file each: loads them at start-up,
// moves a temporary record to the permanent list, deletes records, and writes a record's file
// whenever a permanent record changes. Every failed file operation is told to the user.
class RecordManager : public QObject {
    Q_OBJECT
public:
    RecordManager(RecordPanel &panel, MessageSeam &messages, QObject *parent = nullptr);

    // Opens (and makes, when missing) the session folder and loads it into the permanent list.
    void loadPermanentRecords(const QString &sessionPath);
    // Move Record to Permanent: the selected record of the current list.
    void moveSelectedToPermanent();
    // Delete: the selected record of the current list, after a question for a permanent one.
    void deleteSelected();
    // Writes a permanent record's file; on failure tells the user and returns false.
    bool saveRecordFile(const RecordSession &record, const QString &previousUrl = {});
    bool saveHomePage(const QString &address);

signals:
    void homePageLoaded(const QString &address);
    void movedToPermanent();
    void statusMessage(const QString &text);

private:
    // Tells the user that a file operation failed, naming the file and the reason.
    void tellFileFailure(const QString &what, const FileResult &result);

    RecordPanel &m_panel;
    MessageSeam &m_messages;
    SessionFolder m_folder;
};
