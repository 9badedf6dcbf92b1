// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWebEnginePage>

#include <functional>

// The browser's page: it reports every navigation request, top window and frames alike, before
// the navigation leaves. It refuses only a form submission that would carry a record's values
// where they may not go.
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit WebPage(QWebEngineProfile *profile, QObject *parent = nullptr);

    // The document shown is being filled with the values of a record sent to `recordAction`:
    // until another document has loaded, a form submission to another origin, or to a site whose
    // certificate the user passed over, is refused. Page scripts cannot step around this.
    void guardSubmissions(const QString &recordAction);
    // The document shown is being checked, or filled for a dry run: until another document has
    // loaded, it sends no form.
    void holdSubmissions();
    // The guard of the document shown, empty when it has none.
    QString guardedAction() const { return m_guardedAction; }
    // Whether a load is that of a refused submission: it starts after the refusal and loads
    // nothing, so the document shown stays.
    bool isRefusedLoad(const QUrl &url) const { return !m_refusedUrl.isEmpty() && url == m_refusedUrl; }

signals:
    void navigationRequested(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame);
    // A guarded document's form submission was refused: it would have gone to `url`.
    void submissionRefused(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    // Whether a form submission of the document shown may go to the address.
    bool maySubmitTo(const QUrl &url) const;
    // A server sent the guarded submission on to another site.
    void refuseRedirect(const QUrl &url, bool isMainFrame);
    void onLoadingChanged(const QWebEngineLoadingInfo &loading);

    QString m_guardedAction;
    bool m_nextDocumentLoading = false;  // a load started after the guard: its end ends the guard
    bool m_holding = false;              // no submission at all
    bool m_submitting = false;           // a guarded submission is on its way, until its load ends
    QUrl m_refusedUrl;                   // of the refused submission, until its load ends
};
