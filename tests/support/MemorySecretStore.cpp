// SPDX-License-Identifier: MIT
#include "MemorySecretStore.h"

#include <QTimer>

namespace {

const SecretStore::Answer kRefused{SecretStore::Status::Unavailable, {}, QStringLiteral("the test keyring refuses")};

}  // namespace

void MemorySecretStore::answer(Done done, const Answer &answer)
{
    QTimer::singleShot(0, this, [done = std::move(done), answer] { done(answer); });
}

void MemorySecretStore::read(const QString &key, Done done)
{
    if (refuses())
        answer(std::move(done), kRefused);
    else if (!entries.contains(key))
        answer(std::move(done), {Status::NotFound, {}, QStringLiteral("no such entry")});
    else
        answer(std::move(done), {Status::Done, entries.value(key), {}});
}

void MemorySecretStore::write(const QString &key, const QString &value, Done done)
{
    if (refuses()) {
        answer(std::move(done), kRefused);
        return;
    }
    if (writesBeforeRefusal > 0)
        --writesBeforeRefusal;
    entries.insert(key, value);
    answer(std::move(done), {});
}

void MemorySecretStore::remove(const QString &key, Done done)
{
    if (refuses()) {
        answer(std::move(done), kRefused);
        return;
    }
    entries.remove(key);
    answer(std::move(done), {});
}
