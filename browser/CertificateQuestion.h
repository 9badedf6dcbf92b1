// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QWebEngineCertificateError>

// The question a site with a certificate that cannot be trusted raises: what is wrong, in words,
// with the site's name. Going back is the default; continuing is the deliberate second choice,
// and only offered where the engine allows it. Accepted means continue.
class CertificateQuestion : public QDialog {
    Q_OBJECT
public:
    CertificateQuestion(const QWebEngineCertificateError &error, QWidget *parent = nullptr);

    // What is wrong with a certificate, as a user can follow it.
    static QString reasonText(QWebEngineCertificateError::Type type);
};
