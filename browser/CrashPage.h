// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QWebEnginePage>

class QLabel;
class QWebEngineView;

// What the browser shows in place of a page whose process ended: a short page that says so, with
// a button that loads the page again. Any new load takes it away.
class CrashPage : public QFrame {
    Q_OBJECT
public:
    // Stands over `view`, as a sibling of it.
    explicit CrashPage(QWebEngineView &view);

    // The words for how the page's process ended.
    static QString reasonText(QWebEnginePage::RenderProcessTerminationStatus status);

signals:
    void pageCrashed(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFor(QWebEnginePage::RenderProcessTerminationStatus status);
    void reload();

    QWebEngineView &m_view;
    QLabel *m_text = nullptr;
};
