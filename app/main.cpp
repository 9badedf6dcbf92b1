#include "app/RecordCommands.h"
#include "app/StartAddress.h"
#include "dialogs/MessageBoxSeam.h"
#include "shell/BrowserProfile.h"
#include "shell/BrowserWindow.h"
#include "shell/EngineSetup.h"
#include "shell/ProgramIcon.h"
#include "shell/ProgramTranslation.h"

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
};

// Names the program and gives it its texts in the system's language.
void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillset"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1"));
    installProgramTranslation();
}

// Reads the command line before any window exists, so --help and --version work without a display.
CommandLine readCommandLine(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    nameProgram();
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "A web browser that records web forms and fills them in again."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QCoreApplication::translate("CommandLine", "Keep the records, settings and proxy database in <dir>."),
                                     QStringLiteral("dir"));
    const QCommandLineOption list(QStringLiteral("list"),
                                  QCoreApplication::translate("CommandLine", "Print the kept records (name, type, address) and end."));
    const QCommandLineOption replay(QStringLiteral("replay"),
                                    QCoreApplication::translate("CommandLine",
                                                                "Send the kept form <name> (a record's name or file) "
                                                                "again, without a window, and end."),
                                    QStringLiteral("name"));
    const QCommandLineOption timeout(QStringLiteral("timeout"),
                                     QCoreApplication::translate("CommandLine", "Give a replay at most <seconds> (default %1).")
                                         .arg(kDefaultReplayTimeoutSeconds),
                                     QStringLiteral("seconds"));
    parser.addOptions({dataDir, list, replay, timeout});
    parser.addPositionalArgument(QStringLiteral("address"),
                                 QCoreApplication::translate("CommandLine", "Open this address instead of the home page for this run."),
                                 QStringLiteral("[address]"));
    parser.process(app);

    CommandLine command;
    command.browser.dataDir = parser.value(dataDir);
    if (!parser.positionalArguments().isEmpty())
        command.browser.startAddress =
            startAddressFromArgument(parser.positionalArguments().constFirst(), QDir::currentPath());
    command.list = parser.isSet(list);
    command.replayName = parser.value(replay);
    if (parser.isSet(timeout)) {
        bool isNumber = false;
        command.timeoutSeconds = parser.value(timeout).toInt(&isNumber);
        if (!isNumber || command.timeoutSeconds <= 0) {
            QTextStream(stderr) << QCoreApplication::translate("CommandLine",
                                                               "quillset: --timeout takes a whole number of seconds above 0")
                                << Qt::endl;
            ::exit(1);
        }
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
        const bool asked = (type == QtDebugMsg || type == QtInfoMsg) && context.category
                           && qstrncmp(context.category, "quillset.", 9) == 0;
        if (type == QtCriticalMsg || type == QtFatalMsg || asked)
            QTextStream(stderr) << message << Qt::endl;
    });
}

} // namespace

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
        return replayRecord(dataDirOf(command), command.replayName, command.timeoutSeconds);
    }

    QApplication app(argc, argv);
    nameProgram();
    matchDesktopEntry();
    command.browser.dataDir = dataDirOf(command);

    const std::unique_ptr<QWebEngineProfile> profile = createBrowserProfile(command.browser.dataDir);
    MessageBoxSeam messages;
    BrowserWindow window(command.browser, *profile, messages);
    messages.setParent(&window);
    window.start();
    window.show();
    return app.exec();
}
