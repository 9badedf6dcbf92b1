// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Where secret values are kept out of the session files: the desktop keyring, or what a test
// puts in its place. Every answer comes later, from the event loop, never within the call.
class SecretStore : public QObject {
    Q_OBJECT
public:
    enum class Status {
        Done,
        NotFound,     // no entry of that key
        Unavailable,  // no keyring is running, or it refused (the user declined to unlock it)
    };
    struct Answer {
        Status status = Status::Done;
        QString value{};   // of a read
        QString reason{};  // what went wrong, in the keyring's words
    };
    using Done = std::function<void(const Answer &)>;

    using QObject::QObject;

    virtual void read(const QString &key, Done done) = 0;
    virtual void write(const QString &key, const QString &value, Done done) = 0;
    // Removing an entry that is not there is done.
    virtual void remove(const QString &key, Done done) = 0;
};
