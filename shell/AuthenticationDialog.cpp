// SPDX-License-Identifier: MIT
#include "shell/AuthenticationDialog.h"

#include "shell/SiteName.h"

#include <QAuthenticator>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>

AuthenticationDialog::AuthenticationDialog(const QString &question, const QString &realm, const QString &warning,
                                           QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("authenticationDialog"));
    setWindowTitle(tr("Sign In"));

    auto *asks = new QLabel(question, this);
    asks->setObjectName(QStringLiteral("signInQuestion"));
    asks->setWordWrap(true);
    asks->setTextFormat(Qt::PlainText);
    QFont bold = asks->font();
    bold.setBold(true);
    asks->setFont(bold);
    auto *realmLabel = new QLabel(realm.isEmpty() ? tr("(none given)") : realm, this);
    realmLabel->setObjectName(QStringLiteral("signInRealm"));
    realmLabel->setWordWrap(true);
    realmLabel->setTextFormat(Qt::PlainText);

    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("userEdit"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("passwordEdit"));
    m_password->setEchoMode(QLineEdit::Password);

    auto *form = new QFormLayout;
    form->addRow(tr("Realm:"), realmLabel);
    form->addRow(tr("&User name:"), m_user);
    form->addRow(tr("&Password:"), m_password);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *column = new QVBoxLayout(this);
    column->addWidget(asks);
    if (!warning.isEmpty()) {
        auto *warningLabel = new QLabel(warning, this);
        warningLabel->setObjectName(QStringLiteral("signInWarning"));
        warningLabel->setWordWrap(true);
        warningLabel->setTextFormat(Qt::PlainText);
        column->addWidget(warningLabel);
    }
    column->addSpacing(6);
    column->addLayout(form);
    column->addWidget(buttons);
    setMinimumWidth(400);
    m_user->setFocus();
}

QString AuthenticationDialog::user() const
{
    return m_user->text();
}

QString AuthenticationDialog::password() const
{
    return m_password->text();
}

void AuthenticationDialog::ask(const QString &question, const QUrl &url, QAuthenticator &authenticator, QWidget &parent)
{
    const QString warning = url.scheme() == QLatin1String("http")
                                ? tr("The connection is not encrypted: the password can be read on its way.")
                                : QString();
    AuthenticationDialog dialog(question, authenticator.realm(), warning, &parent);
    if (dialog.exec() != QDialog::Accepted) {
        authenticator = QAuthenticator();  // a null authenticator cancels the sign-in
        return;
    }
    authenticator.setUser(dialog.user());
    authenticator.setPassword(dialog.password());
}

void AuthenticationDialog::answerSignInsOf(QWebEnginePage &page, QWidget &dialogParent)
{
    connect(&page, &QWebEnginePage::authenticationRequired, &dialogParent,
            [&dialogParent](const QUrl &url, QAuthenticator *authenticator) {
        ask(tr("The site %1 asks you to sign in.").arg(siteName(url)), url, *authenticator, dialogParent);
    });
    connect(&page, &QWebEnginePage::proxyAuthenticationRequired, &dialogParent,
            [&dialogParent](const QUrl &url, QAuthenticator *authenticator, const QString &proxyHost) {
        ask(tr("The proxy %1 asks you to sign in, to reach %2.").arg(proxyHost, siteName(url)), url, *authenticator,
            dialogParent);
    });
}
