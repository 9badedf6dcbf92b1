// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class CertificateExceptions;
class QUrl;
class QWebEngineCertificateError;
class QWebEnginePage;
class QWidget;

// Answers a page's certificate errors with the user's choice: refused unless the user continues.
// A site continued to is let in for the rest of the run, in the profile's list of exceptions, and
// is never trusted with recorded values.
class CertificateGuard : public QObject {
    Q_OBJECT
public:
    CertificateGuard(QWebEnginePage &page, QWidget &dialogParent);

signals:
    // The user did not continue to the site: its certificate was refused.
    void refused(const QUrl &url);

private:
    void ask(QWebEngineCertificateError error);

    QWidget &m_dialogParent;
    CertificateExceptions &m_exceptions;
};
