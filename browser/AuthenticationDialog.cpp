// SPDX-License-Identifier: MIT
#include "browser/AuthenticationDialog.h"

#include "records/AddressHelpers.h"

#include <QAuthenticator>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>

#include <memory>

AuthenticationDialog::AuthenticationDialog(const QString &question, const QString &realm, const QString &warning,
                                           bool refused, QWidget *parent)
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
    if (refused) {
        auto *refusedLabel = new QLabel(tr("The user name or password you gave was not accepted. Try again."), this);
        refusedLabel->setObjectName(QStringLiteral("signInRefused"));
        refusedLabel->setWordWrap(true);
        column->addWidget(refusedLabel);
    }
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

bool AuthenticationDialog::ask(const QString &question, const QUrl &url, QAuthenticator &authenticator, bool refused,
                               QWidget &parent)
{
    const QString warning = url.scheme() == QLatin1String("http")
                                ? tr("The connection is not encrypted: the password can be read on its way.")
                                : QString();
    AuthenticationDialog dialog(question, authenticator.realm(), warning, refused, &parent);
    if (dialog.exec() != QDialog::Accepted) {
        authenticator = QAuthenticator();  // a null authenticator cancels the sign-in
        return false;
    }
    authenticator.setUser(dialog.user());
    authenticator.setPassword(dialog.password());
    return true;
}

void AuthenticationDialog::answerSignInsOf(QWebEnginePage &page, QWidget &dialogParent)
{
    // The sign-in last answered with OK (who asks, and the realm): asked for once more, it was
    // refused. Nothing typed is in it.
    auto lastSignIn = std::make_shared<QString>();
    const auto answer =
        [lastSignIn, &dialogParent](const QString &question, const QUrl &url, QAuthenticator &authenticator) {
        const QString signIn = question + u'\n' + authenticator.realm();
        const bool refused = *lastSignIn == signIn;
        *lastSignIn = ask(question, url, authenticator, refused, dialogParent) ? signIn : QString();
    };
    connect(&page, &QWebEnginePage::authenticationRequired, &dialogParent,
            [answer](const QUrl &url, QAuthenticator *authenticator) {
        answer(tr("The site %1 asks you to sign in.").arg(displayHost(url.toString())), url, *authenticator);
    });
    connect(&page, &QWebEnginePage::proxyAuthenticationRequired, &dialogParent,
            [answer](const QUrl &url, QAuthenticator *authenticator, const QString &proxyHost) {
        answer(tr("The proxy %1 asks you to sign in, to reach %2.").arg(proxyHost, displayHost(url.toString())), url,
               *authenticator);
    });
}
