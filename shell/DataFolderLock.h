// SPDX-License-Identifier: MIT
#pragma once

#include <QLockFile>
#include <QString>

// One data folder, one user of its web profile at a time: a window for its whole run, or one
// replay (or other run without a window) after another. Two processes on one profile lose each
// other's cookies and site data. A lock that a process left behind when it ended without
// releasing it (a crash) is taken over. Released when destroyed.
class DataFolderLock {
public:
    enum class Result {
        Taken,
        HeldByWindow,  // a window runs on the folder
        HeldByOther,   // a run without a window uses the folder (and went on for the whole wait)
        Failed,        // the lock cannot be made there (no such folder, no right to write)
    };

    explicit DataFolderLock(const QString &dataDir);

    // For a window's whole run: fails at once when another process uses the folder.
    Result lockForWindow();
    // For a run without a window: fails at once when a window runs on the folder, and waits up to
    // `waitMs` for another such run to end.
    Result lockForRun(int waitMs);
    void unlock();

private:
    bool windowRuns() const;

    QString m_windowLockPath;
    QLockFile m_windowLock;   // held by a window, beside the profile lock
    QLockFile m_profileLock;  // held by whoever uses the web profile
};
