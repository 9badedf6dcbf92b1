// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include "playback/DomModel.h"

class BrowserWindow;

// Times the program through its window: Go as a user gives it, the engine's loadFinished, the
// moment the window has handled a document's completion (stamped by a handler connected after
// the window's own, so it runs once the window's returns), and the moment edits sent to the page
// have been applied there.
class ProgramProbe : public QObject {
    Q_OBJECT
public:
    explicit ProgramProbe(BrowserWindow &window);

    // Puts the address into the address box and gives Go; returns the clock at Go.
    qint64 go(const QString &address);
    // Waits until the window has handled the completion of the top document at Go's address.
    bool waitHandled();
    qint64 loadedAt() const { return m_loadedAt; }
    qint64 handledAt() const { return m_handledAt; }
    // When the page agent's own report of the document at Go's address came, -1 before it.
    qint64 reportedAt() const { return m_reportedAt; }

    // Waits until the scripts the program has sent to the page so far have run there (the
    // edits of a fill among them): a script sent after them, in their world, answers after them.
    bool waitScriptsRun();
    qint64 scriptsRunAt() const { return m_scriptsRunAt; }

    // Runs a script in the page's main world, as the page's own script would.
    void runPageScript(const QString &script);
    // The result of a script in the given world of the page, waited for.
    QVariant evaluate(const QString &script, quint32 worldId);

    // Keeps every completion the window handles from now on, in order, until stopped.
    void captureCompletions(bool on);
    struct Completion {
        dom::Window window;
        QString url;
    };
    const QList<Completion> &capturedCompletions() const { return m_captured; }

private:
    BrowserWindow &m_window;
    QUrl m_awaited;
    qint64 m_loadedAt = -1;
    qint64 m_handledAt = -1;
    qint64 m_reportedAt = -1;
    qint64 m_scriptsRunAt = -1;
    bool m_capturing = false;
    QList<Completion> m_captured;
};
