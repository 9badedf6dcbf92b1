// SPDX-License-Identifier: MIT
#include "storage/RecordSecrets.h"

#include "records/SecretFields.h"
#include "storage/SecretStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>

#include <memory>

namespace {

// One keyring operation a field, one after another; the first failure ends the run.
struct FieldRun {
    QPointer<QObject> context;  // the run ends with it, and with it the store may be gone
    QList<int> fields;
    qsizetype next = 0;
    std::function<void(int field, SecretStore::Done)> step;
    std::function<void(int field, const SecretStore::Answer &)> took;
    std::function<void(const SecretStore::Answer *failure, int field)> finished;

    static void advance(const std::shared_ptr<FieldRun> &run)
    {
        if (!run->context)
            return;
        if (run->next == run->fields.size()) {
            run->finished(nullptr, -1);
            return;
        }
        const int field = run->fields.at(run->next++);
        run->step(field, [run, field](const SecretStore::Answer &answer) {
            if (answer.status != SecretStore::Status::Done) {
                run->finished(&answer, field);
                return;
            }
            if (run->took)
                run->took(field, answer);
            advance(run);
        });
    }
};

QString failureText(const SecretStore::Answer &answer)
{
    if (answer.status == SecretStore::Status::NotFound)
        return QCoreApplication::translate("RecordSecrets", "The desktop keyring no longer holds its password.");
    return QCoreApplication::translate("RecordSecrets", "The desktop keyring is not available: %1")
        .arg(answer.reason.isEmpty() ? QCoreApplication::translate("RecordSecrets", "no answer") : answer.reason);
}

// Calls `done` only while its context lives.
RecordSecrets::Done guarded(QObject *context, RecordSecrets::Done done)
{
    return [guard = QPointer<QObject>(context), done = std::move(done)](const RecordSecrets::Outcome &outcome) {
        if (guard)
            done(outcome);
    };
}

}  // namespace

QString RecordSecrets::keyOf(const QString &sessionFilePath, int field)
{
    return QFileInfo(sessionFilePath).absoluteFilePath() + u'#' + QString::number(field);
}

void RecordSecrets::store(const RecordSession &record, const QString &sessionFilePath, QObject *context, Done done)
{
    const QList<QString> values = postDataValues(record.postData);
    auto run = std::make_shared<FieldRun>();
    run->context = context;
    for (int field : secretFieldsOf(record)) {
        if (!values.value(field).isEmpty())
            run->fields.append(field);
    }
    run->step = [store = &m_store, values, sessionFilePath](int field, SecretStore::Done stepDone) {
        store->write(keyOf(sessionFilePath, field), values.at(field), std::move(stepDone));
    };
    run->finished =
        [record, fields = run->fields, done = guarded(context, std::move(done))](const SecretStore::Answer *failure, int) {
        if (failure) {
            done({false, record, false, failureText(*failure)});
            return;
        }
        QHash<int, QString> emptied;
        for (int kept : fields)
            emptied.insert(kept, QString());
        RecordSession stored = withKeyringMarks(record, fields, true);
        stored.postData = withFieldValues(record.postData, emptied);
        done({true, stored});
    };
    FieldRun::advance(run);
}

void RecordSecrets::fetch(const RecordSession &record, const QString &sessionFilePath, QObject *context, Done done)
{
    auto run = std::make_shared<FieldRun>();
    run->context = context;
    // A value the record holds already (a new one typed in) is not read over.
    const QList<int> marked = keyringFieldsOf(record);
    const QList<QString> held = postDataValues(record.postData);
    for (int field : marked) {
        if (held.value(field).isEmpty())
            run->fields.append(field);
    }
    auto values = std::make_shared<QHash<int, QString>>();
    run->step = [store = &m_store, sessionFilePath](int field, SecretStore::Done stepDone) {
        store->read(keyOf(sessionFilePath, field), std::move(stepDone));
    };
    run->took = [values](int field, const SecretStore::Answer &answer) { values->insert(field, answer.value); };
    run->finished =
        [record, values, marked, done = guarded(context, std::move(done))](const SecretStore::Answer *failure, int) {
        if (failure) {
            done({false, record, failure->status == SecretStore::Status::NotFound, failureText(*failure)});
            return;
        }
        RecordSession fetched = withKeyringMarks(record, marked, false);
        fetched.postData = withFieldValues(record.postData, *values);
        done({true, fetched});
    };
    FieldRun::advance(run);
}

void RecordSecrets::forget(const RecordSession &record, const QString &sessionFilePath, QObject *context, Done done)
{
    auto run = std::make_shared<FieldRun>();
    run->context = context;
    run->fields = keyringFieldsOf(record);
    run->step = [store = &m_store, sessionFilePath](int field, SecretStore::Done stepDone) {
        store->remove(keyOf(sessionFilePath, field), std::move(stepDone));
    };
    run->finished = [record, done = guarded(context, std::move(done))](const SecretStore::Answer *failure, int) {
        done(failure ? Outcome{false, record, false, failureText(*failure)} : Outcome{true, record});
    };
    FieldRun::advance(run);
}
