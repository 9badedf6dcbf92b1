#include "app/StartAddress.h"
#include "dialogs/MessageBoxSeam.h"
#include "shell/EngineSetup.h"
#include "shell/BrowserWindow.h"
#include "shell/ProgramIcon.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace {

void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillset"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1"));
}

// Reads the command line before any window exists, so --help and --version work without a display.
BrowserOptions readCommandLine(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    nameProgram();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A web browser that records web forms and fills them in again."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Keep the records, settings and proxy database in <dir>."),
                                     QStringLiteral("dir"));
    parser.addOption(dataDir);
    parser.addPositionalArgument(QStringLiteral("address"),
                                 QStringLiteral("Open this address instead of the home page for this run."),
                                 QStringLiteral("[address]"));
    parser.process(app);

    BrowserOptions options;
    options.dataDir = parser.value(dataDir);
    if (!parser.positionalArguments().isEmpty())
        options.startAddress = startAddressFromArgument(parser.positionalArguments().constFirst(), QDir::currentPath());
    return options;
}

// The name and icon of the desktop entry, so the window manager pairs the window with its menu entry.
void matchDesktopEntry()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillset.Quillset"));
    QApplication::setWindowIcon(programIcon());
}

} // namespace

int main(int argc, char *argv[])
{
    prepareWebEngine();
    BrowserOptions options = readCommandLine(argc, argv);

    QApplication app(argc, argv);
    nameProgram();
    matchDesktopEntry();
    if (options.dataDir.isEmpty())
        options.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    MessageBoxSeam messages;
    BrowserWindow window(options, messages);
    messages.setParent(&window);
    window.start();
    window.show();
    return app.exec();
}
