// SPDX-License-Identifier: MIT
#pragma once

#include "records/RecordSession.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class SecretStore;

// A record's secret values in the desktop keyring, one entry a field, under a key made of the
// record's session file (which names the data folder) and the field's place. The record's file
// then holds the value empty, its description marked as kept in the keyring.
class RecordSecrets {
public:
    struct Outcome {
        bool ok = true;
        RecordSession record{};
        bool missing = false;  // the keyring answered, but holds no entry for a field
        QString reason{};      // when not ok, in words for the user
    };
    using Done = std::function<void(const Outcome &)>;

    explicit RecordSecrets(SecretStore &store) : m_store(store) {}

    static QString keyOf(const QString &sessionFilePath, int field);

    // Puts every secret value that the record holds into the keyring; the record given back holds
    // them empty and marked. Fields already marked keep their entries. A failure gives back the
    // record unchanged.
    void store(const RecordSession &record, const QString &sessionFilePath, QObject *context, Done done);
    // Reads the values that the keyring keeps back into the record, their marks cleared; a marked
    // field that holds a value already keeps it.
    void fetch(const RecordSession &record, const QString &sessionFilePath, QObject *context, Done done);
    // Removes the record's entries from the keyring.
    void forget(const RecordSession &record, const QString &sessionFilePath, QObject *context, Done done);

private:
    SecretStore &m_store;
};
