// SPDX-License-Identifier: MIT
#pragma once

#include <QLockFile>
#include <QString>

// One data folder, one user of its web profile at a time: a window for its whole run, or one
// replay (or other run without a window) after another. Two processes on one profile lose each
// other's cookies and site data. A lock that a process left behind when it ended without
// releasing it (a crash) is taken over, and so is a lock file that holds no lock at all (a crash
// while it was written) once no process holds it. Released when destroyed.
class DataFolderLock {
public:
    enum class Result {
        Taken,
        HeldByWindow,   // a window runs on the folder
        HeldByOther,    // a run without a window uses the folder (and went on for the whole wait)
        NotALock,       // a lock file's place holds something else: a link, a folder, a file in use
        OtherComputer,  // a lock file was written by Quillset on another computer, which may still run
        Failed,         // the lock cannot be made there (no such folder, no right to write)
    };

    // Creates the data folder, for the user alone, when it is missing.
    explicit DataFolderLock(const QString &dataDir);

    // For a window's whole run: fails at once when another process uses the folder.
    Result lockForWindow();
    // For a run without a window: fails at once when a window runs on the folder, and waits up to
    // `waitMs` for another such run to end.
    Result lockForRun(int waitMs);
    void unlock();

    // What the user is told of NotALock and OtherComputer: the lock file, and what to do.
    QString problemText(Result result) const;

private:
    // Takes the lock within `waitMs`; when it stays held, says by whom: `held` for a Quillset
    // process of this computer.
    Result take(QLockFile &lock, const QString &path, int waitMs, Result held);
    // Taken when no window runs on the folder (a window's stale lock is cleared on the way).
    Result windowState();

    QString m_windowLockPath;
    QString m_profileLockPath;
    QLockFile m_windowLock;   // held by a window, beside the profile lock
    QLockFile m_profileLock;  // held by whoever uses the web profile
    QString m_problemPath;    // the lock file of the last NotALock or OtherComputer
    QString m_otherComputer;  // the computer named in it, for OtherComputer
};
