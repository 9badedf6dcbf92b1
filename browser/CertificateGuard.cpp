// SPDX-License-Identifier: MIT
#include "browser/CertificateGuard.h"

#include "browser/CertificateExceptions.h"
#include "browser/CertificateQuestion.h"

#include <QTimer>
#include <QWebEnginePage>

CertificateGuard::CertificateGuard(QWebEnginePage &page, QWidget &dialogParent)
    : QObject(&page), m_dialogParent(dialogParent), m_exceptions(CertificateExceptions::of(*page.profile()))
{
    // The question waits for the user outside the engine's call.
    connect(&page, &QWebEnginePage::certificateError, this, [this](QWebEngineCertificateError error) {
        error.defer();
        QTimer::singleShot(0, this, [this, error] { ask(error); });
    });
}

void CertificateGuard::ask(QWebEngineCertificateError error)
{
    CertificateQuestion question(error, &m_dialogParent);
    if (error.isOverridable() && question.exec() == QDialog::Accepted) {
        m_exceptions.passOver(error.url());
        error.acceptCertificate();
        return;
    }
    if (!error.isOverridable())
        question.exec();
    error.rejectCertificate();
    emit refused(error.url());
}
