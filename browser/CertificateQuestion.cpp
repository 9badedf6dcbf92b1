// SPDX-License-Identifier: MIT
#include "browser/CertificateQuestion.h"

#include "records/AddressHelpers.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel *paragraph(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

QString CertificateQuestion::reasonText(QWebEngineCertificateError::Type type)
{
    switch (type) {
    case QWebEngineCertificateError::CertificateAuthorityInvalid:
        return tr("Its certificate was not issued by an authority this computer trusts; the site may have made it "
                  "itself (a self-signed certificate).");
    case QWebEngineCertificateError::CertificateCommonNameInvalid:
        return tr("Its certificate was issued for another name than this site's.");
    case QWebEngineCertificateError::CertificateDateInvalid:
        return tr("Its certificate has expired or is not valid yet (check the computer's date and time too).");
    case QWebEngineCertificateError::CertificateRevoked:
        return tr("Its certificate has been withdrawn by the authority that issued it.");
    case QWebEngineCertificateError::CertificateWeakSignatureAlgorithm:
    case QWebEngineCertificateError::CertificateWeakKey:
        return tr("Its certificate is protected by cryptography too weak to be relied on.");
    case QWebEngineCertificateError::CertificateValidityTooLong:
        return tr("Its certificate is valid for longer than certificates may be.");
    case QWebEngineCertificateError::SslObsoleteVersion:
        return tr("The site uses an obsolete version of the secure connection.");
    case QWebEngineCertificateError::CertificateNameConstraintViolation:
    case QWebEngineCertificateError::CertificateNonUniqueName:
        return tr("Its certificate names the site in a way its issuer may not.");
    case QWebEngineCertificateError::CertificateKnownInterceptionBlocked:
        return tr("Its certificate is known to be used for reading other people's connections.");
    default: return tr("Its certificate cannot be checked or is not valid.");
    }
}

CertificateQuestion::CertificateQuestion(const QWebEngineCertificateError &error, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("certificateQuestion"));
    setWindowTitle(tr("Untrusted Site"));
    const QString site = displayHost(error.url().toString());

    auto *icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto *heading = paragraph(tr("The connection to %1 cannot be trusted.").arg(site), this);
    heading->setObjectName(QStringLiteral("certificateHeading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto *reason = paragraph(reasonText(error.type()), this);
    reason->setObjectName(QStringLiteral("certificateReason"));
    auto *risk = paragraph(tr("Someone may be posing as %1 to read what you send it, passwords included.").arg(site), this);
    auto *engine = paragraph(tr("The browser reports: %1").arg(error.description()), this);
    engine->setEnabled(false);

    auto *text = new QVBoxLayout;
    text->addWidget(heading);
    text->addWidget(reason);
    text->addWidget(risk);
    text->addWidget(engine);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *back = buttons->addButton(tr("Go Back"), QDialogButtonBox::RejectRole);
    back->setObjectName(QStringLiteral("goBackButton"));
    back->setDefault(true);
    back->setFocus();
    if (error.isOverridable()) {
        text->addWidget(paragraph(tr("If you continue, Quillset accepts this certificate until Quillset is closed, "
                                     "and never fills a form from a record on this site."),
                                  this));
        QPushButton *onward = buttons->addButton(tr("Continue to this site for this run"), QDialogButtonBox::AcceptRole);
        onward->setObjectName(QStringLiteral("continueButton"));
        onward->setAutoDefault(false);
    } else {
        text->addWidget(paragraph(tr("This error cannot be passed over."), this));
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *body = new QHBoxLayout;
    body->addWidget(icon);
    body->addSpacing(8);
    body->addLayout(text, 1);
    auto *column = new QVBoxLayout(this);
    column->addLayout(body);
    column->addSpacing(8);
    column->addWidget(buttons);
    setMinimumWidth(480);
}
