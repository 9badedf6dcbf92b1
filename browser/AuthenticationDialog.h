// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QAuthenticator;
class QLineEdit;
class QUrl;
class QWebEnginePage;

// The sign-in a site or a proxy asks for: it names who asks and the realm, and takes a user name
// and a masked password. Nothing typed is kept after the answer.
class AuthenticationDialog : public QDialog {
    Q_OBJECT
public:
    // `question` names the site (host and port) or the proxy that asks; `warning`, when not
    // empty, what the user should know before typing a password; `refused`: the server did not
    // accept what the user gave last time, and the dialog says so.
    AuthenticationDialog(const QString &question, const QString &realm, const QString &warning, bool refused = false,
                         QWidget *parent = nullptr);

    QString user() const;
    QString password() const;

    // Answers the page's sign-in requests, a site's and the proxy's, with this dialog: OK signs
    // in, Cancel lets the page show the server's own answer. The engine asks again for a sign-in
    // the server refused; the dialog then says the last try failed.
    static void answerSignInsOf(QWebEnginePage &page, QWidget &dialogParent);

private:
    // Fills in the authenticator from the user's answer, or cancels it; true when answered.
    static bool ask(const QString &question, const QUrl &url, QAuthenticator &authenticator, bool refused, QWidget &parent);

    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
};
