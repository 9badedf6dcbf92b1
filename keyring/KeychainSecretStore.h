// SPDX-License-Identifier: MIT
#pragma once

#include "storage/SecretStore.h"

// The desktop keyring (the Secret Service on Linux desktops) through QtKeychain, under the
// service "Quillset". A locked keyring asks to be unlocked through the desktop's own prompt.
class KeychainSecretStore : public SecretStore {
    Q_OBJECT
public:
    using SecretStore::SecretStore;

    void read(const QString &key, Done done) override;
    void write(const QString &key, const QString &value, Done done) override;
    void remove(const QString &key, Done done) override;
};
