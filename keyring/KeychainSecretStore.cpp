// SPDX-License-Identifier: MIT
#include "keyring/KeychainSecretStore.h"

#include "records/Logging.h"

#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("Quillset");

SecretStore::Answer answerOf(const QKeychain::Job &job)
{
    switch (job.error()) {
    case QKeychain::NoError: return {};
    case QKeychain::EntryNotFound: return {SecretStore::Status::NotFound, {}, job.errorString()};
    default: return {SecretStore::Status::Unavailable, {}, job.errorString()};
    }
}

// Starts the job and answers once it has finished; the job goes then. A job has no parent: the
// keyring's answer to a job deleted while it runs would reach freed memory.
void run(QKeychain::Job *job, SecretStore::Done done, std::function<void(SecretStore::Answer &)> took = {})
{
    job->setAutoDelete(true);
    // Never into a file: without a keyring, there is nowhere safe to put a secret.
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [done = std::move(done), took = std::move(took)](QKeychain::Job *finished) {
        SecretStore::Answer answer = answerOf(*finished);
        if (answer.status == SecretStore::Status::Unavailable)
            qCWarning(lcStorage) << "the desktop keyring refused:" << finished->errorString();
        else if (answer.status == SecretStore::Status::Done && took)
            took(answer);
        done(answer);
    });
    job->start();
}

}  // namespace

void KeychainSecretStore::read(const QString &key, Done done)
{
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key);
    run(job, std::move(done), [job](SecretStore::Answer &answer) { answer.value = job->textData(); });
}

void KeychainSecretStore::write(const QString &key, const QString &value, Done done)
{
    auto *job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key);
    job->setTextData(value);
    run(job, std::move(done));
}

void KeychainSecretStore::remove(const QString &key, Done done)
{
    auto *job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(key);
    run(job,
        [done = std::move(done)](const Answer &answer) { done(answer.status == Status::NotFound ? Answer() : answer); });
}
