// SPDX-License-Identifier: MIT
#pragma once

#include "storage/SecretStore.h"

#include <QHash>

// A keyring in memory for tests: it answers from the event loop, as the real one does, and can
// be told to refuse, from the first operation or after some writes have been taken.
class MemorySecretStore : public SecretStore {
    Q_OBJECT
public:
    using SecretStore::SecretStore;

    QHash<QString, QString> entries;
    // Writes taken before every operation is refused; -1: never refused.
    int writesBeforeRefusal = -1;

    void read(const QString &key, Done done) override;
    void write(const QString &key, const QString &value, Done done) override;
    void remove(const QString &key, Done done) override;

private:
    bool refuses() const { return writesBeforeRefusal == 0; }
    void answer(Done done, const Answer &answer);
};
