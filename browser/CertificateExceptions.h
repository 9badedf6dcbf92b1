// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QUrl;
class QWebEngineProfile;

// The hosts whose bad certificate the user chose to pass over this run. The engine keeps such a
// choice for its whole web profile, for every page of it and every port of the host, so the list
// lives with the profile: the window, its pop-ups and every replay of the profile share it.
class CertificateExceptions : public QObject {
    Q_OBJECT
public:
    // The list of the profile, made with its first use.
    static CertificateExceptions &of(QWebEngineProfile &profile);

    void passOver(const QUrl &url);
    // False for an https address of a host passed over: it never gets recorded values.
    bool isTrusted(const QUrl &url) const;

private:
    explicit CertificateExceptions(QWebEngineProfile &profile);

    QSet<QString> m_passedOver;  // host names, lower-cased
};
