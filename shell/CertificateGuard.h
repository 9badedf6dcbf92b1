// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QUrl;
class QWebEngineCertificateError;
class QWebEnginePage;
class QWidget;

// Answers a page's certificate errors with the user's choice: refused unless the user continues.
// A site continued to is let in for the rest of the run (the engine keeps that choice in memory
// only, for every port of the host) and is never trusted with recorded values.
class CertificateGuard : public QObject {
    Q_OBJECT
public:
    CertificateGuard(QWebEnginePage &page, QWidget &dialogParent);

    // False for a page of a site whose certificate the user chose to pass over this run.
    bool isTrusted(const QUrl &url) const;

signals:
    // The user did not continue to the site: its certificate was refused.
    void refused(const QUrl &url);

private:
    void ask(QWebEngineCertificateError error);

    QWidget &m_dialogParent;
    QSet<QString> m_passedOver;  // host names
};
