// SPDX-License-Identifier: MIT
#include "app/RecordCommands.h"

#include "app/ProgramLine.h"
#include "browser/DataFolderLock.h"
#include "dialogs/UnattendedMessages.h"
#include "playback/RenamedFields.h"
#include "records/TerminalText.h"
#include "session/Replay.h"
#include "storage/RecordCatalog.h"
#include "storage/SessionFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

namespace {

QString sessionPathOf(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("session"));
}

int fail(int code, const QString &line)
{
    printProgramLine(line);
    return code;
}

// Each command that reads the records says so when it cannot.
QString unreadableText(const QString &dataDir, const RecordCatalog &catalog)
{
    return QCoreApplication::translate("RecordCommands", "the records in %1 cannot be read: %2")
        .arg(QDir::toNativeSeparators(sessionPathOf(dataDir)), catalog.error());
}

// The web profile is the window's while it runs; runs without a window take turns, each within
// its own time. 0 when the lock is taken, else the exit code, once the reason is told.
int lockDataFolder(DataFolderLock &lock, const QString &dataDir, int timeoutSeconds)
{
    const DataFolderLock::Result result = lock.lockForRun(timeoutSeconds * 1000);
    switch (result) {
    case DataFolderLock::Result::HeldByWindow:
        return fail(Replay::FolderInUse,
                    QCoreApplication::translate("RecordCommands",
                                                "a Quillset window is open on the data folder %1: close it, then try again")
                        .arg(QDir::toNativeSeparators(dataDir)));
    case DataFolderLock::Result::HeldByOther:
        return fail(Replay::TimedOut,
                    QCoreApplication::translate(
                        "RecordCommands", "another run without a window used the data folder %1 for the whole time given")
                        .arg(QDir::toNativeSeparators(dataDir)));
    case DataFolderLock::Result::NotALock:
    case DataFolderLock::Result::OtherComputer: return fail(Replay::FolderInUse, lock.problemText(result));
    case DataFolderLock::Result::Failed:
    case DataFolderLock::Result::Taken: break;
    }
    return 0;
}

}  // namespace

int listRecords(const QString &dataDir)
{
    const RecordCatalog catalog(sessionPathOf(dataDir));
    if (!catalog.isReadable())
        return fail(1, unreadableText(dataDir, catalog));
    QTextStream out(stdout);
    for (const RecordSession &record : catalog.records())
        out << escapeControls(record.name) << '\t' << escapeControls(record.type.name()) << '\t'
            << escapeControls(record.url) << '\n';
    return 0;
}

int replayRecord(const QString &dataDir, const QString &name, int timeoutSeconds, bool dryRun, bool showValues, bool force)
{
    const RecordCatalog catalog(sessionPathOf(dataDir));
    if (!catalog.isReadable())
        return fail(Replay::NoSuchRecord, unreadableText(dataDir, catalog));
    const RecordCatalog::Match match = catalog.find(name);
    if (match.records.isEmpty())
        return fail(Replay::NoSuchRecord,
                    QCoreApplication::translate("RecordCommands", "no record is named \"%1\"").arg(name));
    if (match.records.size() > 1)
        return fail(Replay::NoSuchRecord,
                    QCoreApplication::translate("RecordCommands", "%1 records are named \"%2\"; name one by its file: %3")
                        .arg(match.records.size())
                        .arg(name, match.fileNames.join(QStringLiteral(", "))));
    const RecordSession &record = match.records.constFirst();
    if (record.type != RecordType::Form)
        return fail(Replay::NoSuchRecord, QCoreApplication::translate("RecordCommands", "\"%1\" is a %2, not a form to send")
                                              .arg(name, record.type.name().toLower()));

    QElapsedTimer waited;
    waited.start();
    DataFolderLock folderLock(dataDir);
    if (const int refused = lockDataFolder(folderLock, dataDir, timeoutSeconds))
        return refused;
    const int secondsLeft = std::max(1, timeoutSeconds - int(waited.elapsed() / 1000));

    UnattendedMessages messages;
    Replay replay(dataDir, messages);
    if (dryRun)
        replay.setMode(Replay::Mode::DryRun, showValues);
    replay.setSendAnyway(force);
    int exitCode = 0;
    QObject::connect(&replay, &Replay::finished, &replay, [&exitCode](Replay::Outcome outcome, const QString &line) {
        if (outcome == Replay::Sent)
            QTextStream(stdout) << line << Qt::endl;
        else
            fail(outcome, line);
        exitCode = outcome;
        QCoreApplication::exit(outcome);
    });
    QObject::connect(&replay, &Replay::fieldsRenamed, &replay, [](const QString &line) { printProgramLine(line); });
    replay.start(record, secondsLeft, QDir(sessionPathOf(dataDir)).filePath(match.fileNames.constFirst()));
    QCoreApplication::exec();
    return exitCode;
}

namespace {

// The record as the check found its fields: under the page's names, with their descriptions. The
// record itself when it is up to date already, or when a field was not found.
RecordSession upToDate(const RecordSession &record, const FormCheck &check)
{
    RecordSession updated = record;
    if (check.result != FormCheck::Result::Checked || !check.fit.missingFields.isEmpty() || check.fit.found.isEmpty())
        return updated;
    updated.postData = renamedPostData(record.postData, check.fit.renamed);
    updated.fields = encodeFieldDescriptions(check.fit.found);
    return updated;
}

}  // namespace

int checkRecords(const QString &dataDir, const QStringList &names, int timeoutSeconds, bool json, bool update)
{
    const RecordCatalog catalog(sessionPathOf(dataDir));
    if (!catalog.isReadable())
        return fail(1, unreadableText(dataDir, catalog));
    const QList<RecordSession> &records = catalog.records();
    const auto isForm = [&records](int i) { return records.at(i).type == RecordType::Form; };
    QList<int> chosen;
    if (names.isEmpty()) {
        for (int i = 0; i < records.size(); ++i) {
            if (isForm(i))
                chosen.append(i);
        }
    } else {
        for (const QString &name : names) {
            const QList<int> named = catalog.indexesOf(name);
            if (std::none_of(named.cbegin(), named.cend(), isForm))
                return fail(Replay::NoSuchRecord, QStringLiteral("no form record is named \"%1\"").arg(name));
            for (int i : named) {
                if (isForm(i) && !chosen.contains(i))
                    chosen.append(i);
            }
        }
        std::sort(chosen.begin(), chosen.end());  // in the order of --list
    }
    if (chosen.isEmpty())
        return 0;

    DataFolderLock folderLock(dataDir);
    if (const int refused = lockDataFolder(folderLock, dataDir, timeoutSeconds))
        return refused;

    UnattendedMessages messages;
    Replay replay(dataDir, messages);
    replay.setMode(Replay::Mode::Check);
    qsizetype next = 0;
    bool allFit = true;
    bool allWritten = true;
    QTextStream out(stdout);
    const auto checkNext = [&] {
        const int i = chosen.at(next);
        replay.start(records.at(i), timeoutSeconds, QDir(sessionPathOf(dataDir)).filePath(catalog.fileNames().at(i)));
    };
    QObject::connect(&replay, &Replay::checked, &replay, [&](const FormCheck &check) {
        const int i = chosen.at(next);
        const RecordSession &record = records.at(i);
        allFit = allFit && check.fits(record.action);
        bool updated = false;
        if (update) {
            const RecordSession changed = upToDate(record, check);
            if (changed != record) {
                const QString path = QDir(sessionPathOf(dataDir)).filePath(catalog.fileNames().at(i));
                const FileResult written = writeTextFile(path, buildSessionXml(changed));
                updated = written.ok;
                allWritten = allWritten && written.ok;
                if (!written.ok)
                    fail(1, QStringLiteral("the record \"%1\" was not updated: %2: %3")
                                .arg(record.name, QDir::toNativeSeparators(path), written.error));
            }
        }
        if (json) {
            QJsonObject line{{QStringLiteral("name"), record.name},
                             {QStringLiteral("file"), catalog.fileNames().at(i)},
                             {QStringLiteral("url"), record.url}};
            const QJsonObject facts = check.toJson(record.action);
            for (auto fact = facts.constBegin(); fact != facts.constEnd(); ++fact)
                line.insert(fact.key(), fact.value());
            if (update)
                line.insert(QStringLiteral("updated"), updated);
            // JSON escapes C0 controls itself, but neither DEL nor C1.
            out << escapeControls(QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact))) << Qt::endl;
        } else {
            const QString summary = check.summary(record.action) + (updated ? QStringLiteral("; updated") : QString());
            out << escapeControls(record.name) << '\t' << escapeControls(summary) << '\t' << check.elapsedMs << " ms"
                << Qt::endl;
        }
        // The next check starts once this one's handling has returned.
        if (++next < chosen.size())
            QMetaObject::invokeMethod(&replay, checkNext, Qt::QueuedConnection);
        else
            QCoreApplication::exit(0);
    });
    checkNext();
    QCoreApplication::exec();
    if (!allWritten)
        return 1;
    return allFit ? 0 : Replay::DoesNotFit;
}
