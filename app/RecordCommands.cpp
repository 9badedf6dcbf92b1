#include "app/RecordCommands.h"

#include "dialogs/UnattendedMessages.h"
#include "shell/Replay.h"
#include "storage/RecordCatalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

QString sessionPathOf(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("session"));
}

// A field on one line of a tab-separated listing.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

int fail(int code, const QString &line)
{
    QTextStream(stderr) << "quillset: " << line << Qt::endl;
    return code;
}

} // namespace

int listRecords(const QString &dataDir)
{
    const RecordCatalog catalog(sessionPathOf(dataDir));
    if (!catalog.isReadable())
        return fail(1, QCoreApplication::translate("RecordCommands", "the records in %1 cannot be read: %2")
                           .arg(QDir::toNativeSeparators(sessionPathOf(dataDir)), catalog.error()));
    QTextStream out(stdout);
    for (const RecordSession &record : catalog.records())
        out << oneLine(record.name) << '\t' << oneLine(record.type) << '\t' << oneLine(record.url) << '\n';
    return 0;
}

int replayRecord(const QString &dataDir, const QString &name, int timeoutSeconds)
{
    const RecordCatalog catalog(sessionPathOf(dataDir));
    if (!catalog.isReadable())
        return fail(Replay::NoSuchRecord, QCoreApplication::translate("RecordCommands", "the records in %1 cannot be read: %2")
                                              .arg(QDir::toNativeSeparators(sessionPathOf(dataDir)), catalog.error()));
    const RecordCatalog::Match match = catalog.find(name);
    if (match.records.isEmpty())
        return fail(Replay::NoSuchRecord, QCoreApplication::translate("RecordCommands", "no record is named \"%1\"").arg(name));
    if (match.records.size() > 1)
        return fail(Replay::NoSuchRecord, QCoreApplication::translate("RecordCommands", "%1 records are named \"%2\"; name one by its file: %3")
                                              .arg(match.records.size())
                                              .arg(name, match.fileNames.join(QStringLiteral(", "))));
    const RecordSession &record = match.records.constFirst();
    if (record.type != QLatin1String("Form"))
        return fail(Replay::NoSuchRecord, QCoreApplication::translate("RecordCommands", "\"%1\" is a %2, not a form to send")
                                              .arg(name, record.type.toLower()));

    UnattendedMessages messages;
    Replay replay(dataDir, messages);
    int exitCode = 0;
    QObject::connect(&replay, &Replay::finished, &replay, [&exitCode](Replay::Outcome outcome, const QString &line) {
        if (outcome == Replay::Sent)
            QTextStream(stdout) << line << Qt::endl;
        else
            fail(outcome, line);
        exitCode = outcome;
        QCoreApplication::exit(outcome);
    });
    replay.start(record, timeoutSeconds);
    QCoreApplication::exec();
    return exitCode;
}
