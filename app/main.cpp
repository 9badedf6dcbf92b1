// SPDX-License-Identifier: MIT
#include "app/ProgramLine.h"
#include "app/RecordCommands.h"
#include "app/StartAddress.h"
#include "browser/BrowserProfile.h"
#include "browser/DataFolderLock.h"
#include "browser/EngineSetup.h"
#include "dialogs/MessageBoxSeam.h"
#include "session/Replay.h"
#include "window/BrowserWindow.h"
#include "window/ProgramIcon.h"
#include "window/ProgramTranslation.h"
#include "window/ProgramVersion.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

namespace {

constexpr int kDefaultReplayTimeoutSeconds = 30;

// What the program is asked to do.
struct CommandLine {
    BrowserOptions browser;
    bool list = false;
    QString replayName;  // set: replay that record without a window
    int timeoutSeconds = kDefaultReplayTimeoutSeconds;
    bool dryRun = false;      // the replay stops before the click
    bool showValues = false;  // a dry run shows the values of password boxes
    bool force = false;       // the replay sends a record that no longer fits its page
    bool check = false;       // check the records named (or all) against their pages
    QStringList checkNames;
    bool json = false;
    bool update = false;  // a check brings the records that fit up to date with the page's names
};

// The longest --timeout: a day, far below what a timer holds in milliseconds.
constexpr int kMaxTimeoutSeconds = 24 * 60 * 60;

void refuse(const QString &line, int exitCode = 1)
{
    printProgramLine(line);
    ::exit(exitCode);
}

// An empty or blank value names nothing: without this, `--data-dir ""` would use the default
// folder and `--replay ""` would start the window.
bool isBlank(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    return parser.isSet(option) && parser.value(option).trimmed().isEmpty();
}

// Names the program and gives it its texts in the system's language.
void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillset"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    installProgramTranslation();
}

// Reads the command line before any window exists, so --help and --version work without a display.
CommandLine readCommandLine(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    nameProgram();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "A web browser that records web forms and fills them in again."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QCoreApplication::translate("CommandLine", "Keep the records, settings and proxy database in <dir>."),
        QStringLiteral("dir"));
    const QCommandLineOption list(
        QStringLiteral("list"),
        QCoreApplication::translate("CommandLine", "Print the kept records (name, type, address) and end."));
    const QCommandLineOption replay(QStringLiteral("replay"),
                                    QCoreApplication::translate("CommandLine",
                                                                "Send the kept form <name> (a record's name or file) "
                                                                "again, without a window, and end."),
                                    QStringLiteral("name"));
    const QCommandLineOption timeout(QStringLiteral("timeout"),
                                     QCoreApplication::translate("CommandLine", "Give a replay, or each record's check, "
                                                                                "at most <seconds> (default %1).")
                                         .arg(kDefaultReplayTimeoutSeconds),
                                     QStringLiteral("seconds"));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"),
                                    QCoreApplication::translate("CommandLine", "With --replay: load and fill the form, stop "
                                                                               "before the click, and print what would be "
                                                                               "sent, and where."));
    const QCommandLineOption showValues(
        QStringLiteral("show-values"),
        QCoreApplication::translate("CommandLine", "With --dry-run: print the values of password boxes too."));
    const QCommandLineOption force(
        QStringLiteral("force"),
        QCoreApplication::translate("CommandLine", "With --replay: send the form even when a field the record holds "
                                                   "is no longer on the page."));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QCoreApplication::translate("CommandLine",
                                                               "Tell whether the kept forms named (all when none "
                                                               "is) still fit their pages, filling and sending "
                                                               "nothing, and end."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QCoreApplication::translate("CommandLine", "With --check: a JSON object a record."));
    const QCommandLineOption update(QStringLiteral("update"),
                                    QCoreApplication::translate("CommandLine", "With --check: a record whose every field "
                                                                               "was found, some under new names, takes "
                                                                               "the page's names into its file."));
    parser.addOptions({dataDir, list, replay, timeout, dryRun, showValues, force, check, json, update});
    parser.addPositionalArgument(QStringLiteral("address"),
                                 QCoreApplication::translate("CommandLine", "Open this address instead of the home page "
                                                                            "for this run; with --check, the names of the "
                                                                            "records to check."),
                                 QStringLiteral("[address | name...]"));
    parser.process(app);

    if (isBlank(parser, replay))
        refuse(QCoreApplication::translate("CommandLine", "--replay takes the name of a record or of its file, not an "
                                                          "empty one"),
               Replay::NoSuchRecord);
    if (isBlank(parser, dataDir))
        refuse(QCoreApplication::translate("CommandLine", "--data-dir takes a folder, not an empty name"));

    CommandLine command;
    command.browser.dataDir = parser.value(dataDir);
    command.check = parser.isSet(check);
    command.dryRun = parser.isSet(dryRun);
    command.showValues = parser.isSet(showValues);
    command.force = parser.isSet(force);
    command.json = parser.isSet(json);
    command.update = parser.isSet(update);
    if (command.check && (parser.isSet(replay) || parser.isSet(list)))
        refuse(QStringLiteral("--check goes with neither --replay nor --list"));
    // An option that means something only beside another.
    const auto refuseWithout = [](bool given, bool other, const char *option, const char *needed) {
        if (given && !other)
            refuse(QStringLiteral("%1 goes with %2").arg(QLatin1String(option), QLatin1String(needed)));
    };
    refuseWithout(command.dryRun, parser.isSet(replay), "--dry-run", "--replay");
    refuseWithout(command.showValues, command.dryRun, "--show-values", "--dry-run");
    refuseWithout(command.force, parser.isSet(replay), "--force", "--replay");
    refuseWithout(command.json, command.check, "--json", "--check");
    refuseWithout(command.update, command.check, "--update", "--check");
    if (command.check)
        command.checkNames = parser.positionalArguments();
    else if (!parser.positionalArguments().isEmpty())
        command.browser.startAddress =
            startAddressFromArgument(parser.positionalArguments().constFirst(), QDir::currentPath());
    command.list = parser.isSet(list);
    command.replayName = parser.value(replay);
    if (parser.isSet(timeout)) {
        bool isNumber = false;
        command.timeoutSeconds = parser.value(timeout).toInt(&isNumber);
        if (!isNumber || command.timeoutSeconds <= 0 || command.timeoutSeconds > kMaxTimeoutSeconds)
            refuse(QCoreApplication::translate("CommandLine", "--timeout takes a whole number of seconds from 1 to %1")
                       .arg(kMaxTimeoutSeconds));
    }
    return command;
}

QString dataDirOf(const CommandLine &command)
{
    return command.browser.dataDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                             : command.browser.dataDir;
}

// The name and icon of the desktop entry, so the window manager pairs the window with its menu entry.
void matchDesktopEntry()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillset.Quillset"));
    QApplication::setWindowIcon(programIcon());
}

// A replay shows no window, so it needs no display: without one it draws off screen.
void drawOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Without a window, standard error carries one line that says what happened: the toolkit's and
// the engine's own chatter is left out, their real failures stay, and so do the program's own
// debug lines where QT_LOGGING_RULES turns them on.
void quietenEngine()
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --log-level=3");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        const bool asked =
            (type == QtDebugMsg || type == QtInfoMsg) && context.category && qstrncmp(context.category, "quillset.", 9) == 0;
        if (type == QtCriticalMsg || type == QtFatalMsg || asked)
            QTextStream(stderr) << message << Qt::endl;
    });
}

// Why a window may not use the data folder; empty when it may.
QString windowRefusal(const DataFolderLock &folderLock, DataFolderLock::Result lock, const QString &dataDir)
{
    const QString folder = QDir::toNativeSeparators(dataDir);
    switch (lock) {
    case DataFolderLock::Result::HeldByWindow:
        return QCoreApplication::translate("main", "Quillset is already open on the data folder %1.").arg(folder);
    case DataFolderLock::Result::HeldByOther:
        return QCoreApplication::translate("main", "A replay is using the data folder %1. Start Quillset "
                                                   "again when it has ended.")
            .arg(folder);
    case DataFolderLock::Result::NotALock:
    case DataFolderLock::Result::OtherComputer: return folderLock.problemText(lock);
    case DataFolderLock::Result::Taken:
    case DataFolderLock::Result::Failed: break;
    }
    return {};
}

}  // namespace

int main(int argc, char *argv[])
{
    prepareWebEngine();
    CommandLine command = readCommandLine(argc, argv);

    if (command.list) {
        quietenEngine();
        QCoreApplication app(argc, argv);
        nameProgram();
        return listRecords(dataDirOf(command));
    }
    if (!command.replayName.isEmpty()) {
        drawOffscreenWithoutDisplay();
        quietenEngine();
        QApplication app(argc, argv);
        nameProgram();
        return replayRecord(dataDirOf(command), command.replayName, command.timeoutSeconds, command.dryRun,
                            command.showValues, command.force);
    }
    if (command.check) {
        drawOffscreenWithoutDisplay();
        quietenEngine();
        QApplication app(argc, argv);
        nameProgram();
        return checkRecords(dataDirOf(command), command.checkNames, command.timeoutSeconds, command.json, command.update);
    }

    QApplication app(argc, argv);
    nameProgram();
    matchDesktopEntry();
    command.browser.dataDir = dataDirOf(command);

    MessageBoxSeam messages;
    // One window on a data folder: a second would share its web profile and lose its cookies. A
    // folder where no lock can be made (read only, say) is used all the same.
    DataFolderLock folderLock(command.browser.dataDir);
    const QString refusal = windowRefusal(folderLock, folderLock.lockForWindow(), command.browser.dataDir);
    if (!refusal.isEmpty()) {
        messages.tell(refusal, kProgramTitle);
        return 1;
    }
    const std::unique_ptr<QWebEngineProfile> profile = createBrowserProfile(command.browser.dataDir);
    BrowserWindow window(command.browser, *profile, messages);
    messages.setParent(&window);
    window.start();
    window.show();
    return app.exec();
}
